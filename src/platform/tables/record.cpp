/*
 * Moves one table row between the database and a buffer of fields, building its SQL from the
 * table's declaration. Fields, declared columns, select lists and RecordValues share one order, so
 * a single position indexes them all. Rows enter the buffer through load, which also sets asRead_,
 * the snapshot that a later update or remove compares with the stored row. Those two lock, compare
 * and write inside one transaction, so the check still holds when the write runs. Refusals that a
 * user can understand become WriteRefused, and other database errors pass through.
 */
#include "platform/tables/record.h"

#include "platform/db/database.h"
#include "platform/values/text.h"

#include <fmt/format.h>

#include <algorithm>

namespace stkbas {
namespace {

// SQLSTATE codes as PostgreSQL reports them. The handler in write picks its message by them.
constexpr std::string_view NotNullViolation = "23502";
constexpr std::string_view ForeignKeyViolation = "23503";
constexpr std::string_view UniqueViolation = "23505";
constexpr std::string_view CheckViolation = "23514";
constexpr std::string_view NumericOutOfRange = "22003";

// Compares without regard to case. A name that no table bears gives null: nounOf then says
// "record", and objection skips its look at the parent table.
const TableInfo* tableNamed(std::string_view sqlName)
{
    const auto tables = declaredTables();
    const auto found =
        std::ranges::find_if(tables, [&](const TableInfo* table) { return lower(table->sqlName) == lower(sqlName); });
    return found == tables.end() ? nullptr : *found;
}

std::string nounOf(std::string_view sqlName)
{
    const TableInfo* table = tableNamed(sqlName);
    return table ? table->noun : "record";
}

// Searches for the first opening but the last closing, so a value may itself hold the closing
// mark: "Key (UnitID)=(K(1)) already exists." with ")=(" and ")" gives "K(1)". The last test
// covers a closing mark that occurs only before or inside the opening one.
std::string enclosedBy(std::string_view text, std::string_view opening, std::string_view closing)
{
    const std::size_t start = text.find(opening);
    const std::size_t end = text.rfind(closing);
    if (start == text.npos || end == text.npos || end < start + opening.size())
        return {};
    return std::string{text.substr(start + opening.size(), end - start - opening.size())};
}

// An empty key means that nothing was entered, so the message asks for a value instead of quoting
// a blank one.
std::string missingRow(std::string_view sqlName, std::string_view key)
{
    return key.empty() ? fmt::format("The {} is required.", nounOf(sqlName))
                       : fmt::format("The {} \"{}\" does not exist.", nounOf(sqlName), key);
}

// An empty field becomes null only where the column takes null; elsewhere its own empty value is
// written.
Sql stored(const Field& field)
{
    return field.empty() && field.column()->nullable ? sql("null") : Sql{field.value()};
}

// The bare name, because PostgreSQL takes no table alias in an insert's column list or on the left
// of a "set".
Sql nameOf(const Field& field)
{
    return Sql::trusted(field.column()->name);
}

} // namespace

Record::Record(const TableInfo& table) : table_{table} {}
Record::~Record() = default;

// Pairs the next field with the column at the same position: the third one adopted gets
// columns[2]. Fields must therefore be adopted in the order of the declared columns and be no more
// than those. The record keeps the field's address, so the field must stay where it is for as long
// as the record is used.
const ColumnInfo& Record::adopt(Field& field)
{
    const ColumnInfo& info = table_.columns[fields_.size()];
    fields_.push_back(&field);
    // Grows with fields_, so that the snapshot has a value of the right kind for each field before
    // anything is read.
    asRead_.push_back(Value{}.to(info.type.kind));
    return info;
}

// table_.key holds positions, so the parts come in the key's order, which may differ from that of
// the columns.
std::vector<Field*> Record::keyFields() const
{
    std::vector<Field*> key;
    for (const std::size_t at : table_.key)
        key.push_back(fields_[at]);
    return key;
}

// The snapshot is taken again as well, so a cleared buffer does not count as changed.
void Record::clear()
{
    for (Field* field : fields_)
        field->clear();
    asRead_ = values();
}

RecordValues Record::values() const
{
    RecordValues all;
    for (const Field* field : fields_)
        all.push_back(field->value());
    return all;
}

// Leaves asRead_ alone: an update afterwards still compares with the row last read. Too few values
// throw std::out_of_range.
void Record::restore(const RecordValues& values)
{
    for (std::size_t at = 0; at < fields_.size(); ++at)
        fields_[at]->set(values.at(at));
}

bool Record::fetchKey(const std::vector<Value>& key)
{
    return fetchWhere(hasKey(key));
}

// Uses the key that the buffer holds now, not the one in asRead_, so an edited key reads a
// different row.
bool Record::refetch()
{
    return fetchKey(keyOf(values()));
}

bool Record::fetchWhere(const Sql& condition)
{
    std::vector<Sql> order;
    // Ordering by the key settles which row is first when several meet the condition.
    for (const Field* field : keyFields())
        order.push_back(column(*field));
    const db::Rows found = db::execute("select {} from {} where {} order by {} limit 1", columns(), source(), condition,
                                       Sql::join(order, ", "));
    if (found.size() > 0)
        load(found, 0);
    else
        clear();
    return found.size() > 0;
}

void Record::insert()
{
    std::vector<Sql> names;
    std::vector<Sql> given;
    for (const Field* field : fields_) {
        const ColumnInfo::Source source = field->column()->source;
        // PostgreSQL accepts nothing but "default" for a generated column. An identity column gets
        // it only while its field is empty, so a number that was entered is kept.
        const bool serverFills = source == ColumnInfo::Computed || (source == ColumnInfo::Identity && field->empty());
        names.push_back(nameOf(*field));
        given.push_back(serverFills ? sql("default") : stored(*field));
    }
    // "returning" brings back the row as stored, with the numbers and computed values that the
    // server filled in.
    load(write(sql("insert into {} ({}) values ({}) returning {}", source(), Sql::join(names, ", "),
                   Sql::join(given, ", "), columns()),
               values(), "added"),
         0);
}

void Record::update(const RecordValues& asRead)
{
    std::vector<Sql> changes;
    for (std::size_t at = 0; at < fields_.size(); ++at) {
        const Field& field = *fields_[at];
        // Only changed fields are written. The server refuses a value for a computed column, so a
        // difference there is passed over.
        if (field.value() != asRead[at] && field.column()->source != ColumnInfo::Computed)
            changes.push_back(sql("{} = {}", nameOf(field), stored(field)));
    }
    // The lock lasts until the transaction ends, so nobody can alter the row between the
    // comparison and the update.
    db::transaction([&] {
        lockUnchanged(asRead, "changed");
        // Without changes the row is still checked, but an empty "set" would not be valid SQL. The
        // condition uses the key as read: changing key A to B sets B where the key is A. The verb
        // is "renamed" because other rows' references stand in the way of an update only when it
        // changes the key they refer to.
        if (!changes.empty())
            load(write(sql("update {} set {} where {} returning {}", source(), Sql::join(changes, ", "),
                           hasKey(keyOf(asRead)), columns()),
                       asRead, "renamed"),
                 0);
    });
}

// The buffer is not cleared, so it still holds the deleted row's values afterwards.
void Record::remove(const RecordValues& asRead)
{
    db::transaction([&] {
        lockUnchanged(asRead, "deleted");
        write(sql("delete from {} where {}", source(), hasKey(keyOf(asRead))), asRead, "deleted");
    });
}

// Throws unless the stored row still equals `asRead` in every field, including those that the
// caller does not change. "for no key update" holds off other updates and deletes, yet lets others
// insert rows that refer to this one.
void Record::lockUnchanged(const RecordValues& asRead, std::string_view verb) const
{
    db::Rows current =
        db::execute("select {} from {} where {} for no key update", columns(), source(), hasKey(keyOf(asRead)));
    if (current.size() == 0) {
        // Row security keeps a lock from a row that the login may not change. Deleting it needs no lock.
        current = db::execute("select {} from {} where {}", columns(), source(), hasKey(keyOf(asRead)));
        // The row can be read but not locked, so the right is lacking. Only a delete that the
        // server allows goes on.
        if (current.size() > 0 && !(verb == "deleted" && mayDelete()))
            throw WriteRefused{withoutTheRight(asRead, verb)};
    }
    if (current.size() == 0)
        throw WriteRefused{fmt::format("{} was deleted by another user.\nNothing was written.", describe(asRead))};
    for (std::size_t at = 0; at < fields_.size(); ++at) {
        const Value now = current.value(0, static_cast<int>(at));
        // The snapshot's values came through the fields, while these come straight from the
        // server, so text is clipped before the two are compared.
        if ((now.kind() == Kind::Text ? Value{clipped(now.text())} : now) != asRead[at])
            throw WriteRefused{fmt::format("{} was changed by another user.\nNothing was written. "
                                           "Open it again to see what it holds now.",
                                           describe(asRead))};
    }
}

// `row` serves only to name the row in messages. For an update or a delete it is the row as read,
// whose key the user knows.
db::Rows Record::write(const Sql& statement, const RecordValues& row, std::string_view verb) const
{
    try {
        db::Rows written = db::connection().run(statement);
        // Row security hides a row from a delete that the login may not make. One deleted without a lock (see
        // lockUnchanged) may have gone meanwhile, or come again.
        if (written.affected() == 0 && verb == "deleted") {
            // Three causes are told apart in turn: the row is gone, the login lacks the right, or
            // the row is there again and was missed by the delete.
            if (!db::exists("select from {} where {}", source(), hasKey(keyOf(row))))
                throw WriteRefused{fmt::format("{} was deleted by another user.\nNothing was written.", describe(row))};
            if (!mayDelete())
                throw WriteRefused{withoutTheRight(row, verb)};
            throw WriteRefused{fmt::format("{} was changed by another user.\nNothing was written.", describe(row))};
        }
        if (written.affected() == 0)
            throw WriteRefused{fmt::format("{} could not be written.", describe(row))};
        return written;
    } catch (const db::Error& error) {
        const auto [parent, key] = violated(error);
        if (error.state == UniqueViolation)
            throw WriteRefused{fmt::format("The {} \"{}\" already exists.", nounOf(error.table), key)};
        // Row security's refusal, not a privilege that the installation lacks.
        if (error.lacksRight())
            throw WriteRefused{withoutTheRight(row, verb)};
        // A foreign key fails in two ways: the parent is missing, or the row is still referred to.
        // A parent's name marks the first, so this test must come before the general one below.
        if (!parent.empty())
            throw WriteRefused{missingRow(parent, key)};
        if (error.state == ForeignKeyViolation)
            throw WriteRefused{
                // The server names the referring table here, so the noun is that of the row in the
                // way, as in: The unit "KG" cannot be deleted: at least one item uses it.
                fmt::format("{} cannot be {}: at least one {} uses it.", describe(row), verb, nounOf(error.table))};
        // Describes the buffer's values, since they hold what was refused. The field found goes
        // along so that a form can point to it.
        if (error.state == CheckViolation || error.state == NotNullViolation)
            throw WriteRefused{fmt::format("{} has a value that is missing or not allowed.", describe(values())),
                               refusedField(error), error.what()};
        // Each figure fitted its own column when it was entered, but what the database works out from several of
        // them, such as a quantity times a cost, may not fit the column that stores it.
        if (error.state == NumericOutOfRange)
            throw WriteRefused{fmt::format("{} cannot be written: a figure worked out from its figures would be too "
                                           "large to be stored.\nNothing was written. Enter smaller figures.",
                                           describe(row))};
        throw;
    }
}

// Names are compared in lower case, to which PostgreSQL folds unquoted ones. For a table INUnit
// and a column Factor the check is "inunit_factor_check". A check under another name matches no
// field and gives null.
const Field* Record::refusedField(const db::Error& error) const
{
    const std::string table = lower(table_.sqlName);
    for (const Field* field : fields_) {
        const std::string name = lower(field->column()->name);
        // The server names a check written on a column's own line after the table and the column.
        if (name == error.column || error.constraint == fmt::format("{}_{}_check", table, name))
            return field;
    }
    return nullptr;
}

std::string Record::objection(const Field& field) const
{
    const ColumnInfo& info = *field.column();
    if (field.empty() && info.nullable)
        return {};
    if (const TableInfo* parent = tableNamed(info.references)) {
        // Looks the value up in the first column of the parent's key.
        if (!db::exists("select from {} where {} = {}", Sql::trusted(parent->sqlName),
                        Sql::trusted(parent->columns[parent->key.front()].name), field))
            return missingRow(info.references, field.empty() ? "" : field.value().text());
    }
    // The buffer becomes a one-row table with the real column names, so a check that also mentions
    // other columns can be tried before anything is stored. A check that comes out null raises no
    // objection, just as the server would let it pass.
    if (!info.check.empty()) {
        std::vector<Sql> row;
        for (const Field* each : fields_)
            row.push_back(sql("{} as {}", each->value(), nameOf(*each)));
        if (db::exists("select from (select {}) candidate where not ({})", Sql::join(row, ", "),
                       Sql::trusted(info.check)))
            return fmt::format("The value {} is not allowed here.", field.value());
    }
    return {};
}

Sql Record::source() const
{
    return Sql::trusted(fmt::format("{} as {}", table_.sqlName, table_.prefix));
}

// Keeps the order of fields_, on which load and lockUnchanged rely to find values by position.
Sql Record::columns() const
{
    std::vector<Sql> all;
    for (const Field* field : fields_)
        all.push_back(column(*field));
    return Sql::join(all, ", ");
}

// `firstColumn` is where this record's columns begin in a wider select: 3 when three others
// precede them.
void Record::load(const db::Rows& rows, int row, int firstColumn)
{
    for (Field* field : fields_)
        field->set(rows.text(row, firstColumn++));
    asRead_ = values();
}

std::vector<Value> Record::keyOf(const RecordValues& values) const
{
    std::vector<Value> key;
    for (const std::size_t at : table_.key)
        key.push_back(values[at]);
    return key;
}

Sql Record::hasKey(const std::vector<Value>& key) const
{
    // A wrong number of parts is a caller's mistake, not bad data, hence a logic_error.
    if (key.size() != table_.key.size())
        throw std::logic_error{fmt::format("The key of {} has {} parts.", table_.label, table_.key.size())};
    std::vector<Sql> parts;
    for (std::size_t at = 0; at < key.size(); ++at)
        parts.push_back(equals(*fields_[table_.key[at]], key[at]));
    return Sql::join(parts, " and ");
}

std::string Record::describe(const RecordValues& values) const
{
    return fmt::format("The {} \"{}\"", table_.noun, keyText(values));
}

std::pair<std::string, std::string> Record::violated(const db::Error& error) const
{
    // The server's detail is the better source when it gives the key. A row still in use yields a
    // key but no parent, which is how write tells the two foreign key failures apart.
    if (const std::string key = enclosedBy(error.detail, ")=(", ")"); !key.empty() || error.constraint.empty())
        return {enclosedBy(error.detail, "not present in table \"", "\""), key};
    // Row security keeps the server from telling the values ("Key is not present in table ..."), so they are the
    // ones written, found by the constraint's name as the server gives it: a change's new values, not those it read.
    // The transaction has failed, so nothing can be asked.
    const RecordValues written = values();
    // PostgreSQL's message begins "insert or update" when the parent is missing, and "update or
    // delete" when the row is still referred to.
    const bool missingParent = std::string_view{error.what()}.starts_with("insert or update");
    for (std::size_t at = 0; at < fields_.size(); ++at) {
        const ColumnInfo& column = *fields_[at]->column();
        const std::string named = lower(fmt::format("{}_{}_", error.table, column.name));
        if (missingParent && error.constraint == named + "fkey")
            return {std::string{column.references}, written[at].text()};
        if (!missingParent && error.constraint == named + "key")
            return {"", written[at].text()};
    }
    // A primary key's constraint, by default the table's name and "_pkey", matches no single
    // column, so the whole key is given.
    return {"", missingParent ? "" : keyText(written)};
}

/// Whether the server lets the login delete rows of the table, under the rights of a window that deletes them.
bool Record::mayDelete() const
{
    return db::scalar<bool>("select MayWrite({}, 'd')", lower(table_.sqlName));
}

std::string Record::withoutTheRight(const RecordValues& values, std::string_view verb) const
{
    return fmt::format("{} cannot be {}: you do not have the right to.\nA supervisor can grant it.", describe(values),
                       verb);
}

// A key of A and 7 reads "A, 7".
std::string Record::keyText(const RecordValues& values) const
{
    return fmt::format("{}", fmt::join(keyOf(values), ", "));
}

} // namespace stkbas
