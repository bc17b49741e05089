/*
 * Lists the entities and opens a form to edit one; list and form share the QWE buffer, so the form
 * works on the entity that the list has current.
 */
#include "resources/windows/ledger/entities.h"

#include "stkbas/ledger.h"

namespace stkbas {

void TQWENTITY()
{
    ListProcedure<EntityList> list{"TQWEntity"};
    auto& w = list.window();
    list.rights({{"Insert", disables(w.INSERT)}, {"Change", disables(w.CHANGE)}, {"Delete", disables(w.DELETE)}});
    list.rows(w.LIST, QWE)
        .editedBy(FTQWENTITY)
        .sortChoices({{"ID", QWE->EntityID}, {"Description", QWE->Description}, {"Tex ID", QWE->TaxID}})
        .savesLayout();
    list.run();
}

void FTQWENTITY()
{
    FormProcedure<EntityForm>{"fTQWEntity", QWE}.run();
}

} // namespace stkbas
