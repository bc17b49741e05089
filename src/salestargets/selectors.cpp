/*
 * Runs the list windows from which a key is picked. Each procedure sets up its rows, conditions
 * and sort choices, then runs the list. Nothing is returned: callers take the picked key from the
 * record buffer of the list, as picksKey does with the field it is given. Some lists are limited
 * by arguments and others by INST, which the caller must have filled before opening them.
 */
#include "resources/windows/salestargets/selectors.h"

#include "salestargets/rules.h"
#include "stkbas/salestargets.h"

namespace stkbas {
namespace {

/// These selectors edit nothing, but their keys have the usual list of rights.
std::vector<Right> editingRights(ListDefinition& w)
{
    return {{"Insert", disables(w.INSERT)}, {"Change", disables(w.CHANGE)}, {"Delete", disables(w.DELETE)}};
}

} // namespace

void SELECTINITEM()
{
    ListProcedure<TargetItemSelector> list{"SelectINItem"};
    // An item qualifies through the newest version of the target's price list, under the target's
    // term. With versions 1 to 3, an item priced in version 2 but not in 3 is left out.
    list.rows(list.window().LIST, INI26)
        .where(sql("INI26.Blocked = 0 and exists ("
                   "select from INPriceList l "
                   "join vINPriceMasterMax m on (m.PriceID, m.MaxVersionNo) = (l.PriceID, l.VersionNo) "
                   "where l.PriceID = {} and l.TOP_ID = {} and l.ItemID = INI26.ItemID)",
                   INST->PriceID, INST->TOP_ID));
    list.run();
}

void SELECTINPRICEMASTER2(const std::string& /*entity*/)
{
    ListProcedure<TargetPriceSelector> list{"SelectINPriceMaster2"};
    list.rights("Master POS Cashier", editingRights(list.window()));
    // The join uses the highest version number, so Hold_ and SP are tested on the newest version
    // of a price and not on older ones.
    list.rows(list.window().LIST, vINMAX)
        .join(INP3, {vINMAX->PriceID, vINMAX->MaxVersionNo})
        .where(sql("INP3.Hold_ = 0 and INP3.SP = 'S'"))
        .sortChoices({{"Price ID", vINMAX->PriceID}, {"Description", INP3->Description}});
    list.run();
}

void SELECTTOP_ID(const std::string& priceId, std::int64_t version)
{
    ListProcedure<TargetTermSelector> list{"SelectTOP_ID"};
    // With the caller's term these make the key of the row to open on.
    vINTOP->PriceID = priceId;
    vINTOP->VersionNo = version;
    // readTerm in the target form tests a typed term for the same price, version and SP, so both
    // places must change together.
    list.rows(list.window().LIST, vINTOP)
        .join(QWTP, {vINTOP->TOP_ID})
        .where(equals(vINTOP->PriceID, priceId) && equals(vINTOP->VersionNo, version) && equals(vINTOP->SP, "S"))
        .sortChoices({{"TOP ID", vINTOP->TOP_ID}, {"Description", QWTP->Description}, {"Days", QWTP->Days}});
    list.run();
}

void TARSALESREP3(const std::string& entity)
{
    ListProcedure<TargetSalesRepSelector> list{"TARSalesRep3"};
    list.rights("TARSalesRep", editingRights(list.window()));
    // The subquery keeps a representative with several sub-routes in the entity to a single row,
    // where a join would repeat it.
    list.rows(list.window().LIST, ARS5)
        .join(ARS6, {ARS5->SalesRepID})
        .where(
            sql("ARS6.Blocked = 0 and ARS5.SalesRepID in (select SalesRepID from ARSalesSubRoute where EntityID = {})",
                entity))
        .sortChoices({{"Sales Rep ID", ARS5->SalesRepID}, {"Name", ARS5->Name_}, {"Supervisor ID", ARS5->SpvID}})
        .savesLayout();
    list.run();
}

void SELECTCALENDARID()
{
    ListProcedure<RouteCalendarSelector> list{"SelectCalendarID"};
    list.rows(list.window().LIST, ARRC)
        .where(targets::calendarOfTarget())
        .sortChoices({{"Calendar ID", ARRC->CalendarID}, {"Site ID", ARRC->SiteID}, {"Description", ARRC->Description}})
        .savesLayout();
    list.run();
}

} // namespace stkbas
