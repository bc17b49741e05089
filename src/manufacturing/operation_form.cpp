/*
 * Edits one operation of a routing in MFR2 and keeps the work centre the same across the routing.
 * On opening, the form decides whether this operation may choose the work centre or has to take
 * that of the first one. Saving then works in stages: the checks test revision and dates,
 * announceConsequences decides what else must change and warns of it, and carryWorkCenter writes
 * those changes. Two flags hand the decision from one stage to the next, so the announcement has
 * to run before the write.
 */
#include "manufacturing/rules.h"
#include "records/partners.h"
#include "records/suite.h"
#include "resources/windows/manufacturing/routings.h"
#include "stkbas/codes.h"
#include "stkbas/manufacturing.h"

namespace stkbas {
namespace {

using namespace manufacturing;

/// Says what was being written if the statement fails.
void updating(std::string_view what, const Sql& statement)
{
    try {
        db::connection().run(statement);
    } catch (const db::Error& error) {
        // A collision has to keep its own kind of error; wrapped in a new one it would no longer
        // be recognised.
        if (error.isCollision())
            throw; // as it is, so that the save is tried again
        throw db::Error{fmt::format("Updating {} : {}", what, error.what())};
    }
}

/// All operations of a routing share the work centre of its first one, whose WIP location is the routing's.
class OperationForm : public FormProcedure<RoutingOperationWindow> {
public:
    OperationForm() : FormProcedure{"FRoutingDtl", MFR2}
    {
        writes(MFR1);
        primes([] {
            MFR2->Sys = MFR1->Sys;
            MFR2->Tasktype = TaskType::Machine;
            MFR2->SubconResultType = SubcontractBasis::FixedAmount;
        });
        onOpen({this, &OperationForm::takeWorkCenterOfFirst});
        // Both opening rules lock an entry that other records depend on: the first the work
        // centre, this one the operation number.
        onOpen({this, &OperationForm::lockNumberUnderStandardCost});
        always([this] { w.TAB_2.enable(subcontracted()); });

        onChange(w.MFR2_TASKTYPE, {this, &OperationForm::keepTaskTypeOfMachines});
        afterAccepted(w.MFR2_TASKTYPE, {this, &OperationForm::dropUnusedSubcontract});
        beforeAccepted(w.MFR2_WCID, {this, &OperationForm::keepWorkCenterOfMachines});
        clearsUnknown(*this, w.MFR2_WCID, workCenter_.describes(w.workCenter, MFW->Description));
        lookUpSubcontract();

        checks({{this, &OperationForm::refuseSecondRevision}, {this, &OperationForm::checkValidity}});
        beforeSave({this, &OperationForm::announceConsequences});
        // Runs after beforeSave has set the flags that carryWorkCenter reads.
        beforeWrite([this] { carryWorkCenter(); });
    }

private:
    static bool subcontracted() { return MFR2->Tasktype == TaskType::Subcontract; }

    void lookUpSubcontract()
    {
        clearsUnknown(*this, w.MFR2_SUBCONSUPPID,
                      lookup(w.MFR2_SUBCONSUPPID, w.CALLLOOKUP_2, APS4->SuppID, SELECTSUPPLIER_IN)
                          .describes(w.supplier, APS4->SuppName)
                          .onlyPicked());
        // An item that exists but is blocked or is not a service is treated like an unknown one.
        clearsUnknown(*this, w.MFR2_SUBCONITEMID,
                      lookup(w.MFR2_SUBCONITEMID, w.CALLLOOKUP_4, INI26->ItemID, SELECTINITEMSERVICE)
                          .describes(w.service, INI26->Description)
                          .onlyPicked(),
                      [] { return INI26->Blocked == 0 && INI26->ItemType == ItemType::Service; });
        clearsUnknown(*this, w.MFR2_SUBCONCURRID,
                      lookup(w.MFR2_SUBCONCURRID, w.CALLLOOKUP_3, QWC->CurrencyID, SELECTCURRENCY)
                          .describes(w.currency, QWC->Description)
                          .onlyPicked());
    }

    void takeWorkCenterOfFirst()
    {
        // The first operation is the one with the lowest OperNo, and Sys2 decides between its
        // revisions; number 0 does not count.
        const auto [first, workCenter] = db::row<std::int64_t, std::string>(
            "select Sys2, WCID from MF_RoutingDtl where Sys = {} and OperNo <> 0 order by OperNo, Sys2 limit 1",
            MFR2->Sys);
        // Zero means the routing has no such operation yet, so the choice stays open. With
        // operations 10 and 20, the form of 20 shows the work centre of 10 and locks it, while the
        // form of 10 lets it be changed.
        if (first != 0 && first != MFR2->Sys2) {
            MFR2->WCID = workCenter;
            w.MFR2_WCID.disable();
        }
    }

    void lockNumberUnderStandardCost()
    {
        // A stored number is locked when a bill line names this operation and the routing's item
        // has ValueMtd 'STD'. Renumbering would leave that line pointing at an operation that no
        // longer exists.
        w.MFR2_OPERNO.enable(inserting() || !db::exists("select from MF_Routing r join INItem i using (ItemID)"
                                                        " join INBOM b on (b.ParentID, b.RouID) = (r.ItemID, r.RouID)"
                                                        " where r.Sys = {} and b.OperNo = {} and i.ValueMtd = 'STD'",
                                                        MFR2->Sys, MFR2->OperNo));
    }

    // Changing to Machine always passes; any other type is refused once machines are stored under
    // this operation, as they would be left without a use.
    Level keepTaskTypeOfMachines()
    {
        if (MFR2->Tasktype == TaskType::Machine ||
            !db::exists("select from MF_RoutingDtlMch where Sys2 = {}", MFR2->Sys2))
            return LevelOk;
        w.MFR2_TASKTYPE.revert();
        return refuse(w.MFR2_TASKTYPE, "It cannot be changed. This operation has had a machine detail(s)");
    }

    void dropUnusedSubcontract()
    {
        if (subcontracted())
            return;
        // Goes through the entries to reach their fields, so a new subcontract entry has to be
        // added to this list to be cleared as well.
        for (Entry* entry : {&w.MFR2_SUBCONSUPPID, &w.MFR2_SUBCONITEMID, &w.MFR2_SUBCONCURRID, &w.MFR2_SUBCONRATE})
            entry->field.clear();
        MFR2->SubconResultType = SubcontractBasis::FixedAmount;
    }

    /// Once the routing has machines no work centre is taken, not even the one that the operation holds.
    Level keepWorkCenterOfMachines()
    {
        // Machines of any operation in the routing count, not just those of this one, because a
        // new work centre would be carried to them all.
        if (reaccepting() ||
            !db::exists("select from MF_RoutingDtlMch join MF_RoutingDtl using (Sys2) where Sys = {}", MFR2->Sys))
            return LevelOk;
        MFR2->WCID.set(original(MFR2->WCID));
        return refuse(w.MFR2_WCID, "It cannot be changed. This routing has machine detail(s)");
    }

    // The rows with the same number in the same routing, without this one. Both the revision check
    // and the overlap check build on it, so they agree on what they compare.
    static Sql otherRevisions()
    {
        return sql("MF_RoutingDtl where Sys = {} and OperNo = {} and Sys2 <> {}", MFR2->Sys, MFR2->OperNo, MFR2->Sys2);
    }

    Level refuseSecondRevision()
    {
        if (!db::exists("select from {} and Rev = {}", otherRevisions(), MFR2->Rev))
            return LevelOk;
        return refuse(w.MFR2_REV,
                      fmt::format("Cannot save the following entry because a combination of the following exists:|"
                                  "Operation No = {}|Revision Number = {}",
                                  MFR2->OperNo, MFR2->Rev));
    }

    /// An operation that is stored open-ended, as a copy may be, can stay so.
    Level checkValidity()
    {
        // An expiry date that was emptied in this edit does not qualify, as the field then counts
        // as changed. The exemption covers the test for reversed dates alone; overlap is still
        // checked.
        const bool staysOpenEnded = changing() && MFR2->Date_Expired.empty() && !changed(MFR2->Date_Expired);
        if (!staysOpenEnded &&
            refuseReversedDates(w.MFR2_DATE_EFFECTIVE, MFR2->Date_Expired, Icon::Exclamation) != LevelOk)
            return LevelStay;
        return refuseOverlap(w.MFR2_DATE_EFFECTIVE, MFR2->Date_Expired, otherRevisions(), Icon::Exclamation);
    }

    Level announceConsequences()
    {
        // An enabled entry marks the operation that decides for the routing; a locked one has its
        // work centre from the first operation.
        const bool choosesWorkCenter = w.MFR2_WCID.enabled();
        // Has to come before the comparison below, which reads the location from MFW.
        const bool known = workCenter_.fetch();
        if (choosesWorkCenter && !known) {
            MFR2->WCID.clear();
            return stayOn(w.MFR2_WCID);
        }
        // Moving the other operations always moves the routing too. A new operation moves just the
        // routing, and only if the locations differ: if both are L1 nothing is announced. Both
        // flags are worked out afresh on every attempt to save.
        movesOperations_ = changing() && choosesWorkCenter && changed(MFR2->WCID);
        movesRouting_ = movesOperations_ || (inserting() && known && MFW->LocationID != routingLocation());
        if (movesOperations_)
            message("Change Work Center ID will replace Work Center ID of another detail Routing.|"
                    "It also replace Manufacture Location ID with the WIP Location of the new Work Center ID.",
                    "Warning");
        else if (movesRouting_)
            message("Manufacture Location ID is different with the WIP Location of the selected Work Center ID.|"
                    "So, Manufacture Location ID will be replaced.",
                    "Warning");
        return LevelOk;
    }

    static std::string routingLocation()
    {
        return db::scalar<std::string>("select MfLocationID from MF_Routing where Sys = {}", MFR2->Sys);
    }

    void carryWorkCenter() const
    {
        // Leaves out this operation's own row, which is the record the form itself saves.
        if (movesOperations_)
            updating("Work Center ID of detail Routing",
                     sql("update MF_RoutingDtl set WCID = {} where Sys = {} and Sys2 <> {}", MFR2->WCID, MFR2->Sys,
                         MFR2->Sys2));
        // An empty location is stored as null, so that the routing then has no location instead of
        // a blank one.
        if (movesRouting_)
            updating(
                "Manufacture Location ID",
                sql("update MF_Routing set MfLocationID = nullif({}, '') where Sys = {}", MFW->LocationID, MFR2->Sys));
    }

    Lookup& workCenter_ = lookup(w.MFR2_WCID, w.CALLLOOKUP, MFW->WCID, SELECTWORKCENTER).onlyPicked();
    // Both flags are set in announceConsequences and read in carryWorkCenter.
    bool movesOperations_ = false;
    bool movesRouting_ = false;
};

} // namespace

void FROUTINGDTL()
{
    // The subcontract item is looked up in the buffer that holds the item of the routing windows.
    const RecordValues item = INI26->values();
    OperationForm{}.run();
    // The routing windows read their item from INI26, for example when a new routing is primed, so
    // the subcontract item must not remain there.
    INI26->restore(item);
}

} // namespace stkbas
