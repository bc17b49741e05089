/*
 * Maintains the items of a sales target: a list with its total, a form for one line and a dialog
 * that inserts lines in a batch. The list is given the key of the target and reads it into INST,
 * from which the form and the dialog take the target they work on. Whether the target is
 * allocated, already has lines or is shared among representatives decides which buttons are
 * enabled. Inserting or deleting calls holdUnallocated() before the write, so the rule does not
 * rest on the buttons alone.
 */
#include "resources/windows/salestargets/items.h"

#include "salestargets/rules.h"
#include "stkbas/salestargets.h"

namespace stkbas {
namespace {

using namespace targets;

class TargetItems : public ListProcedure<SalesTargetItemList> {
public:
    explicit TargetItems(std::int64_t sys) : ListProcedure{"TINSalesTargetItem"}, sys_{sys}
    {
        // The batch button follows the right to insert, and Delete All the right to delete, so
        // neither is a way around a missing right.
        rights({{"Insert", disables(w.INSERT, w.BATCHINSERT)}, {"Delete", disables(w.DELETE, w.DELETEALL)}});
        onOpen([sys] { return readTarget(sys); });
        lines_.join(INI26, {INSTI->ItemID})
            .where(equals(INSTI->Sys, sys))
            .sortChoices({{"Item ID", INSTI->ItemID},
                          {"Qty", INSTI->Qty},
                          {"Unit ID", INSTI->UnitID},
                          {"Target Amount", INSTI->TargetAmount}})
            .editedBy(FINSALESTARGETITEM)
            .rowNeededBy(w.DELETEALL);
        keepsTotals(*this, lines_, [this] { readTotals(); });
        opens(w.BATCHINSERT, FINSALESTARGETITEMBATCH);
        handles(w.DELETEALL, {this, &TargetItems::deleteAll});
        always([this] { offerActions(); });
    }

private:
    void readTotals()
    {
        // The count is read beside the sum because a total of zero does not tell an empty target
        // from one whose lines add up to nothing.
        std::tie(w.total, hasLines_) = db::row<Decimal, bool>(
            "select sum(TargetAmount), count(*) > 0 from INSalesTargetItem where Sys = {}", sys_);
        // Rounded to two places before the comparison, so a leftover of 0.004 does not count as
        // shared.
        isShared_ =
            db::scalar<Decimal>("select sum(Amount) from INSalesTargetSalesRep where Sys = {}", sys_).rounded(2) > 0;
    }

    // Works from the loaded target and the flags set by readTotals(). An unallocated target with
    // lines and shares of 500, for example, has Insert and Delete enabled, but Delete All and the
    // batch insert disabled.
    void offerActions()
    {
        const bool allocated = INST->Allocated == 1;
        w.INSERT.enable(!allocated);
        w.DELETE.enable(!allocated);
        w.DELETEALL.enable(!allocated && !isShared_);
        w.BATCHINSERT.enable(!hasLines_);
    }

    void deleteAll()
    {
        if (!confirm("Are you sure you want to delete all ?", "Delete all", Answer::No))
            return;
        // The outcome is ignored on purpose: the list is refreshed either way and so shows what is
        // stored.
        std::ignore = attempt([this] {
            db::transaction([this] {
                // Comes first in the same transaction, so the delete is not reached if this call
                // throws.
                holdUnallocated(sys_);
                db::execute("delete from INSalesTargetItem where Sys = {}", sys_);
            });
        });
        lines_.refresh();
    }

    std::int64_t sys_;
    // Bound before the constructor body runs, which already uses it to set up the query.
    SqlList& lines_ = rows(w.LIST, INSTI);
    /// Whatever a search leaves in the list.
    bool hasLines_ = false;
    bool isShared_ = false;
};

class TargetItem : public FormProcedure<SalesTargetItemForm> {
public:
    TargetItem() : FormProcedure{"FINSalesTargetItem", INSTI}
    {
        namesRequest(*this, w.ACTIONMESSAGE);
        primes([] { INSTI->Sys = INST->Sys; });
        onOpen([] { return readTarget(INSTI->Sys); });
        onOpen({this, &TargetItem::showLine});
        picksKey(*this, w.INSTI_ITEMID, w.CALLLOOKUP, INI26->ItemID, SELECTINITEM, [this] { return takeItem(); });
        checks(
            {mustFill(w.INSTI_ITEMID), mustFill(w.INSTI_QTY), mustFill(w.LOC_UNITID), mustFill(w.INSTI_TARGETAMOUNT)});
        // A change skips the hold, while an insert or a delete makes it. This agrees with
        // offerActions(), which leaves changing alone on an allocated target.
        beforeWrite([this] {
            if (!changing())
                holdUnallocated(INSTI->Sys);
        });
    }

private:
    void showLine()
    {
        if (inserting())
            return;
        // An existing line keeps its item; a different item means a new line.
        w.INSTI_ITEMID.disable();
        // Must precede keepUnitOnOffer(), since readItem() clears the choices and would drop the
        // unit added there.
        readItem();
        keepUnitOnOffer();
    }

    // Runs when an item is picked. It loads the item first, because the unit proposed for the line
    // is that item's inventory unit, and passes on whether the item was found.
    bool takeItem()
    {
        const bool found = readItem();
        INSTI->UnitID = INI26->Inventory_Unit;
        keepUnitOnOffer();
        return found;
    }

    // Rebuilds the unit choices from scratch, so none remain from the item before. With
    // USEQTY2CALC_ at 1, Unit2 KG and a set of PCS and BOX, the drop offers KG, PCS, BOX in that
    // order.
    bool readItem()
    {
        const bool found = INI26->fetch(INSTI->ItemID);
        w.itemDescription = INI26->Description;
        w.LOC_UNITID.choices.clear();
        if (INI26->USEQTY2CALC_ == 1)
            offerUnit(INI26->Unit2);
        for (const auto& [unit] : db::rows<std::string>(
                 "select UnitID from INUnitSetDtl where UnitSetID = {} order by No_", INI26->UnitSetID))
            offerUnit(unit);
        return found;
    }

    /// The line's unit need not be one of the item's set.
    void keepUnitOnOffer()
    {
        // Adds the unit just when no choice matches it, which avoids a duplicate.
        if (!w.LOC_UNITID.chosen())
            offerUnit(INSTI->UnitID);
    }

    void offerUnit(const std::string& unit)
    {
        // An item or line may have no unit; skipping it keeps a blank choice out of the drop.
        if (!unit.empty())
            w.LOC_UNITID.choices.push_back({unit, unit});
    }
};

} // namespace

void TINSALESTARGETITEM(std::int64_t sys)
{
    TargetItems{sys}.run();
}

void FINSALESTARGETITEM()
{
    TargetItem{}.run();
}

void FINSALESTARGETITEMBATCH()
{
    DialogProcedure<SalesTargetBatchDialog> dialog{"FINSalesTargetItemBatch"};
    dialog.calls({"IN_SalesTargetItemBatchInsert"});
    auto& w = dialog.window();
    // An amount of zero or less keeps the user on the entry, and the batch is not started.
    dialog.checks({[&] { return w.amount.get() > 0 ? LevelOk : stayOn(w.LOC_TARGETAMOUNT); }});
    dialog.onOk([&] {
        // The database function reports by text. Any answer but "Success" leaves the dialog open
        // with the amount still in it, so the user can try again or cancel.
        if (db::scalar<std::string>("select IN_SalesTargetItemBatchInsert({}, {})", INST->Sys, w.amount) != "Success")
            return LevelStay;
        message("Success.", "Batch Insert", Icon::Information);
        return LevelOk;
    });
    dialog.run();
}

} // namespace stkbas
