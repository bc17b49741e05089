#pragma once

#include "platform/db/sql.h"

namespace stkbas {

class Record;

struct FieldType {
    Kind kind;
    int size = 0; ///< characters of a text, bits of an integer, digits of a decimal; 0 sets no limit
    int places = 0;
};

struct ColumnInfo {
    enum Source { Given, Identity, Computed };

    const char* name;
    FieldType type;
    bool nullable;
    Source source;
    std::string_view references; ///< the table whose key this column alone names
    std::string_view check;
};

/// A variable that a control can show and a statement can bind: a field of a record buffer, or a window's own
/// value. It always holds its own kind; a text is cut to its length and a decimal is rounded to its places.
class Field {
public:
    Field(const Field&) = delete;

    const FieldType& type() const { return type_; }
    const Value& value() const { return value_; }
    operator const Value&() const { return value_; }
    bool empty() const { return value_.empty(); }

    void set(const Value& value);
    void clear();
    /// Whether a number has few enough digits for the field.
    bool fits(const Value& value) const;

    /// Both null for a window's own value.
    Record* record() const { return record_; }
    const ColumnInfo* column() const { return column_; }

protected:
    explicit Field(FieldType type);
    explicit Field(Record& record);
    ~Field();

private:
    Record* record_ = nullptr;
    const ColumnInfo* column_ = nullptr;
    FieldType type_;
    Value value_;
};

/// A field that reads and assigns as a T. Assigning one field to another copies the value.
template <class T, FieldType OwnType>
class FieldOf : public Field {
public:
    FieldOf() : Field{OwnType} {}
    explicit FieldOf(int size, int places = 0) : Field{FieldType{OwnType.kind, size, places}} {}
    explicit FieldOf(Record& record) : Field{record} {}

    T get() const { return value().template as<T>(); }
    operator T() const { return get(); }

    FieldOf& operator=(const T& other) { return assign(other); }
    FieldOf& operator=(const FieldOf& other) { return assign(other.value()); }

    // A coded column reads, assigns and compares as its enum.
    template <class Code>
    requires std::is_enum_v<Code> && std::integral<T> Code as()
    const { return static_cast<Code>(get()); }
    template <class Code>
    requires std::is_enum_v<Code> && std::integral<T> FieldOf& operator=(Code code) { return assign(code); }
    template <class Code>
    requires std::is_enum_v<Code> && std::integral<T>
    bool operator==(Code code) const { return as<Code>() == code; }

private:
    FieldOf& assign(const Value& other)
    {
        set(other);
        return *this;
    }
};

using TextField = FieldOf<std::string, FieldType{Kind::Text}>;
using IntegerField = FieldOf<std::int64_t, FieldType{Kind::Integer, 32}>;
using DecimalField = FieldOf<Decimal, FieldType{Kind::Decimal, 0, 4}>;
using DateField = FieldOf<Date, FieldType{Kind::Date}>;
using TimeField = FieldOf<Time, FieldType{Kind::Time}>;
using TimestampField = FieldOf<Timestamp, FieldType{Kind::Timestamp}>;

// The standard library's own comparisons are templates, which a conversion does not reach.
bool operator==(const TextField& a, std::string_view b);
bool operator==(const TextField& a, const TextField& b);
std::strong_ordering operator<=>(const TextField& a, std::string_view b);
std::strong_ordering operator<=>(const TextField& a, const TextField& b);

/// The field's column under its table's prefix, as lists and drop lists name it: `INU.UnitID`.
Sql column(const Field& field);
/// The condition that the field's column has a value. An empty value also matches null.
Sql equals(const Field& field, const Value& value);
Sql between(const Field& field, const Value& low, const Value& high);

} // namespace stkbas

template <std::derived_from<stkbas::Field> F>
struct fmt::formatter<F> : fmt::formatter<stkbas::Value> {};
