#include "platform/values/value.h"

#include "platform/values/text.h"

#include <fmt/format.h>

namespace stkbas {

Value::Value() = default;
Value::Value(std::string text) : held_{std::move(text)} {}
Value::Value(const char* text) : held_{std::string{text}} {}
Value::Value(std::string_view text) : held_{std::string{text}} {}
Value::Value(const Decimal& number) : held_{number} {}
Value::Value(Date date) : held_{date} {}
Value::Value(Time time) : held_{time} {}
Value::Value(Timestamp moment) : held_{moment} {}
Value::Value(WholeNumber whole) : held_{whole.value} {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::empty() const
{
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (requires { held.empty(); })
                return held.empty();
            else
                return held == T{};
        },
        held_);
}

std::string Value::text() const
{
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::same_as<T, std::string>)
                return held;
            else if constexpr (std::integral<T>)
                return std::to_string(held);
            else
                return held.text();
        },
        held_);
}

std::int64_t Value::integer() const
{
    const auto* whole = std::get_if<std::int64_t>(&held_);
    return whole ? *whole : decimal().whole();
}

Decimal Value::decimal() const
{
    switch (kind()) {
    case Kind::Text: return Decimal::parse(trimmed(text())).value_or(0);
    case Kind::Integer: return std::get<std::int64_t>(held_);
    case Kind::Decimal: return std::get<Decimal>(held_);
    case Kind::Date: return date().dayNumber();
    default: return {};
    }
}

Date Value::date() const
{
    const auto* day = std::get_if<Date>(&held_);
    return day ? *day : timestamp().date;
}

Time Value::time() const
{
    if (const auto* time = std::get_if<Time>(&held_))
        return *time;
    return kind() == Kind::Text ? Time::parse(text()).value_or(timestamp().time) : timestamp().time;
}

Timestamp Value::timestamp() const
{
    switch (kind()) {
    case Kind::Text: return Timestamp::parse(text()).value_or(Timestamp{});
    case Kind::Date: return empty() ? Timestamp{} : Timestamp{std::get<Date>(held_), Time{0, 0}};
    case Kind::Timestamp: return std::get<Timestamp>(held_);
    default: return {};
    }
}

Value Value::to(Kind kind) const
{
    switch (kind) {
    case Kind::Text: return text();
    case Kind::Integer: return integer();
    case Kind::Decimal: return decimal();
    case Kind::Date: return date();
    case Kind::Time: return time();
    case Kind::Timestamp: return timestamp();
    }
    return {};
}

bool Value::operator==(const Value& other) const
{
    return held_ == other.held_;
}

} // namespace stkbas

// fmt/core.h only declares what the formatters of value.h call. This spares their users the much larger fmt/format.h.
template auto fmt::formatter<fmt::string_view>::format(const fmt::string_view&, fmt::format_context&) const
    -> fmt::format_context::iterator;
