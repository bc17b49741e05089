/*
 * Maintains the units in INU and lets one be picked. The list and its form share the INU buffer,
 * so the form edits the row the list has made current.
 */
#include "resources/windows/stores/units.h"

#include "frame/rules.h"
#include "stkbas/stores.h"

namespace stkbas {

void TINUNIT()
{
    ListProcedure<UnitList> list{"TINUnit"};
    auto& w = list.window();
    list.rights({{"Insert", disables(w.INSERT)},
                 {"Change", disables(w.CHANGE)},
                 {"Delete", disables(w.DELETE)},
                 {"Print", hides(w.PRINT)}});
    list.rows(w.LIST, INU)
        .editedBy(FTINUNIT)
        .sortChoices({{"ID", INU->UnitID}, {"Description", INU->Description}})
        .savesLayout();
    list.prints(w.PRINT, "5010045", "Master Unit");
    list.run();
}

void FTINUNIT()
{
    FormProcedure<UnitForm> form{"fTINUnit", INU};
    form.afterAccepted(form.window().INU_UNITID, refusePunctuation("Warning: Unit ID"));
    form.run();
}

void SELECTINUNIT()
{
    // Needs neither rights, conditions nor sort choices, so it is built and run in one go.
    PlainListProcedure<UnitSelector>{"SelectINUnit", INU}.run();
}

} // namespace stkbas
