/*
 * Evaluates an expression while reading it, without building a tree. Each level of operators calls
 * the next stronger one for its operands, from comparisons down to single values, and parentheses
 * lead back to the top. All levels consume the same remaining text through `take`, so whatever is
 * left when the top level returns is an error. Names are looked up as they are met, and every
 * failure leaves by an exception that quotes the whole expression.
 */
#include "platform/runtime/expression.h"

#include "platform/tables/globals.h"
#include "platform/tables/record.h"
#include "platform/values/text.h"

#include <algorithm>

namespace stkbas {
namespace {

constexpr int DeepestNesting = 50;

// The caller's names come first and match as a whole, so they can cover a table's field. Any other
// name needs exactly one colon, with GLO or a table's prefix before it. Returns null if nothing
// matches.
const Field* fieldNamed(const std::string& name, const BoundNames& names)
{
    const std::string wanted = upper(name);
    for (const auto& [bound, field] : names) {
        if (upper(bound) == wanted)
            return field;
    }
    const std::vector<std::string> parts = split(wanted, ':');
    if (parts.size() != 2)
        return nullptr;
    if (parts[0] == "GLO")
        return GLO->named(parts[1]);
    for (const TableInfo* table : declaredTables()) {
        if (upper(table->prefix) != parts[0])
            continue;
        for (const Field* field : table->buffer().fields()) {
            if (upper(field->column()->name) == parts[1])
                return field;
        }
    }
    return nullptr;
}

bool isNumber(const Value& value)
{
    return value.kind() == Kind::Integer || value.kind() == Kind::Decimal;
}

/// Recursive descent, one method for each strength of operator.
class Evaluation {
public:
    Evaluation(std::string_view text, const BoundNames& names) : text_{text}, rest_{text}, names_{names} {}

    Value result()
    {
        Value value = comparison();
        if (!trimmed(rest_).empty())
            fail(fmt::format("\"{}\" is not expected", trimmed(rest_)));
        return value;
    }

private:
    // Takes at most one comparison: in "1<2<3" the second sign is left over and `result` refuses
    // it. Parentheses allow more.
    Value comparison()
    {
        Value a = joining();
        // Longer signs come first, or "<=" would be taken as "<" and leave "=" behind.
        for (const std::string_view sign : {"<>", "<=", ">=", "<", ">", "="}) {
            if (take(sign)) {
                const std::strong_ordering order = compare(a, joining());
                // True if the sign contains the character of the actual order: for 3 <= 3 that is
                // '=', which "<=" contains and "<>" does not.
                return sign.find(order < 0 ? '<' : order > 0 ? '>' : '=') != sign.npos;
            }
        }
        return a;
    }

    // Weaker than arithmetic, so 1+2&3 joins 3 and 3 into the text "33".
    Value joining()
    {
        Value value = sum();
        while (take("&"))
            value = value.text() + sum().text();
        return value;
    }

    // Works from left to right: 10-3-2 is 7-2, which is 5.
    Value sum()
    {
        for (Value value = product();;) {
            if (take("+"))
                value = add(value, product(), 1);
            else if (take("-"))
                value = add(value, product(), -1);
            else
                return value;
        }
    }

    Value product()
    {
        for (Value value = operand();;) {
            if (take("*")) {
                value = number(value) * number(operand());
            } else if (take("/")) {
                const Decimal divisor = number(operand());
                if (divisor == 0)
                    fail("it divides by 0");
                value = number(value) / divisor;
            } else {
                return value;
            }
        }
    }

    Value operand()
    {
        // Counts parentheses and leading minus signs alike, since both recurse, and so bounds the
        // use of the stack.
        if (++depth_ > DeepestNesting)
            fail("it is nested too deeply");
        // A minus takes just the next operand, so -2*3 is (-2)*3. The failed attempts to take a
        // token also skip the blanks in front of a word, which `word` relies on.
        Value value = take("-") ? Value{-number(operand())} : take("(") ? enclosed() : take("'") ? quoted() : word();
        --depth_;
        return value;
    }

    Value enclosed()
    {
        Value value = comparison();
        if (!take(")"))
            fail("a parenthesis is never closed");
        return value;
    }

    // The opening quote is already taken. In 'it''s' the first round collects "it" and, as another
    // quote follows, adds one; the loop's step drops that second quote, and the next round adds
    // "s".
    Value quoted()
    {
        for (std::string text;; rest_.remove_prefix(1)) {
            const std::size_t end = rest_.find('\'');
            if (end == rest_.npos)
                fail("a text is never closed");
            text += rest_.substr(0, end);
            rest_.remove_prefix(end + 1);
            if (!rest_.starts_with('\''))
                return text;
            text += '\'';
        }
    }

    Value word()
    {
        const auto belongs = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == ':' || c == '.'; };
        const std::string word{rest_.begin(), std::ranges::find_if_not(rest_, belongs)};
        rest_.remove_prefix(word.size());
        if (word.empty())
            fail("a value is missing");
        // Numbers come before names, so a name that reads as a number cannot be reached.
        if (const auto literal = Decimal::parse(word))
            return *literal;
        const Field* field = fieldNamed(word, names_);
        if (!field)
            fail(fmt::format("nothing is named \"{}\"", word));
        return field->value();
    }

    Value add(const Value& a, const Value& b, int sign) const
    {
        const Decimal term = number(b) * sign;
        // Only a date on the left with something other than a date on the right stays a date, and
        // it moves by whole days. A date less a date is a number.
        if (a.kind() == Kind::Date && b.kind() != Kind::Date)
            return a.date() + static_cast<int>(term.whole());
        return number(a) + term;
    }

    std::strong_ordering compare(const Value& a, const Value& b) const
    {
        // A number on either side makes the comparison numeric: '10'<'9' is 1 as texts, but '10'<9
        // is 0.
        if (isNumber(a) || isNumber(b))
            return number(a) <=> number(b);
        if (a.kind() == Kind::Text && b.kind() == Kind::Text)
            return a.text() <=> b.text();
        if (a.kind() == Kind::Time || b.kind() == Kind::Time)
            return a.time() <=> b.time();
        return a.timestamp() <=> b.timestamp();
    }

    Decimal number(const Value& value) const
    {
        // Numbers, dates and empty values pass unchecked; the text of anything else must read as a
        // number.
        if (!isNumber(value) && value.kind() != Kind::Date && !value.empty() && !Decimal::parse(trimmed(value.text())))
            fail(fmt::format("\"{}\" is not a number", value));
        return value.decimal();
    }

    bool take(std::string_view token)
    {
        // Blanks are dropped even if the token does not follow. The minimum covers a rest of
        // blanks alone, where the search finds nothing.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
        if (!rest_.starts_with(token))
            return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    [[noreturn]] void fail(const std::string& reason) const
    {
        throw std::invalid_argument{fmt::format("The expression \"{}\" cannot be evaluated: {}.", text_, reason)};
    }

    std::string_view text_;
    std::string_view rest_;
    const BoundNames& names_;
    int depth_ = 0;
};

} // namespace

Value evaluate(std::string_view expression, const BoundNames& names)
{
    return Evaluation{expression, names}.result();
}

} // namespace stkbas
