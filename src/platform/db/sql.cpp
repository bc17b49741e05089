/*
 * Keeps a statement as text plus a separate list of values, so that pieces can be nested and
 * joined freely. A marker character holds the place of each value, and numbers are given out only
 * when the whole is finished. This works because text and values are always appended together: the
 * nth marker belongs to the nth value.
 */
#include "platform/db/sql.h"

namespace stkbas {
namespace {

/// Stands in the text for a value until the statement is complete and its values can be numbered.
constexpr char Place = '\x01';

} // namespace

Sql::Sql() = default;
Sql::Sql(const Value& value) : text_{Place}, values_{value} {}
Sql::Sql(const Sql&) = default;
Sql::Sql(Sql&&) noexcept = default;
Sql& Sql::operator=(const Sql&) = default;
Sql& Sql::operator=(Sql&&) noexcept = default;
Sql::~Sql() = default;

// Needs a "{}" for each argument. Whatever follows the last one used is copied as it stands, so
// trusted text may contain "{}" itself.
Sql::Sql(std::string_view text, std::span<const Sql> arguments)
{
    for (const Sql& argument : arguments) {
        const std::size_t at = text.find("{}");
        text_ += text.substr(0, at);
        *this += argument;
        text.remove_prefix(at + 2);
    }
    text_ += text;
}

Sql Sql::trusted(std::string_view text)
{
    return {text, {}};
}

Sql Sql::join(std::span<const Sql> pieces, std::string_view separator)
{
    Sql joined;
    for (const Sql& piece : pieces) {
        if (!joined.empty())
            joined.text_ += separator;
        joined += piece;
    }
    return joined;
}

std::string Sql::numbered() const
{
    std::string text;
    int number = 0;
    for (const char character : text_) {
        if (character == Place)
            text += fmt::format("${}", ++number);
        else
            text += character;
    }
    return text;
}

Sql& Sql::operator+=(const Sql& more)
{
    text_ += more.text_;
    values_.insert(values_.end(), more.values_.begin(), more.values_.end());
    return *this;
}

bool Sql::operator==(const Sql& other) const = default;

Sql operator&&(const Sql& a, const Sql& b)
{
    if (a.empty() || b.empty())
        return a.empty() ? b : a;
    // The parentheses keep an "or" inside either condition from binding wrongly.
    return sql("({}) and ({})", a, b);
}

} // namespace stkbas
