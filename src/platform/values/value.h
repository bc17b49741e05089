#pragma once

#include "platform/values/calendar.h"
#include "platform/values/decimal.h"

#include <fmt/core.h>

#include <variant>

namespace stkbas {

enum class Kind { Text, Integer, Decimal, Date, Time, Timestamp };

/// A whole number, a flag or a coded value.
template <class T>
concept Whole = std::integral<T> || std::is_enum_v<T>;

/// A value of any kind that a field or a column can hold.
class Value {
public:
    Value();
    Value(std::string text);
    Value(const char* text);
    Value(std::string_view text);
    Value(const Decimal& number);
    Value(Date date);
    Value(Time time);
    Value(Timestamp moment);
    template <Whole T>
    Value(T whole) : Value{WholeNumber{static_cast<std::int64_t>(whole)}}
    {}

    // Out of line, which keeps the variant's machinery out of every caller.
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Kind kind() const { return static_cast<Kind>(held_.index()); }
    /// No text, 0, no date or no time.
    bool empty() const;

    // The value as each kind. What cannot be read as that kind is its empty value.
    std::string text() const;
    std::int64_t integer() const;
    Decimal decimal() const;
    Date date() const;
    Time time() const;
    Timestamp timestamp() const;
    Value to(Kind kind) const;

    template <class T>
    T as() const
    {
        if constexpr (Whole<T>)
            return static_cast<T>(integer());
        else if constexpr (std::same_as<T, std::string>)
            return text();
        else if constexpr (std::same_as<T, Decimal>)
            return decimal();
        else if constexpr (std::same_as<T, Date>)
            return date();
        else if constexpr (std::same_as<T, Time>)
            return time();
        else if constexpr (std::same_as<T, Timestamp>)
            return timestamp();
        else
            return *this;
    }

    /// Values of different kinds differ.
    bool operator==(const Value& other) const;

private:
    struct WholeNumber {
        std::int64_t value;
    };
    explicit Value(WholeNumber whole);

    std::variant<std::string, std::int64_t, Decimal, Date, Time, Timestamp> held_;
};

template <class T>
concept HasText = std::same_as<T, Value> || std::same_as<T, Decimal> || std::same_as<T, Date> ||
    std::same_as<T, Time> || std::same_as<T, Timestamp>;

} // namespace stkbas

template <stkbas::HasText T>
struct fmt::formatter<T> : fmt::formatter<fmt::string_view> {
    auto format(const T& value, fmt::format_context& out) const
    {
        return fmt::formatter<fmt::string_view>::format(value.text(), out);
    }
};
