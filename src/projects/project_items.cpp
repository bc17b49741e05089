/*
 * Lists the items of the project held in QWP2 and edits one of them in a form, so the parent
 * project must be loaded first.
 */
#include "resources/windows/projects/project_items.h"

#include "stkbas/items.h"
#include "stkbas/projects.h"

namespace stkbas {

void TQWPROJECTITEM()
{
    ListProcedure<ProjectItemList> list{"TQWProjectItem"};
    list.rows(list.window().LIST, QWP5)
        .join(INI26, {QWP5->ItemID})
        .where(equals(QWP5->ProjectID, QWP2->ProjectID))
        .editedBy(FQWPROJECTITEM);
    list.run();
}

void FQWPROJECTITEM()
{
    FormProcedure<ProjectItemForm> form{"fQWProjectItem", QWP5};
    auto& w = form.window();
    form.keepsTitle();
    // A new row takes the same project ID the list filters on, so it appears there.
    form.primes([] { QWP5->ProjectID = QWP2->ProjectID; });
    form.lookup(w.QWP5_ITEMID, w.CALLLOOKUP, INI26->ItemID, TINITEM)
        .describes(w.description, INI26->Description)
        .alsoOnOk()
        .onlyPicked();
    form.run();
}

} // namespace stkbas
