/*
 * Builds the select statement behind a list and puts its rows back into the record buffers. The
 * primary table, each join and each computed field append to two parallel vectors, so a field's
 * index is also its column in the result. Sorting and loading both rely on that index. Joins and
 * computed fields must therefore be declared before the statement is built, and not added between
 * reading rows and loading them.
 */
#include "platform/classes/view.h"

#include <algorithm>

namespace stkbas {
namespace {

// Gives the value that takes the place of null in a sort key. It has to be of the column's own
// kind, since coalesce needs matching types; '-infinity' is PostgreSQL's value before all other
// dates and timestamps.
Sql lowest(Kind kind)
{
    switch (kind) {
    case Kind::Text: return sql("''");
    case Kind::Integer:
    case Kind::Decimal: return sql("0");
    case Kind::Time: return sql("'00:00'");
    case Kind::Date:
    case Kind::Timestamp: break;
    }
    return sql("'-infinity'");
}

} // namespace

View::View(Record& primary) : primary_{primary}, from_{primary.source()}
{
    add(primary);
}

void View::add(const Record& table)
{
    for (Field* field : table.fields()) {
        fields_.push_back(field);
        expressions_.push_back(column(*field));
    }
}

void View::join(Record& table, const Sql& on)
{
    from_ += sql(" left join {} on {}", table.source(), on);
    // The values are copied now, because unload() puts back what the buffer held at the time of
    // the join.
    joined_.push_back({&table, table.values()});
    add(table);
}

void View::join(Record& table, const FieldRefs& key)
{
    const std::vector<Field*> parts = table.keyFields();
    if (parts.size() != key.size())
        throw std::logic_error{fmt::format("The key of {} has {} parts.", table.table().label, parts.size())};
    Sql on;
    // Parts are paired by position, so the caller's fields must follow the order of keyFields();
    // only their number is checked.
    for (std::size_t at = 0; at < key.size(); ++at)
        on = on && sql("{} = {}", column(*parts[at]), column(key[at]));
    join(table, on);
}

void View::compute(Field& field, const Sql& expression)
{
    fields_.push_back(&field);
    // The parentheses keep the expression whole.
    expressions_.push_back(sql("({})", expression));
}

Sql View::filter() const
{
    Sql all;
    for (const auto& condition : filters_)
        all = all && condition();
    return all;
}

// The filters are not applied here: the caller passes the condition, and an empty one becomes
// "true" so that the where clause stays valid.
Sql View::select(const std::vector<Sql>& more, const Sql& condition) const
{
    std::vector<Sql> selected = expressions_;
    selected.insert(selected.end(), more.begin(), more.end());
    return sql("select {} from {} where {}", Sql::join(selected, ", "), from_,
               condition.empty() ? sql("true") : condition);
}

std::optional<int> View::position(const Field& field) const
{
    // Fields are compared by address, so an equal field of another record object is not found.
    const auto found = std::ranges::find(fields_, &field);
    return found == fields_.end() ? std::nullopt : std::optional{static_cast<int>(found - fields_.begin())};
}

Sql View::sortKey(const Field& field) const
{
    const auto at = position(field);
    if (!at)
        throw std::logic_error{"A list cannot be sorted by a field that it does not read."};
    Sql key = expressions_[static_cast<std::size_t>(*at)];
    // Left bare where it cannot be null, so that an index serves it.
    if (field.record() != &primary_ || field.column()->nullable)
        key = sql("coalesce({}, {})", key, lowest(field.type().kind));
    // upper() goes round the coalesce, so a nullable text sorts by upper(coalesce(column, '')).
    return field.type().kind == Kind::Text ? sql("upper({})", key) : key;
}

void View::load(const db::Rows& rows, int row) const
{
    loadPrimary(rows, row);
    // add() appends a table's fields side by side, so the position of the first is where its
    // columns begin: after a primary table of five fields, the first join starts at 5.
    for (const Joined& joined : joined_)
        joined.table->load(rows, row, *position(*joined.table->fields().front()));
    // A field without a record is a computed one; the others were filled with their tables above.
    for (int at = 0; at < width(); ++at) {
        if (Field& field = *fields_[static_cast<std::size_t>(at)]; !field.record())
            field.set(rows.value(row, at));
    }
}

void View::unload() const
{
    primary_.clear();
    for (const Joined& joined : joined_)
        joined.table->restore(joined.before);
    for (Field* field : fields_) {
        if (!field->record())
            field->clear();
    }
}

} // namespace stkbas
