/*
 * Maintains warehouse groups, warehouses and their locations, in one window with three linked
 * lists and in a plain warehouse list. In the linked window the selection passes down through the
 * buffers: the group in INW2 decides the warehouses, and the warehouse in INW decides the
 * locations. Warehouse holds what both warehouse forms do, and WarehouseOfGroup adds what follows
 * from a group being chosen already, which it reads from INW2.
 */
#include "resources/windows/stores/warehouses.h"

#include "frame/scope.h"
#include "records/suite.h"
#include "stkbas/stores.h"

namespace stkbas {
namespace {

/// What the two warehouse forms share.
class Warehouse : public FormProcedure<WarehouseForm> {
public:
    explicit Warehouse(std::string name) : FormProcedure{std::move(name), INW}
    {
        fills(w.LOC_ENTITYDESC, QWE->EntityID, QWE->Description).where(ISUSERVALIDENTITY(QWE->EntityID, "Warehouse"));
        fills(w.LOC_COUNTRY, QWC2->CountryID, QWC2->Name_);
        fills(w.WHSGROUPSTR, INW2->WhsGroupID, INW2->Description);
        // Entity and group can be chosen for a new warehouse and stay fixed on a stored one.
        w.LOC_ENTITYDESC.enable(!changing());
        w.WHSGROUPSTR.enable(!changing());
        primes([] {
            INW->EntityID = GLO->CurrentEntityID;
            INW->SiteID = GLO->CurrentSiteID;
            INW->CountryID = "ID";
        });
        checks({mustFill(w.LOC_ENTITYDESC), mustFill(w.LOC_COUNTRY), mustFill(w.WHSGROUPSTR)});
    }
};

class WarehouseOfGroup : public Warehouse {
public:
    WarehouseOfGroup() : Warehouse{"fTINWarehouse"}
    {
        w.WHSGROUPSTR.disable();
        // Adds the group to the defaults of the base constructor; with the drop list disabled,
        // this is where a new warehouse gets it.
        primes([] { INW->WhsGroupID = INW2->WhsGroupID; });
        checks({{this, &WarehouseOfGroup::keepIdThatLocationsName}});
    }

private:
    Level keepIdThatLocationsName()
    {
        // A new record or an unchanged ID cannot cut a location off from its warehouse, so the
        // query is skipped.
        if (!changing() || !changed(INW->ID))
            return LevelOk;
        // Locations still name the stored ID, not the one just typed, so the search has to use the
        // original.
        const Value& storedId = original(INW->ID);
        bool named = false;
        // If the query fails, nothing is known about the locations, so the form stays open rather
        // than accept the new ID.
        if (!attempt([&] { named = db::exists("select from INLocation where WarehouseID = {}", storedId); }, "Error"))
            return LevelStay;
        if (!named)
            return LevelOk;
        // With WH1 changed to WH2 while a location names WH1, the field goes back to WH1 before
        // the cursor returns to it.
        INW->ID.set(storedId);
        return stayOn(w.INW_ID);
    }
};

} // namespace

void TINWAREHOUSEGROUP()
{
    ListProcedure<WarehouseGroupList> list{"TINWarehouseGroup"};
    auto& w = list.window();
    list.rights("TINWherehouseGroup", {{"Insert", disables(w.INSERT)},
                                       {"Change", disables(w.CHANGE)},
                                       {"Delete", disables(w.DELETE)},
                                       {"Print", hides(w.PRINT)},
                                       {"Insert_Whs", disables(w.WAREHOUSES.INSERT)},
                                       {"Change_Whs", disables(w.WAREHOUSES.CHANGE)},
                                       {"Delete_Whs", disables(w.WAREHOUSES.DELETE)},
                                       {"Insert_Loc", disables(w.LOCATIONS.INSERT)},
                                       {"Change_Loc", disables(w.LOCATIONS.CHANGE)},
                                       {"Delete_Loc", disables(w.LOCATIONS.DELETE)}});
    auto& groups = list.rows(w.LIST, INW2)
                       .editedBy(FTINWAREHOUSEGROUP)
                       .sortChoices({{"Whs Group ID", INW2->WhsGroupID}, {"Description", INW2->Description}})
                       .savesLayout();
    // Follows the group, yet still drops warehouses that are not linked to the login; inserting a
    // location needs a selected row here.
    auto& warehouses = list.rows(w.LIST_2, INW)
                           .follows(groups, {{INW->WhsGroupID, INW2->WhsGroupID}})
                           .where(linkedToLogin(INW->SiteID, INW->EntityID))
                           .editedBy(FTINWAREHOUSE, w.WAREHOUSES)
                           .rowNeededBy(w.LOCATIONS.INSERT);
    // The origin passed on makes the form lock the warehouse to the one selected in the list
    // above.
    list.rows(w.LIST_3, INL)
        .follows(warehouses, {{INL->WarehouseID, INW->ID}})
        .editedBy([] { FTINLOCATION(LocationOrigin::WarehouseGroups); }, w.LOCATIONS);
    list.prints(w.PRINT, "5010011", "Master Cost Center");
    list.run();
}

void FTINWAREHOUSEGROUP()
{
    FormProcedure<WarehouseGroupForm>{"fTINWarehouseGroup", INW2}.run();
}

void FTINWAREHOUSE()
{
    WarehouseOfGroup{}.run();
}

void TINWAREHOUSE()
{
    ListProcedure<WarehouseList> list{"TINWarehouse"};
    auto& w = list.window();
    list.rights({{"Insert", disables(w.INSERT)},
                 {"Change", disables(w.CHANGE)},
                 {"Delete", disables(w.DELETE)},
                 {"Print", hides(w.PRINT)}});
    list.rows(w.LIST, INW)
        .where(inUserRanges(INW->SiteID, INW->EntityID) && linkedToLogin(INW->SiteID, INW->EntityID))
        .editedBy(FTINWAREHOUSE2)
        .sortChoices({{"ID", INW->ID},
                      {"Description", INW->Description},
                      {"Site ID", INW->SiteID},
                      {"Entity ID", INW->EntityID},
                      {"Address", INW->Address},
                      {"City", INW->City},
                      {"Country ID", INW->CountryID}})
        .savesLayout();
    list.prints(w.PRINT, "5010012", "Master Warehouse");
    list.run();
}

void FTINWAREHOUSE2()
{
    Warehouse{"fTINWarehouse2"}.run();
}

} // namespace stkbas
