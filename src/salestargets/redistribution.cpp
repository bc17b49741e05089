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
        beforeAccepted(w.APPLY, {this, &Redistribution::refuseUnequalTotals});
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

    void readTotals()
    {
        std::tie(w.oldQty, w.oldAmount, w.newQty, w.newAmount) = db::row<Decimal, Decimal, Decimal, Decimal>(
            "select sum(Qty), sum(TargetAmount), sum(coalesce(nullif(NewQty, 0), Qty)), "
            "sum(coalesce(nullif(NewTargetAmount, 0), TargetAmount)) from {} where {}",
            INST2->source(), group_);
    }

    void saveRow()
    {
        rows_.loadRow();
        std::ignore = attempt([this] {
            db::execute("update {} set NewQty = {}, NewTargetAmount = {}, Changed = 1 where {}", INST2->source(),
                        w.rowQty, w.rowAmount, thisRow());
        });
        rows_.refresh();
    }

    Level refuseUnequalTotals()
    {
        if (w.oldQty.get() != w.newQty.get())
            return refuse(w.NEWQTY, "Total old qty is not equals with total new qty");
        if (w.oldAmount.get() != w.newAmount.get())
            return refuse(w.NEWAMT, "Total old amount is not equals with total new amount");
        return LevelOk;
    }

    void apply()
    {
        const bool applied = attempt([this] {
            db::execute("update {} set Qty = coalesce(nullif(NewQty, 0), Qty), "
                        "TargetAmount = coalesce(nullif(NewTargetAmount, 0), TargetAmount), "
                        "NewQty = 0, NewTargetAmount = 0, Changed = 0 where Changed = 1 and {}",
                        INST2->source(), group_);
        });
        close(applied ? ResponseCompleted : ResponseCancelled);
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
