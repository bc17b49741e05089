/*
 * Edits a location in INL through three forms built on one base class. Location fills the drop
 * lists, primes new records and registers the checks and handlers that follow the warehouse and
 * the type; the derived constructors add their own settings, and run() starts the form. The
 * handlers share state: INW holds the location's warehouse, which applyConsignment fetches and
 * later checks read, and hasStock_ holds the result of the balance test made on opening. A new
 * location takes its warehouse from INW, so the caller must leave the wanted one there.
 */
#include "frame/in_use.h"
#include "frame/rules.h"
#include "frame/scope.h"
#include "records/price_masters.h"
#include "records/projects.h"
#include "records/suite.h"
#include "resources/windows/stores/locations.h"
#include "stkbas/siblings/ledbas.h"
#include "stkbas/stores.h"

namespace stkbas {
namespace {

/// What the three location forms share.
class Location : public FormProcedure<LocationForm> {
protected:
    explicit Location(std::string name, const Sql& warehousesOffered = {}) : FormProcedure{std::move(name), INL}
    {
        fills(w.WHSSTR, INW->ID, INW->Description).where(warehousesOffered);
        fills(w.LOC_PRICEID, INP3->PriceID, INP3->Description);
        fills(w.LOC_TOPID, QWTP->TOP_ID, QWTP->Description);
        // A stored location stays in its warehouse; the choice is open for a new one.
        w.WHSSTR.enable(!changing());

        primes([] {
            INL->WarehouseID = INW->ID;
            INL->LocationType = LocationType::Normal;
            INL->Nettable = 1;
        });
        stampsRegister(*this, INL->Added_by, INL->RegisterDate);
        stampsChange(*this, INL->Changed_by);
        beforeDelete(refuseProjectsLocation);

        // Run on opening and after each new choice of warehouse, so that INW matches the location
        // by the time requirePriceAndTerm reads it.
        onOpen({this, &Location::applyConsignment});
        onChange(w.WHSSTR, {this, &Location::applyConsignment});
        checks({{this, &Location::requirePriceAndTerm}});
        setUpWip();
        if (changing())
            onOpen({this, &Location::lockIdThatLinesName});
    }

    /// Has a location with stock keep its type and its account, and lets hasStock() tell.
    void locksByStock()
    {
        // A new location has no stock to protect, so hasStock_ stays false.
        if (!changing())
            return;
        onOpen([this] {
            hasStock_ = BalanceInUse(sql("LocationID = {}", INL->LocationID));
            w.INL_LOCATIONTYPE.enable(!hasStock_);
            w.WIP.ENTRY.enable(!hasStock_);
        });
    }
    bool hasStock() const { return hasStock_; }

    void requiresWipAccount()
    {
        checks({[this] { return isWip() ? mustFill(w.WIP.ENTRY)() : LevelOk; }});
    }

    /// Each of the two flags shuts out the other.
    void lockLotAgainstMinus()
    {
        // With UseLot_ at 1 and AllowMinus at 0 the minus flag is locked and the lot flag stays
        // open, unless stock locks it.
        w.INL_ALLOWMINUS.enable(INL->UseLot_ != 1);
        w.INL_USELOT_.enable(INL->AllowMinus != 1 && !hasStock_);
    }

    static bool isWip() { return INL->LocationType == LocationType::WIP; }

private:
    static Level refuseProjectsLocation()
    {
        // With the setting at 0 the project is not even looked up; otherwise a project found under
        // the location's ID stops the delete.
        if (GLO->LocationID_Is_ProjectID == 0 || !QWP2->fetch(INL->LocationID))
            return LevelOk;
        message(fmt::format("Cannot delete a location tied to a project ({})", INL->LocationID), "Warning",
                Icon::Question);
        return LevelStay;
    }

    /// Only the locations of a consignment warehouse have credit terms.
    void applyConsignment()
    {
        // The caller's buffer may hold another warehouse, or only its ID.
        INW->fetch(INL->WarehouseID);
        // Any other value leaves the fields and what is stored in them as they are.
        if (INW->Consignment != 0 && INW->Consignment != 1)
            return;
        const bool consigned = INW->Consignment == 1;
        w.CREDIT.enable(consigned);
        w.INL_IGNORECL_.enable(consigned);
        if (consigned)
            return;
        // Merely disabling the fields would leave their values in the record when the choice moves
        // away from a consignment warehouse.
        INL->CreditLimit.clear();
        INL->PriceID.clear();
        INL->TOP_ID.clear();
        INL->IgnoreCL_.clear();
    }

    Level requirePriceAndTerm()
    {
        return INW->Consignment == 1 ? firstObjection({mustFill(w.LOC_PRICEID), mustFill(w.LOC_TOPID)}) : LevelOk;
    }

    void lockIdThatLinesName()
    {
        // One line in any of the three tables locks the ID, since such a line refers to the
        // location by it.
        w.INL_LOCATIONID.enable(!findsOrFails(sql("select from (select LocationID from INTransDtl union all "
                                                  "select LocationID from RPTransDtl union all "
                                                  "select LocationID from PSTransDtl) line where LocationID = {}",
                                                  INL->LocationID)));
    }

    void setUpWip()
    {
        onOpen({this, &Location::offerWipToManufacturers});
        always([this] { w.WIP.ALL.show(isWip()); });
        // The lambdas below capture the object this reference is bound to, not the local name, so
        // they can run after this method has returned as long as that object lives.
        auto& account = namesAccount(*this, w.WIP, GLC7, selectWipAccount)
                            .ofKind(AccountKind::WipOrVariance)
                            .ofEntity(INW->EntityID);

        // Posted, as the entry must be on show before it can take the cursor. An account that stock has locked is
        // not tested: once cleared it could not be entered again.
        const auto retest = [this, &account] {
            post([this, &account] { return w.WIP.ENTRY.editable() ? account.require() : LevelOk; });
        };
        onChange(w.INL_LOCATIONTYPE, retest);
        onChange(w.WHSSTR, retest);
        if (changing())
            onOpen(retest);
    }

    void offerWipToManufacturers()
    {
        if (PP_UseMFModule() != 0)
            return;
        w.INL_LOCATIONTYPE.option(LocationType::WIP).hide();
        // A stored WIP location becomes a normal one on opening, since its type is not on offer
        // here.
        if (isWip())
            INL->LocationType = LocationType::Normal;
    }

    static void selectWipAccount()
    {
        // SELECTGLCOA_QWENTITY takes the entity from QWE, so the warehouse's has to be fetched
        // first; purpose 2 limits the choice to WIP and variance accounts.
        QWE->fetch(INW->EntityID);
        SELECTGLCOA_QWENTITY(2);
    }

    // Set on opening by the handler of locksByStock; in a form that does not call it, stock locks
    // nothing.
    bool hasStock_ = false;
};

class CurrentLocation : public Location {
public:
    explicit CurrentLocation(LocationOrigin origin) : Location{"fTINLocation"}
    {
        rights("Master Location Security", {{"QA", disables(w.INL_QA_)},
                                            {"Nettable", disables(w.INL_NETTABLE)},
                                            {"AllowMinus", disables(w.INL_ALLOWMINUS)},
                                            {"UnlimitedCap", disables(w.INL_UNLIMITEDCAP)},
                                            {"Blocked", disables(w.INL_BLOCKED)},
                                            {"UseLot", disables(w.INL_USELOT_)},
                                            {"IgnoreCreditLimit", disables(w.INL_IGNORECL_)}});
        // The groups window has already settled the warehouse, and a new location takes it from
        // INW.
        if (origin == LocationOrigin::WarehouseGroups)
            w.WHSSTR.disable();
        locksByStock();
        requiresWipAccount();
        always([this] {
            // Cleared before the locks are set: with both flags at 1, lockLotAgainstMinus would
            // disable both and neither could be changed.
            if (INL->UseLot_ == 1)
                INL->AllowMinus = 0;
            lockLotAgainstMinus();
            w.INL_NETTABLE.enable(!hasStock());
        });
    }
};

class OlderLocation : public Location {
public:
    OlderLocation() : Location{"fTINLocation2", ISUSERVALIDENTITY(INW->EntityID, "Warehouse")}
    {
        rights({{"QA", disables(w.INL_QA_)},
                {"Netttable", disables(w.INL_NETTABLE)},
                {"AllowMinus", disables(w.INL_ALLOWMINUS)},
                {"UnlimetedCap", disables(w.INL_UNLIMITEDCAP)},
                {"Blocked", disables(w.INL_BLOCKED)},
                {"Uselot", disables(w.INL_USELOT_)},
                {"IgnoreCl", disables(w.INL_IGNORECL_)}});
        w.INL_QA_.setText("QA");
        w.INL_USELOT_.setText("Use Lot ");
        locksByStock();
        requiresWipAccount();
        // Leaving the WIP type drops the account, which would otherwise stay in the record behind
        // the hidden group.
        afterAccepted(w.INL_LOCATIONTYPE, [] {
            if (!isWip())
                INL->WIP_Acc.clear();
        });
        // A supervisor, who holds every right, is also let past the locks on these two flags.
        if (ds_CurrentLevel() != SupervisorLevel)
            always([this] { lockLotAgainstMinus(); });
    }
};

// Sets no rights of its own and does not test for stock, so here the lot flag depends on
// AllowMinus alone.
class FirstLocation : public Location {
public:
    FirstLocation() : Location{"fTINLocation_awal"}
    {
        w.INL_USELOT_.setText("Use Lot ");
        always([this] { lockLotAgainstMinus(); });
    }
};

} // namespace

void FTINLOCATION(LocationOrigin origin)
{
    CurrentLocation{origin}.run();
}

void FTINLOCATION2()
{
    OlderLocation{}.run();
}

void FTINLOCATION_AWAL()
{
    FirstLocation{}.run();
}

} // namespace stkbas
