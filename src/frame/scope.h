#pragma once

#include "platform/tables/field.h"

/// The conditions that limit rows to what the signed-on user may see. Each takes the fields, of the statement's
/// tables, that hold a row's site and entity.
namespace stkbas {

/// Within GLO->SiteID1 to SiteID2 and GLO->Entity1 to Entity2.
Sql inUserRanges(const Field& site, const Field& entity);
/// Linked to the login in LoginSites and LoginEntities, which is what IN_CheckSiteEntity tests.
Sql linkedToLogin(const Field& site, const Field& entity);
Sql entityLinkedToLogin(const Field& entity);
/// An entity that the login may use for a kind of record, such as "Warehouse".
Sql ISUSERVALIDENTITY(const Field& entity, const std::string& kind);

/// The limit that a setting "KTV_..._UserLimited" sets: 0 admits every row, 1 those that meet `ofLoginsEntities`,
/// and any other value none.
Sql userLimited(int setting, const Sql& ofLoginsEntities);
/// An inventory G/L group that has accounts for one of the login's entities.
Sql glGroupOfLogin(const Field& glGroup);
/// Within GLO->Range1 to Range2. An item without a group counts as group 0.
Sql inItemGroupRange(const Field& itemGroup);

} // namespace stkbas
