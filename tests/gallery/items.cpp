/*
 * Lists samples of the item windows and of the statement, advance, history and outstanding windows
 * of customers and suppliers. The preparing functions leave their rows in global buffers, which
 * are filled before the window's procedure is called. The choosers opened with RequestSelect take
 * an argument instead and have no preparing function.
 */
#include "stkbas/items.h"
#include "gallery/gallery.h"
#include "platform/tables/globals.h"
#include "records/items.h"
#include "records/partners.h"
#include "stkbas/siblings/fabbas.h"
#include "stkbas/siblings/paybas.h"
#include "stkbas/siblings/rcvbas.h"

namespace stkbas {
namespace {

void readChair()
{
    // The item comes first because later reads take its ItemID from the buffer.
    INI26->fetch("FG-CHR-01");
    GLO->ItemID = INI26->ItemID;
    INA2->fetch(INI26->ItemID, "TK-DC-046");
    // The alternate is looked up by the AlternateID just read into INA2, so that fetch has to come
    // before this one.
    INA3->fetchWhere(equals(INA3->AlternateID, INA2->AlternateID));
    INS->fetch(INI26->ItemID, "FG-CHR-02");
    INX->fetch(INI26->ItemID, 1);
}

void readPartners()
{
    ARC7->fetch("C001");
    APS4->fetch("S001");
}

/// Of a customer and a supplier that have something on order.
void readBusyPartners()
{
    // TM_SOOUTSTANDING and TM_POOUTSTANDING are prepared with these two, the other partner windows
    // with C001 and S001.
    ARC7->fetch("C005");
    APS4->fetch("S007");
}

const Samples items{
    {"FTINITEM", FTINITEM, RequestChange, [] { INI26->fetch("FG-CHR-02"); }},
    {"CHOOSEBASECOMP1", [] { CHOOSEBASECOMP1("Group"); }, RequestSelect},
    {"CHOOSEBASECOMP2", [] { CHOOSEBASECOMP2("Category"); }, RequestSelect},
    {"CHOOSEBASECOMP3", [] { CHOOSEBASECOMP3("Brand"); }, RequestSelect},
    {"CHOOSEBASECOMP4", [] { CHOOSEBASECOMP4("Model"); }, RequestSelect},
    {"TINALTERNATEID", TINALTERNATEID, RequestNone, readChair},
    {"FTINALTERNATEID", FTINALTERNATEID, RequestChange, readChair},
    {"FTINALTERNATEIDUSER", FTINALTERNATEIDUSER, RequestChange, readChair},
    {"TINSUBSTITUTE", TINSUBSTITUTE, RequestNone, readChair},
    {"FTINSUBSTITUTE", FTINSUBSTITUTE, RequestChange, readChair},
    {"TINITEM2", [] { TINITEM2("S"); }, RequestSelect},
    {"TINITEMEXTFILES", TINITEMEXTFILES, RequestNone, readChair},
    {"FTINITEMEXTFILES", FTINITEMEXTFILES, RequestChange, readChair},

    {"TINITEMSPEC2", [] { TINITEMSPEC2("FG-CHR-01"); }},
    {"TCUSTSTATEMENT", TCUSTSTATEMENT, RequestNone, readPartners},
    {"TARADVANCE", TARADVANCE, RequestNone, readPartners},
    {"TAR_OUTSTANDING", TAR_OUTSTANDING, RequestNone, readPartners},
    {"TM_SOHISTORY", TM_SOHISTORY, RequestNone, readPartners},
    {"TM_SOOUTSTANDING", TM_SOOUTSTANDING, RequestNone, readBusyPartners},
    {"TSUPPSTATEMENT", TSUPPSTATEMENT, RequestNone, readPartners},
    {"TAPADVANCE", TAPADVANCE, RequestNone, readPartners},
    {"TAP_OUTSTANDING", TAP_OUTSTANDING, RequestNone, readPartners},
    {"TM_POHISTORY", TM_POHISTORY, RequestNone, readPartners},
    {"TM_POOUTSTANDING", TM_POOUTSTANDING, RequestNone, readBusyPartners},
};

} // namespace
} // namespace stkbas
