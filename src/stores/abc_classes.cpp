/*
 * Maintains the ABC classes: the list shows the rows of INA and opens FTINABCCLASS, which edits
 * the row in that same buffer.
 */
#include "resources/windows/stores/abc_classes.h"

#include "stkbas/stores.h"

namespace stkbas {

void TINABCCLASS()
{
    ListProcedure<AbcClassList> list{"TINABCClass"};
    auto& w = list.window();
    // A missing right disables its update button, but takes Print off the window.
    list.rights({{"Insert", disables(w.INSERT)},
                 {"Change", disables(w.CHANGE)},
                 {"Delete", disables(w.DELETE)},
                 {"Print", hides(w.PRINT)}});
    list.rows(w.LIST, INA)
        .editedBy(FTINABCCLASS)
        .sortChoices({{"ID", INA->ClassID}, {"Discription", INA->Description}})
        .savesLayout();
    list.prints(w.PRINT, "5010049", "Master ABC Class");
    list.run();
}

void FTINABCCLASS()
{
    FormProcedure<AbcClassForm>{"fTINABCClass", INA}.run();
}

} // namespace stkbas
