/*
 * Shares out a sales target over sales representatives, with a list of the shares and a form for
 * one of them. Both windows read the target into INST, and its Allocated flag decides which
 * controls are open. That flag can be out of date, so the form also calls holdUnallocated when it
 * writes. Allocating or unallocating is done by stored procedures, after which the list, the
 * totals and the target are read again.
 */
#include "resources/windows/salestargets/shares.h"

#include "salestargets/rules.h"
#include "stkbas/salestargets.h"

namespace stkbas {
namespace {

using namespace targets;

Decimal totalOfTarget(std::int64_t sys)
{
    return db::scalar<Decimal>("select SumTargetAmount from vSumINSalesTargetItem where Sys = {}", sys);
}

class TargetShares : public ListProcedure<SalesTargetShareList> {
public:
    explicit TargetShares(std::int64_t sys) : ListProcedure{"TINSalesTargetSalesRep"}, sys_{sys}
    {
        rights({{"Insert", disables(w.INSERT)}, {"Delete", disables(w.DELETE)}, {"Allocate", disables(w.UNALLOCATED)}});
        onOpen([sys] { return readTarget(sys); });
        shares_.join(ARS5, {INSTSR->SalesRepID})
            .where(equals(INSTSR->Sys, sys))
            .sortChoices({{"Sales Rep", INSTSR->SalesRepID},
                          {"CB", INSTSR->TCB},
                          {"AC", INSTSR->TAC},
                          {"EC", INSTSR->TEC},
                          {"IPT", INSTSR->IPT},
                          {"Percentage", INSTSR->Percentage}})
            .editedBy(FINSALESTARGETSALESREP)
            .rowNeededBy(w.ITEM)
            .rowNeededBy(w.CUSTOMER);
        keepsTotals(*this, shares_, [this] { readTotals(); });
        handles(w.UNALLOCATED, {this, &TargetShares::toggleAllocation});
        calls(&w.UNALLOCATED, {"IN_SalesTargetPercentage", "IN_UnallocateSalesTarget"});
        opens(w.ITEM, FSALESTARGETDETAILBYITEM);
        opens(w.CUSTOMER, FSALESTARGETDETAILBYCUST);
        always([this] { offerActions(); });
    }

private:
    void readTotals()
    {
        w.targetTotal = totalOfTarget(sys_);
        std::tie(w.sharedAmount, w.sharedPercentage) = db::row<Decimal, Decimal>(
            "select sum(Amount), sum(Percentage) from INSalesTargetSalesRep where Sys = {}", sys_);
        // Nothing limits the shares to the target, so this can go below zero: a target of 1000
        // with shares of 1100 leaves -100.
        w.remainingAmount = w.targetTotal.get() - w.sharedAmount.get();
        // With its fraction, or three shares of 12.5 would leave 63 percent to share out instead of 62.5.
        w.remainingPercentage = 100 - w.sharedPercentage.get();
    }

    // A single button serves both directions, and its caption names the one that applies. Shares
    // can be added or deleted until the target is allocated; the views by item and customer open
    // from then on. A Status_ of 1 locks the button, so the allocation then stays as it is.
    void offerActions()
    {
        const bool allocated = INST->Allocated == 1;
        w.UNALLOCATED.setText(allocated ? "Unallocated" : "Allocated");
        w.UNALLOCATED.enable(INST->Status_ != 1);
        w.INSERT.enable(!allocated);
        w.DELETE.enable(!allocated);
        w.ITEM.enable(allocated);
        w.CUSTOMER.enable(allocated);
    }

    /// Whatever comes of it, the window then follows what the database holds.
    Level toggleAllocation()
    {
        // The direction follows INST as it was last read. Answering No runs neither procedure, and
        // the reading below takes place all the same.
        std::ignore = attempt([this] {
            if (INST->Allocated == 0)
                db::execute("call IN_SalesTargetPercentage({})", sys_);
            else if (confirm("Are you sure you want to unallocate this sales target ?", "Admin", Answer::No))
                db::execute("call IN_UnallocateSalesTarget({})", sys_);
        });
        // Refreshing the rows also runs readTotals, through keepsTotals. The target comes last
        // because its result is the answer: LevelAbort when it has gone.
        shares_.refresh();
        return readTarget(sys_);
    }

    std::int64_t sys_;
    // Set before the constructor body runs, which already adds the join and conditions to it.
    SqlList& shares_ = rows(w.LIST, INSTSR);
};

// One share, whose percentage and amount express the same figure. Typing either one recalculates
// the other from total_.
class TargetShare : public FormProcedure<SalesTargetShareForm> {
public:
    TargetShare() : FormProcedure{"FINSalesTargetSalesRep", INSTSR}
    {
        namesRequest(*this, w.ACTIONMESSAGE);
        // A new share belongs to the target that the calling list has in INST; the opening step
        // below then reads that target by this Sys.
        primes([] { INSTSR->Sys = INST->Sys; });
        onOpen([] { return readTarget(INSTSR->Sys); });
        onOpen({this, &TargetShare::showShare});
        picksKey(
            *this, w.INSTSR_SALESREPID, w.CALLLOOKUP, ARS5->SalesRepID, [] { TARSALESREP3(INST->EntityID); },
            [this] { return takeRepresentative(); });
        // With a total of 2000, 12.5 percent gives 250, and an amount of 500 gives 25 percent. A
        // total of zero gives 0 percent, since the division has no answer.
        onChange(w.INSTSR_PERCENTAGE, [this] { INSTSR->Amount = INSTSR->Percentage.get() * total_ / 100; });
        onChange(w.INSTSR_AMOUNT,
                 [this] { INSTSR->Percentage = total_ == 0 ? 0 : INSTSR->Amount.get() * 100 / total_; });
        checks({mustFill(w.INSTSR_SALESREPID)});
        beforeWrite([] { holdUnallocated(INSTSR->Sys); });
    }

private:
    void showShare()
    {
        // Set before the return for new shares, because they need the total for the same
        // conversion.
        total_ = totalOfTarget(INSTSR->Sys).rounded(2);
        if (inserting())
            return;
        ARS5->fetch(INSTSR->SalesRepID);
        w.name = ARS5->Name_;
        // The representative stays fixed once the share exists. The figures stay open only until
        // the target is allocated.
        w.INSTSR_SALESREPID.disable();
        w.FIGURES.enable(INST->Allocated != 1);
        w.OK.enable(INST->Allocated != 1);
    }

    /// A sub-route in any entity will do.
    bool takeRepresentative()
    {
        const bool found = ARS5->fetchWhere(equals(ARS5->SalesRepID, INSTSR->SalesRepID) &&
                                            sql("ARS5.SalesRepID in (select SalesRepID from ARSalesSubRoute)"));
        w.name = ARS5->Name_;
        return found;
    }

    Decimal total_;
};

} // namespace

void TINSALESTARGETSALESREP(std::int64_t sys)
{
    TargetShares{sys}.run();
}

void FINSALESTARGETSALESREP()
{
    TargetShare{}.run();
}

} // namespace stkbas
