/*
 * Reads and writes settings as rows of QWConfig and remembered values as rows of PreservedValues,
 * and works out number pictures from them. Lookups go to the database on each call and fall back
 * to the caller's default when there is no row. Remembered values are filed under
 * GLO->CurrentLogin, so the login must be set first.
 */
#include "platform/tables/settings.h"

#include "platform/classes/ini.h"
#include "platform/db/database.h"
#include "platform/tables/globals.h"

namespace stkbas {
namespace {

Value firstOr(const db::Rows& rows, const Value& otherwise)
{
    return rows.size() > 0 ? rows.value(0, 0) : otherwise;
}

// A setting is found by key, scope and scope ID together. Global ones use "G" for both scope and
// ID, an entity's use "E" and the entity's ID.
Value configured(std::string_view key, const char* scope, const Value& scopeId, const Value& otherwise)
{
    return firstOr(db::execute("select Setting from QWConfig where Config = {} and Scope = {} and ScopeID = {}", key,
                               scope, scopeId),
                   otherwise);
}

} // namespace

Value GETCONFIG(std::string_view key, const Value& otherwise)
{
    return configured(key, "G", "G", otherwise);
}

Value GETENTCONFIG(std::string_view key, const Value& entity, const Value& otherwise)
{
    return configured(key, "E", entity, otherwise);
}

// Inserting or overwriting in one statement leaves no gap in which another session could add the
// same row.
void SETCONFIG(std::string_view key, const Value& value)
{
    db::execute("insert into QWConfig (Config, Scope, ScopeID, Setting) values ({}, 'G', 'G', {}) "
                "on conflict (Config, Scope, ScopeID) do update set Setting = excluded.Setting",
                key, value.text());
}

Value GETPRESERVED(std::string_view module, std::string_view entry, const Value& otherwise, std::string_view section)
{
    return firstOr(db::execute("select Value from PreservedValues "
                               "where LoginID = {} and Module = {} and Section = {} and Entry = {}",
                               GLO->CurrentLogin, module, section, entry),
                   otherwise);
}

void SETPRESERVED(std::string_view module, std::string_view entry, const Value& value, std::string_view section)
{
    db::execute("insert into PreservedValues (LoginID, Module, Section, Entry, Value) values ({}, {}, {}, {}, {}) "
                "on conflict (LoginID, Module, Section, Entry) do update set Value = excluded.Value",
                GLO->CurrentLogin, module, section, entry, value.text());
}

// A setting of 3 still gives two places: only 4 is treated differently.
Picture quantityPicture(const Picture& picture)
{
    return picture.withPlaces(IN_QtyFormat() == 4 ? 4 : 2);
}

Picture pricePicture(const Picture& picture)
{
    // Takes the shared value in GLO, so unlike quantityPicture it runs no query.
    return picture.withPlaces(GLO->PicturePrice == 4 ? 4 : 2);
}

Value preserved(std::string_view module, std::string_view file, std::string_view entry, const Value& otherwise)
{
    // The switch is read on each call, and only the source it selects is asked.
    return KTV_UserLimited() == 1 ? GETPRESERVED(module, entry, otherwise, "Preserved")
                                  : INICLASS{file}.fetch("Preserved", entry, otherwise);
}

} // namespace stkbas
