/*
 * Calculates with decimal numbers held as a sign and a magnitude that counts units of 10^-18.
 * Operands are widened to 512-bit integers by Units::of, and results return through Units::from,
 * which throws when they no longer fit. What is finer than one unit is rounded half away from zero
 * by roundedQuotient.
 */
#include "platform/values/decimal.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <stdexcept>

namespace stkbas {
namespace {

using Wide = boost::multiprecision::int512_t;

// Places and One must agree: One is 10^18, the units in a whole, so 1.5 is held as
// 1,500,000,000,000,000,000.
constexpr int Places = 18;
constexpr std::size_t MostWholeDigits = 50;
constexpr std::int64_t One = 1'000'000'000'000'000'000;

Wide tenTo(int power)
{
    return pow(Wide{10}, static_cast<unsigned>(power));
}

// Adds half the divisor before the division truncates: 25 / 10 becomes (50 + 10) / 20 = 3, and 24
// / 10 becomes 58 / 20 = 2. The sign is put back afterwards, so -25 / 10 gives -3.
Wide roundedQuotient(const Wide& dividend, const Wide& divisor)
{
    const Wide magnitude = (2 * abs(dividend) + abs(divisor)) / (2 * abs(divisor));
    return (dividend < 0) == (divisor < 0) ? magnitude : -magnitude;
}

} // namespace

// The only way between the stored words, most significant first, and a wide integer. Zero never
// gets a minus sign from here.
struct Decimal::Units {
    static Wide of(const Decimal& number)
    {
        Wide units;
        for (const std::uint64_t word : number.magnitude_)
            units = units << 64 | word;
        return number.negative_ ? -units : units;
    }

    static Decimal from(const Wide& units)
    {
        Decimal number;
        number.negative_ = units < 0;
        Wide rest = boost::multiprecision::abs(units);
        for (auto word = number.magnitude_.rbegin(); word != number.magnitude_.rend(); ++word, rest >>= 64)
            *word = static_cast<std::uint64_t>(rest & UINT64_MAX);
        // Bits left after the last word is filled mean that the number does not fit.
        if (rest != 0)
            throw std::overflow_error{"The result of a calculation is too large."};
        return number;
    }
};

Decimal::Decimal(std::int64_t whole) : Decimal{Units::from(Wide{whole} * One)} {}

std::optional<Decimal> Decimal::parse(std::string_view text)
{
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    const std::string_view whole = text.substr(0, text.find('.'));
    const std::string_view fraction = text.substr(std::min(whole.size() + 1, text.size()));
    const auto allDigits = [](std::string_view part) { return part.find_first_not_of("0123456789") == part.npos; };
    // Takes ".5", "5." and "+3", but not "", ".", "1e3" or "1.2.3", whose fraction would contain a
    // point.
    if ((whole.empty() && fraction.empty()) || whole.size() > MostWholeDigits || !allDigits(whole) ||
        !allDigits(fraction))
        return std::nullopt;

    Wide units;
    for (const char digit : whole)
        units = units * 10 + (digit - '0');
    // Runs 19 times, one more than the places kept, and the extra digit decides the rounding when
    // 10 is divided out. Missing digits count as 0. Digits past the 19th cannot change a half-up
    // result and are ignored.
    for (std::size_t place = 0; place <= Places; ++place)
        units = units * 10 + (place < fraction.size() ? fraction[place] - '0' : 0);
    return Units::from(roundedQuotient(negative ? -units : units, 10));
}

Decimal Decimal::rounded(int places) const
{
    // For two places the step is 10^16 units, so 1.005 is 100.5 steps and becomes 1.01. Negative
    // places round whole digits: -2 turns 1250 into 1300.
    const Wide step = tenTo(Places - std::min(places, Places));
    return Units::from(roundedQuotient(Units::of(*this), step) * step);
}

Decimal Decimal::abs() const
{
    return negative_ ? -*this : *this;
}

std::int64_t Decimal::whole() const
{
    // Cuts towards zero, so -2.7 gives -2, and holds larger numbers at the limits of 64 bits.
    return static_cast<std::int64_t>(std::clamp<Wide>(Units::of(*this) / One, INT64_MIN, INT64_MAX));
}

int Decimal::wholeDigits() const
{
    const Wide part = Units::of(abs()) / One;
    // 123.4 has 3 whole digits and 0.75 has none.
    return part == 0 ? 0 : static_cast<int>(part.str().size());
}

std::string Decimal::text() const
{
    // With 18 places there is always a point, so trimming stops there at the latest and 100 keeps
    // its zeros.
    std::string digits = text(Places);
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.ends_with('.'))
        digits.pop_back();
    return digits;
}

std::string Decimal::text(int places) const
{
    places = std::clamp(places, 0, Places);
    const Wide units = roundedQuotient(Units::of(abs()), tenTo(Places - places));
    std::string digits = units.str();
    // Pads so that a digit stands before the point: 0.05 to two places is "5", then "005", then
    // "0.05".
    if (const auto least = static_cast<std::size_t>(places) + 1; digits.size() < least)
        digits.insert(0, least - digits.size(), '0');
    if (places > 0)
        digits.insert(digits.end() - places, '.');
    // The sign is dropped when nothing is left after rounding: -0.001 to two places is "0.00".
    return negative_ && units != 0 ? '-' + digits : digits;
}

Decimal operator-(const Decimal& a)
{
    return Decimal::Units::from(-Decimal::Units::of(a));
}

Decimal operator+(const Decimal& a, const Decimal& b)
{
    return Decimal::Units::from(Decimal::Units::of(a) + Decimal::Units::of(b));
}

Decimal operator-(const Decimal& a, const Decimal& b)
{
    return a + -b;
}

Decimal operator*(const Decimal& a, const Decimal& b)
{
    // The product counts units of 10^-36, so one factor of 10^18 is divided out again.
    return Decimal::Units::from(roundedQuotient(Decimal::Units::of(a) * Decimal::Units::of(b), One));
}

Decimal operator/(const Decimal& a, const Decimal& b)
{
    if (b == 0)
        throw std::domain_error{"A calculation divided " + a.text() + " by zero."};
    // The dividend is scaled up first, or the quotient would lose its decimal places. 2 / 3 ends
    // in 7.
    return Decimal::Units::from(roundedQuotient(Decimal::Units::of(a) * One, Decimal::Units::of(b)));
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b)
{
    return Decimal::Units::of(a).compare(Decimal::Units::of(b)) <=> 0;
}

Decimal operator""_dec(const char* digits)
{
    std::string text{digits};
    std::erase(text, '\'');
    // A literal that parse does not take, such as a hexadecimal one, throws
    // std::bad_optional_access.
    return Decimal::parse(text).value();
}

} // namespace stkbas
