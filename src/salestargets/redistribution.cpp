#include "resources/windows/salestargets/allocation.h"
#include "salestargets/rules.h"
#include "stkbas/salestargets.h"

namespace stkbas {
namespace {

using namespace targets;

/// What tells the two editors apart.
struct Regrouping {
    std::string name;
    std::string title;
    /// With the target and the representative, what the rows of the group have in common.
    const Field& common;
    /// What they differ in, beside their dates.
    std::string kind;
    ListColumn id;
    ListColumn description;
};

/// Old and new quantity and amount of a group, which balance as the window shows them: with two places.
struct GroupTotals {
    Decimal oldQty;
    Decimal oldAmount;
    Decimal newQty;
    Decimal newAmount;

    bool qtyBalances() const { return oldQty.rounded(2) == newQty.rounded(2); }
    bool amountBalances() const { return oldAmount.rounded(2) == newAmount.rounded(2); }
};

/// Save stores a row's new values beside the old ones, where they wait until Apply makes them its values.
class Redistribution : public FormProcedure<RedistributionForm> {
public:
    explicit Redistribution(const Regrouping& by)
        : FormProcedure{by.name, INST2, by.title, by.id, by.description}, group_{equals(INST2->Sys, INST2->Sys) &&
                                                                                 equals(INST2->SalesRepID,
                                                                                        INST2->SalesRepID) &&
                                                                                 equals(by.common, by.common)}
    {
        namesRequest(*this, w.ACTIONMESSAGE);
        rows_.join(vINSTD, {INST2->Sys, INST2->ItemID, INST2->SalesRepID, INST2->CustID, INST2->DateID})
            .join(*by.description.field->record(), {*by.id.field})
            .where(group_)
            .orderBy({*by.id.field, INST2->DateID})
            .onSelection([this] { offerRow(); })
            .rowNeededBy(w.SAVE)
            .savesLayout();
        keepsTotals(*this, rows_, [this] { readTotals(); });
        onOpen([this, by] { startOnPickedRow(by); });
        handles(w.SAVE, {this, &Redistribution::saveRow});
        handles(w.APPLY, {this, &Redistribution::apply});
        setDefaultButton(w.SAVE);
        w.SAVE.enable(!viewing());
        w.APPLY.enable(!viewing());
    }

private:
    /// The allocated row in the buffer, among those of its group.
    Sql thisRow() const
    {
        return group_ && equals(INST2->ItemID, INST2->ItemID) && equals(INST2->CustID, INST2->CustID) &&
               equals(INST2->DateID, INST2->DateID);
    }

    void startOnPickedRow(const Regrouping& by)
    {
        rows_.moveTo(thisRow());
        w.heading = fmt::format("For {}: {}({})", by.kind, by.id.field->value(), by.description.field->value());
    }

    void offerRow()
    {
        w.rowQty = vINSTD->NQty;
        w.rowAmount = vINSTD->NAmt;
    }

    /// A row counts with its new values where it has them. Locked, the rows keep them until the transaction ends; both
    /// editors lock in the order of the key, so that neither waits for the other in a circle.
    GroupTotals addUp(bool locking) const
    {
        const auto [oldQty, oldAmount, newQty, newAmount] = db::row<Decimal, Decimal, Decimal, Decimal>(
            "select sum(Qty), sum(TargetAmount), sum(coalesce(nullif(NewQty, 0), Qty)), "
            "sum(coalesce(nullif(NewTargetAmount, 0), TargetAmount)) from (select * from {} where {} {}) grouped",
            INST2->source(), group_, locking ? sql("order by ItemID, CustID, DateID for update") : Sql{});
        return {oldQty, oldAmount, newQty, newAmount};
    }

    void readTotals()
    {
        const GroupTotals totals = addUp(false);
        w.oldQty = totals.oldQty;
        w.oldAmount = totals.oldAmount;
        w.newQty = totals.newQty;
        w.newAmount = totals.newAmount;
    }

    void saveRow()
    {
        rows_.loadRow();
        const bool saved = attempt([this] {
            db::execute("update {} set NewQty = {}, NewTargetAmount = {}, Changed = 1 where {}", INST2->source(),
                        w.rowQty, w.rowAmount, thisRow());
        });
        if (saved)
            rows_.refresh();
        else
            rereadKeepingEntries();
    }

    /// The list and totals show what is stored, and the entries keep what the user typed there, unsaved.
    void rereadKeepingEntries()
    {
        const Decimal typedQty = w.rowQty.get();
        const Decimal typedAmount = w.rowAmount.get();
        rows_.refresh();
        w.rowQty = typedQty;
        w.rowAmount = typedAmount;
    }

    /// The group is added up again under lock, so that what is applied is what was found to balance, whatever
    /// another user has saved in it since this window last read it.
    Level apply()
    {
        GroupTotals found;
        const auto balanced = [&] { return found.qtyBalances() && found.amountBalances(); };
        const bool ran = attempt([&] {
            db::transaction([&] {
                found = addUp(true);
                if (balanced())
                    db::execute("update {} set Qty = coalesce(nullif(NewQty, 0), Qty), "
                                "TargetAmount = coalesce(nullif(NewTargetAmount, 0), TargetAmount), "
                                "NewQty = 0, NewTargetAmount = 0, Changed = 0 where Changed = 1 and {}",
                                INST2->source(), group_);
            });
        });
        if (!ran || balanced()) {
            // Completed, so that the window of the rows reads them again and shows what was applied.
            close(ran ? ResponseCompleted : ResponseCancelled);
            return LevelOk;
        }
        rereadKeepingEntries();
        if (!found.qtyBalances())
            return refuse(w.NEWQTY, "Total old qty is not equals with total new qty");
        return refuse(w.NEWAMT, "Total old amount is not equals with total new amount");
    }

    Sql group_;
    SqlList& rows_ = rows(w.LIST, INST2);
};

} // namespace

void FSALESTARGETDETAILCUST()
{
    Redistribution{{.name = "fSalesTargetDetailCust",
                    .title = "Edit Sales Target Detail by Customer",
                    .common = INST2->CustID,
                    .kind = "Item",
                    .id = {INST2->ItemID, "Item ID", "s30"},
                    .description = {INI26->Description, "Description", "s250"}}}
        .run();
}

void FSALESTARGETDETAILITEM()
{
    Redistribution{{.name = "fSalesTargetDetailItem",
                    .title = "Edit Sales Target Detail by Item",
                    .common = INST2->ItemID,
                    .kind = "Customer",
                    .id = {INST2->CustID, "CustID", "s10"},
                    .description = {ARC7->CustName, "Customer Name", "s200"}}}
        .run();
}

} // namespace stkbas
