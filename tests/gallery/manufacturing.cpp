/*
 * Lists samples of the routing, bill of material and chooser windows. The function reads returns a
 * closure that leaves a row in a buffer at each level from item to machine and sets two globals
 * besides. It fetches when a sample is prepared, not when the list is built.
 */
#include "stkbas/manufacturing.h"
#include "gallery/gallery.h"
#include "manufacturing/rules.h"
#include "records/items.h"
#include "records/manufacturing.h"

namespace stkbas {
namespace {

/// An item with one operation of its first routing, and that operation's first machine and component.
std::function<void()> reads(const char* item, int operation)
{
    return [=] {
        GLO->ItemID = item;
        INI26->fetch(item);
        MFR1->fetchWhere(equals(MFR1->ItemID, item) && equals(MFR1->RouID, 1));
        // Sys comes from the routing just read and Sys2, below, from this operation, so these
        // fetches cannot change places.
        MFR2->fetchWhere(equals(MFR2->Sys, MFR1->Sys) && equals(MFR2->OperNo, operation));
        MFR3->fetchWhere(equals(MFR3->Sys2, MFR2->Sys2));
        // The component is found by item and operation number and not through the routing's keys,
        // so it depends on none of the reads above.
        BOM->fetchWhere(equals(BOM->ParentID, item) && equals(BOM->OperNo, operation));
        manufacturing::SelectedRoutingSys = MFR1->Sys;
    };
}

// Start-up builds this and the list in the order written, and the list copies it, so it has to be
// defined first.
const auto chair = reads("FG-CHR-01", 10);

const Samples routingsAndBills{
    {"TROUTINGHDR", TROUTINGHDR, RequestNone, chair},
    {"FROUTINGHDR", FROUTINGHDR, RequestChange, chair},
    {"FROUTINGDTL", FROUTINGDTL, RequestChange, reads("FG-CHR-02", 20)},
    {"FROUTINGDTLMCH", FROUTINGDTLMCH, RequestChange, chair},
    {"PRECOPYROUTING", PRECOPYROUTING, RequestNone, chair},
    {"PRECOPYROUTINGDTL", PRECOPYROUTINGDTL, RequestNone, chair},
    {"SELECTWORKCENTER", SELECTWORKCENTER, RequestSelect},
    {"SELECTSUPPLIER_IN", SELECTSUPPLIER_IN, RequestSelect},
    {"SELECTINITEMSERVICE", SELECTINITEMSERVICE, RequestSelect},
    {"SELECTCURRENCY", SELECTCURRENCY, RequestSelect},
    {"SELECTMACHINE", [] { SELECTMACHINE("WOOD"); }, RequestSelect},
    {"SELECTTOOLKIT", SELECTTOOLKIT, RequestSelect},
    {"TBOM", TBOM, RequestNone, chair},
    {"FTBOM", FTBOM, RequestChange, chair},
    {"PRECOPYBOM", PRECOPYBOM, RequestNone, chair},
    {"PRECOPYITEMBOM", PRECOPYITEMBOM, RequestNone, chair},
    {"SELECTBOMITEMID", SELECTBOMITEMID, RequestSelect},
    {"SELECTROUTING", SELECTROUTING, RequestSelect, chair},
    {"SELECTOPERATION", SELECTOPERATION, RequestSelect, chair},
    {"SELECTITEMBOM", SELECTITEMBOM, RequestSelect},
};

} // namespace
} // namespace stkbas
