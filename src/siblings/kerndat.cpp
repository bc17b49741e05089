/*
 * Shows the entities in QWE that entityLinkedToLogin lets through, ordered by entity ID or by
 * description, for one to be chosen.
 */
#include "stkbas/siblings/kerndat.h"

#include "frame/scope.h"
#include "resources/windows/siblings/kerndat.h"

namespace stkbas {

void TLOGINENTITIES1()
{
    ListProcedure<LoginEntitySelector> list{"TLoginEntities1"};
    list.rows(list.window().LIST, QWE)
        .where(entityLinkedToLogin(QWE->EntityID))
        .sortChoices({{"Entity ID", QWE->EntityID}, {"Description", QWE->Description}});
    list.run();
}

} // namespace stkbas
