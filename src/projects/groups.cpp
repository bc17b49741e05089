/*
 * Lists the project groups and edits one of them in a form, which the list starts through
 * editedBy; both work on the QWP3 buffer.
 */
#include "resources/windows/projects/groups.h"

#include "frame/sort_choices.h"
#include "stkbas/projects.h"

namespace stkbas {

void TQWPROJECTGROUP()
{
    ListProcedure<ProjectGroupList> list{"TQWProjectgroup"};
    auto& w = list.window();
    // The rights go by a name of their own, which differs from the window's in its capital G.
    list.rights("TQWProjectGroup", {{"Insert", disables(w.INSERT)},
                                    {"Change", disables(w.CHANGE)},
                                    {"Delete", disables(w.DELETE)},
                                    {"Print", hides(w.PRINT)}});
    list.rows(w.LIST, QWP3).editedBy(FPROJECTGROUP).sortChoices(everyColumnOf(w.LIST));
    list.prints(w.PRINT, "5010015", "Master Project Group");
    list.run();
}

void FPROJECTGROUP()
{
    FormProcedure<ProjectGroupForm>{"fProjectGroup", QWP3}.run();
}

} // namespace stkbas
