/*
 * Keeps a field's value in the kind, length and places of its type, and builds SQL conditions on
 * its column. Every assignment goes through set(), which adjusts the value without reporting a
 * loss, so fits() has to be asked beforehand.
 */
#include "platform/tables/field.h"

#include "platform/tables/record.h"
#include "platform/values/text.h"

namespace stkbas {

Field::Field(FieldType type) : type_{type}, value_{Value{}.to(type.kind)} {}

// adopt() is given the field before its type and value exist, as the type comes from the column it
// returns.
Field::Field(Record& record)
    : record_{&record}, column_{&record.adopt(*this)}, type_{column_->type}, value_{Value{}.to(type_.kind)}
{}

Field::~Field() = default;

void Field::set(const Value& value)
{
    if (type_.kind == Kind::Text)
        value_ = clipped(type_.size > 0 ? left(value.text(), static_cast<std::size_t>(type_.size)) : value.text());
    else if (type_.kind == Kind::Decimal)
        value_ = value.decimal().rounded(type_.places);
    else
        value_ = value.to(type_.kind);
}

void Field::clear()
{
    set({});
}

bool Field::fits(const Value& value) const
{
    // For 32 bits the shift leaves 2147483647. The bound holds for both signs, so -2147483648 does
    // not fit.
    if (type_.kind == Kind::Integer)
        return value.decimal().abs() <= Decimal{INT64_MAX >> (64 - type_.size)};
    // Rounds first, as that can add a digit: with size 5 and 2 places, 999.996 becomes 1000.00,
    // whose 4 whole digits exceed 3.
    return type_.kind != Kind::Decimal || type_.size == 0 ||
           value.decimal().rounded(type_.places).wholeDigits() <= type_.size - type_.places;
}

bool operator==(const TextField& a, std::string_view b)
{
    return a.get() == b;
}

bool operator==(const TextField& a, const TextField& b)
{
    return a.value() == b.value();
}

std::strong_ordering operator<=>(const TextField& a, std::string_view b)
{
    return a.get() <=> b;
}

std::strong_ordering operator<=>(const TextField& a, const TextField& b)
{
    return a.get() <=> b.get();
}

Sql column(const Field& field)
{
    if (!field.record())
        throw std::logic_error{"A window's own value has no column."};
    return Sql::trusted(fmt::format("{}.{}", field.record()->table().prefix, field.column()->name));
}

Sql equals(const Field& field, const Value& value)
{
    const Sql same = sql("{} = {}", column(field), value.to(field.type().kind));
    // The parentheses keep the `or` together when the condition is joined to others.
    return value.empty() && field.column()->nullable ? sql("({} or {} is null)", same, column(field)) : same;
}

// Both ends are included, and null is not matched. Unlike in equals(), the values are not
// converted to the field's kind.
Sql between(const Field& field, const Value& low, const Value& high)
{
    return sql("{} between {} and {}", column(field), low, high);
}

} // namespace stkbas
