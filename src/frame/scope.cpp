/*
 * Builds SQL conditions from the limits held in GLO. Nothing here queries the database itself: the
 * subqueries run as part of the statement that a condition is put into.
 */
#include "frame/scope.h"

#include "platform/tables/globals.h"

namespace stkbas {

Sql inUserRanges(const Field& site, const Field& entity)
{
    return between(site, GLO->SiteID1, GLO->SiteID2) && between(entity, GLO->Entity1, GLO->Entity2);
}

Sql linkedToLogin(const Field& site, const Field& entity)
{
    return sql("{} in (select SiteID from LoginSites where LoginID = {})", column(site), GLO->CurrentLogin) &&
           entityLinkedToLogin(entity);
}

Sql entityLinkedToLogin(const Field& entity)
{
    return sql("{} in (select EntityID from LoginEntities where LoginID = {})", column(entity), GLO->CurrentLogin);
}

Sql ISUSERVALIDENTITY(const Field& entity, const std::string& kind)
{
    return sql("IsUserValidEntity({}, {}) = 1", column(entity), kind);
}

Sql userLimited(int setting, const Sql& ofLoginsEntities)
{
    if (setting == 0)
        return {};
    return setting == 1 ? ofLoginsEntities : sql("false");
}

Sql glGroupOfLogin(const Field& glGroup)
{
    // One linked entity among the group's detail rows is enough to admit the group.
    return sql("{} in (select ID from INGLGroupDtl join LoginEntities using (EntityID) where LoginID = {})",
               column(glGroup), GLO->CurrentLogin);
}

Sql inItemGroupRange(const Field& itemGroup)
{
    // The column is left bare, so that the planner can use its statistics.
    const Sql grouped = between(itemGroup, GLO->Range1, GLO->Range2);
    // A null meets no range by itself, so it is let in separately when the range takes in 0: 0 to
    // 5 admits items without a group, 1 to 5 does not.
    return GLO->Range1 <= 0 && GLO->Range2 >= 0 ? sql("({} or {} is null)", grouped, column(itemGroup)) : grouped;
}

} // namespace stkbas
