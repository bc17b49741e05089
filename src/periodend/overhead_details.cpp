/*
 * Lists and edits the items and transaction types attached to one overhead rule in the current
 * period. Both lists select by a RuleKey and both forms fill the same pair of fields in new rows,
 * so a row added from a list also appears in it. The rule is the one INS1 holds, which must
 * therefore be current before these windows open.
 */
#include "resources/windows/periodend/overhead_details.h"

#include "periodend/overhead.h"
#include "stkbas/codes.h"
#include "stkbas/items.h"

namespace stkbas {
namespace {

/// The fields by which a detail belongs to its rule.
struct RuleKey {
    Field& period;
    Field& id;
};

/// The first column names a row of `master`, which the second describes.
template <class D>
void listDetails(std::string name, const RuleKey& rule, Record& master, void (*form)())
{
    ListProcedure<D> list{std::move(name)};
    auto& w = list.window();
    // The order of the window's columns matters here: the first must be the field that joins to
    // the master, the last its description.
    const ListColumn& key = w.LIST.columns.front();
    const ListColumn& description = w.LIST.columns.back();
    list.rights({{"Insert", disables(w.INSERT)}, {"Change", disables(w.CHANGE)}, {"Delete", disables(w.DELETE)}});
    // The detail table is taken from the key's own field, so the key and the rows listed cannot
    // belong to different records.
    list.rows(w.LIST, *rule.id.record())
        .join(master, {*key.field})
        .where(equals(rule.period, GLO->CurrentPeriod) && equals(rule.id, INS1->OvhID))
        .editedBy(form)
        .sortChoices({{key.header, *key.field}, {description.header, *description.field}});
    list.run();
}

void addsToRule(FormFrame& form, const RuleKey& rule)
{
    // The key is copied into the handler because callers pass a temporary; the references inside
    // the copy still point at the record's fields.
    form.primes([rule] {
        rule.period.set(GLO->CurrentPeriod);
        rule.id.set(INS1->OvhID);
    });
}

} // namespace

void TINOvhAllocItems()
{
    listDetails<OverheadItemList>("TINOvhAllocItems", {INO->PeriodID, INO->OvhID}, INI26, fINOvhAllocItems);
}

void TINOvhAllocTypes()
{
    listDetails<OverheadTypeList>("TINOvhAllocTypes", {INO2->PeriodID, INO2->OvhID}, QWT, fINOvhAllocTypes);
}

void fINOvhAllocItems()
{
    FormProcedure<OverheadItemForm> form{"fINOvhAllocItems", INO};
    auto& w = form.window();
    form.setRequestTexts({.insert = "Adding a INOvhAllocItems Record", .change = "Changing a INOvhAllocItems Record"});
    addsToRule(form, {INO->PeriodID, INO->OvhID});
    form.lookup(w.INO_ITEMID, w.CALLLOOKUP, INI26->ItemID, TINITEM)
        .describes(w.description, INI26->Description)
        .alsoOnOk();
    form.checks({mustFill(w.INO_ITEMID)});
    form.run();
}

void fINOvhAllocTypes()
{
    FormProcedure<OverheadTypeForm> form{"fINOvhAllocTypes", INO2};
    auto& w = form.window();
    addsToRule(form, {INO2->PeriodID, INO2->OvhID});
    form.fills(w.LOC_TRTYPE, QWT->TrType, QWT->Description)
        .where(sql("QWT.Transcode = {} and QWT.Budget_ <> 1", TransCode::ProductionReceipt));
    form.checks({mustFill(w.LOC_TRTYPE)});
    form.run();
}

} // namespace stkbas
