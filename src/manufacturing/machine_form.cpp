/*
 * Edits one machine of a routing operation: MFR3 holds the machine's row and MFR2 the operation it
 * belongs to. The operation is fetched on opening, as its work centre decides which machines are
 * accepted. The weight factors of an operation's machines share 100 percent, and the cycle time
 * follows from the production rate unless a fixed lead time is set.
 */
#include "manufacturing/rules.h"
#include "resources/windows/manufacturing/routings.h"
#include "stkbas/manufacturing.h"

namespace stkbas {
namespace {

using namespace manufacturing;

constexpr int WholeOperation = 100; // percent
constexpr int MinutesPerHour = 60;

class MachineForm : public FormProcedure<RoutingMachineWindow> {
public:
    MachineForm() : FormProcedure{"FRoutingDtlMch", MFR3}
    {
        primes([] {
            MFR3->Sys2 = MFR2->Sys2;
            MFR3->Yield = 100;
            MFR3->QtyMch = 1;
            MFR3->QtyMan = 1;
            // Provisional: accepting a machine replaces it with what the operation's other
            // machines leave.
            MFR3->WeightF = WholeOperation;
        });
        onOpen({this, &MachineForm::readOperation});
        always([this] { w.MFR3_TRFLOTQTY.enable(MFR3->TrfLot != 0); });

        beforeAccepted(w.MFR3_MCID, endingOnFailure({this, &MachineForm::takeMachineOfWorkCenter}));
        lookup(w.MFR3_MCID, w.CALLLOOKUP_2, MFM->McID, [] { SELECTMACHINE(MFR2->WCID); })
            .describes(w.machine, MFM->Description)
            .onlyPicked();
        onChange(w.MFR3_PRODRATE, deriveCycleTime);
        onChange(w.MFR3_TRFLOT, dropUnusedTransferQty);
        afterAccepted(w.MFR3_WEIGHTF, endingOnFailure({this, &MachineForm::refuseOverweight}));
        clearsUnknown(*this, w.MFR3_TOOLKITID,
                      lookup(w.MFR3_TOOLKITID, w.CALLLOOKUP, MFTK->ToolKitID, SELECTTOOLKIT)
                          .describes(w.toolKit, MFTK->Description)
                          .onlyPicked());

        // The cycle time is derived once more on saving, because changing FixedLT does not trigger
        // it.
        checks({mustFill(w.MFR3_MCID), {this, &MachineForm::refuseZeros}, deriveCycleTime});
    }

private:
    /// A rule for the user's changes only, whose failing statement ends the form.
    Rule endingOnFailure(Rule rule)
    {
        // A value that is merely accepted again passes without running the rule. Only db::Error is
        // caught here; other exceptions go on to the caller.
        return [this, rule = std::move(rule)] {
            std::string failure;
            try {
                return reaccepting() ? LevelOk : rule();
            } catch (const db::Error& error) {
                failure = error.what();
            }
            ErrorsInUse->report({"File Error", "Error on FMFRoutingDtlMch - " + failure});
            return LevelAbort;
        };
    }

    void readOperation()
    {
        MFR2->fetch(MFR3->Sys2);
        // Applies to new rows alone: a stored row keeps its machine entries open whatever the task
        // type.
        const bool needsNoMachine = inserting() && MFR2->Tasktype == TaskType::NonMachine;
        w.MFR3_MCID.enable(!needsNoMachine);
        w.MFR3_QTYMCH.enable(!needsNoMachine);
    }

    Level takeMachineOfWorkCenter()
    {
        // A machine of another work centre is refused although it exists, because the operation
        // runs at MFR2->WCID.
        if (!MFM->fetchWhere(equals(MFM->McID, MFR3->McID) && equals(MFM->WCID, MFR2->WCID))) {
            w.MFR3_MCID.revert();
            return stayOn(w.MFR3_MCID);
        }
        // Proposes the rest for a new row: if the other machines hold 60, this one gets 40. A
        // stored row keeps its weight.
        if (inserting())
            MFR3->WeightF = freeWeight();
        return LevelOk;
    }

    /// What the operation's other machines leave.
    static Decimal freeWeight()
    {
        // Sys3 leaves this row out; otherwise a stored weight would count against itself when it
        // is changed.
        return WholeOperation -
               db::scalar<Decimal>("select sum(WeightF) from MF_RoutingDtlMch where Sys2 = {} and Sys3 <> {}",
                                   MFR3->Sys2, MFR3->Sys3);
    }

    Level refuseOverweight()
    {
        // Exactly reaching 100 is allowed: beside a machine of 70, a weight of 30 passes and 31 is
        // cleared and refused.
        if (MFR3->WeightF.get() <= freeWeight())
            return LevelOk;
        MFR3->WeightF.clear();
        return refuse(w.MFR3_WEIGHTF, fmt::format("Weight Factor in operation {} more than 100%", MFR2->OperNo),
                      "Warning!", Icon::Stop);
    }

    // A rate of 120 per hour gives 0.5 minutes. An empty rate gives zero instead of a division by
    // zero, and with a fixed lead time the cycle time is left untouched.
    static void deriveCycleTime()
    {
        if (MFR3->FixedLT == 0)
            MFR3->CycleTime = MFR3->ProdRate.empty() ? Decimal{} : MinutesPerHour / MFR3->ProdRate.get();
    }

    static void dropUnusedTransferQty()
    {
        if (MFR3->TrfLot == 0)
            MFR3->TrfLotQty.clear();
    }

    // Stops at the first entry that fails. A fixed lead time makes the rate optional, the transfer
    // quantity matters only when TrfLot is 1, and any yield below 1 is refused.
    Level refuseZeros()
    {
        const auto stop = [](Entry& entry, const char* text) { return refuse(entry, text, "Warning", Icon::Stop); };
        if (MFR3->FixedLT == 0 && MFR3->ProdRate.empty())
            return stop(w.MFR3_PRODRATE, "Production Rate can not be 0");
        if (MFR3->TrfLot == 1 && MFR3->TrfLotQty.empty())
            return stop(w.MFR3_TRFLOTQTY, "Transfer Lot Qty can not be 0");
        if (MFR3->Yield.get() < 1)
            return stop(w.MFR3_YIELD, "Yield can not be 0");
        if (MFR3->WeightF.empty())
            return stop(w.MFR3_WEIGHTF, "Weight Factor can not be 0");
        return LevelOk;
    }
};

} // namespace

void FROUTINGDTLMCH()
{
    MachineForm{}.run();
}

} // namespace stkbas
