/*
 * Lists locations from INL, each joined to its warehouse in INW, for upkeep or for selection. The
 * upkeep list is narrowed by the site and entity of the warehouse, so its condition depends on
 * that join.
 */
#include "resources/windows/stores/locations.h"

#include "frame/scope.h"
#include "stkbas/inquiries.h"
#include "stkbas/stores.h"

namespace stkbas {

void TINLOCATION()
{
    ListProcedure<LocationList> list{"TINLocation"};
    auto& w = list.window();
    list.rights({{"Insert", disables(w.INSERT)},
                 {"Change", disables(w.CHANGE)},
                 {"Delete", disables(w.DELETE)},
                 {"Print", hides(w.PRINT)},
                 {"ItemBalance", hides(w.BUTTON8)}});
    list.rows(w.LIST, INL)
        .join(INW, {INL->WarehouseID})
        .where(linkedToLogin(INW->SiteID, INW->EntityID))
        .editedBy([] { FTINLOCATION(LocationOrigin::LocationList); })
        .rowNeededBy(w.BUTTON8)
        .sortChoices(w.sortChoices("Location ID"))
        .savesLayout();
    list.opens(w.BUTTON8, CHOOSE_BALANCE1);
    list.prints(w.PRINT, "5010013", "Master Location");
    list.run();
}

// The value has to be exactly Y to narrow the list to WIP locations; y or an empty text gives an
// empty condition and lists the other types too.
void SELECTLOCATION(std::string_view onlyWip)
{
    ListProcedure<LocationSelector> list{"SelectLocation"};
    list.rights("TCABanks", {{"Insert"}, {"Change"}, {"Delete"}});
    list.rows(list.window().LIST, INL)
        .join(INW, {INL->WarehouseID})
        .where(onlyWip == "Y" ? equals(INL->LocationType, LocationType::WIP) : Sql{})
        .sortChoices({{"Location ID", INL->LocationID}, {"Description", INL->Description}});
    list.run();
}

} // namespace stkbas
