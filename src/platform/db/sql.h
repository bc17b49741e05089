#pragma once

#include "platform/values/value.h"

#include <span>
#include <vector>

namespace stkbas {

/// The text of a statement, with "{}" for each of its N arguments. It must be a literal, so no value can ever be
/// joined into it, and the compiler counts the places.
template <std::size_t N>
struct SqlText {
    consteval SqlText(const char* literal) : text{literal}
    {
        std::size_t places = 0;
        for (std::size_t at = text.find("{}"); at != text.npos; at = text.find("{}", at + 2))
            ++places;
        if (places != N)
            throw "the statement needs one argument for each {}";
    }

    std::string_view text;
};

/// A statement, or a piece of one, that carries its values with it.
class Sql {
public:
    Sql();
    /// A bound parameter.
    explicit Sql(const Value& value);
    Sql(std::string_view text, std::span<const Sql> arguments);
    Sql(const Sql&);
    Sql(Sql&&) noexcept;
    Sql& operator=(const Sql&);
    Sql& operator=(Sql&&) noexcept;
    ~Sql();

    /// Text that is part of the program: a declared name, or one of its own files. Never a value.
    static Sql trusted(std::string_view text);
    /// A parameter whose type the server works out, from its text as the server wrote it.
    static Sql untyped(std::string text) { return Sql{Value{std::move(text)}}; }
    static Sql join(std::span<const Sql> pieces, std::string_view separator);

    bool empty() const { return text_.empty(); }
    /// The text with $1, $2 ... for the values.
    std::string numbered() const;
    const std::vector<Value>& values() const { return values_; }

    Sql& operator+=(const Sql& more);
    bool operator==(const Sql& other) const;

private:
    std::string text_;
    std::vector<Value> values_;
};

/// `sql("UnitID = {} and {}", INU->UnitID, scope)`: a field stands for its value, and an Sql for itself.
template <class... Arguments>
Sql sql(SqlText<sizeof...(Arguments)> text, const Arguments&... arguments)
{
    const std::array<Sql, sizeof...(Arguments)> pieces{Sql(arguments)...};
    return {text.text, pieces};
}

/// Both conditions; an empty one is left out.
Sql operator&&(const Sql& a, const Sql& b);

} // namespace stkbas
