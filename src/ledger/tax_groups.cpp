/*
 * Shows tax groups above the tax types they contain, and edits groups and details in separate
 * forms. The lower list follows the selected group, and a new detail takes its group from the
 * current INT3 record. A second, flat list of details opens the same detail form, so it too has to
 * supply INT3.
 */
#include "resources/windows/ledger/tax_groups.h"

#include "stkbas/ledger.h"

namespace stkbas {

void TINTAXGROUP()
{
    ListProcedure<TaxGroupList> list{"TINTaxGroup"};
    auto& w = list.window();
    list.rights({{"Print", hides(w.PRINT)},
                 {"Insert", disables(w.INSERT)},
                 {"Change", disables(w.CHANGE)},
                 {"Delete", disables(w.DELETE)},
                 {"Insert_Dtl", disables(w.DETAILS.INSERT)},
                 {"Change_Dtl", disables(w.DETAILS.CHANGE)},
                 {"Delete_Dtl", disables(w.DETAILS.DELETE)}});
    // Inserting a detail needs a selected group, since the new row takes its ID from there.
    auto& groups = list.rows(w.LIST, INT3)
                       .editedBy(FTINTAXGROUP)
                       .rowNeededBy(w.DETAILS.INSERT)
                       .sortChoices({{"ID", INT3->ID}, {"Description", INT3->Description}});
    list.rows(w.LIST_2, INTX)
        .join(QWT2, {INTX->TypeID})
        .follows(groups, {{INTX->ID, INT3->ID}})
        .orderBy({INTX->TypeID})
        .editedBy(FTINTAXDETAIL, w.DETAILS);
    list.prints(w.PRINT, "5010047", "Master Tax Group");
    list.run();
}

void FTINTAXGROUP()
{
    FormProcedure<TaxGroupForm>{"fTINTaxGroup", INT3}.run();
}

void FTINTAXDETAIL()
{
    FormProcedure<TaxDetailForm> form{"fTINTaxDetail", INTX};
    auto& w = form.window();
    form.primes([] { INTX->ID = INT3->ID; });
    // The text of the objection is not used here; a group that draws one simply keeps the cursor
    // on the entry.
    form.afterAccepted(w.INTX_ID,
                       [](Input& group) { return INTX->objection(INTX->ID).empty() ? LevelOk : stayOn(group); });
    // The type is checked again on OK, not only when its entry is left.
    form.lookup(w.INTX_TYPEID, w.TYPE_LOOKUP, QWT2->TypeID, TQWTAXTYPE)
        .describes(w.typeName, QWT2->Description)
        .alsoOnOk();
    // Runs only when the type changes, so a rate typed afterwards stands, while choosing another
    // type replaces it. The default comes from QWT2, the record that the lookup above describes.
    form.onChange(w.INTX_TYPEID, [] { INTX->Rate = QWT2->DefaultRate; });
    form.run();
}

void TINTAXDETAIL()
{
    ListProcedure<TaxDetailList> list{"TINTaxDetail"};
    auto& w = list.window();
    list.rights({{"Insert", disables(w.INSERT)}, {"Change", disables(w.CHANGE)}, {"Delete", disables(w.DELETE)}});
    // The group is joined so that a new detail starts in that of the selected row.
    list.rows(w.LIST, INTX)
        .join(INT3, {INTX->ID})
        .editedBy(FTINTAXDETAIL)
        .sortChoices({{"ID", INTX->ID}, {"Type ID", INTX->TypeID}, {"Rate", INTX->Rate}})
        .savesLayout();
    list.run();
}

} // namespace stkbas
