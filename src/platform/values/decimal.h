#pragma once

#include <array>
#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace stkbas {

/// An exact decimal number with 18 places. Sums are exact; a product or quotient is rounded at the last place,
/// and any coarser rounding is asked for by name. All rounding is half away from zero.
class Decimal {
public:
    Decimal() = default;
    Decimal(std::int64_t whole);
    template <std::floating_point F>
    Decimal(F) = delete;

    /// Reads an optional sign, digits and an optional fraction; nothing else.
    static std::optional<Decimal> parse(std::string_view text);

    [[nodiscard]] Decimal rounded(int places) const;
    [[nodiscard]] Decimal abs() const;
    /// The whole part, towards zero.
    std::int64_t whole() const;
    /// How many digits the whole part has; none when it is 0.
    int wholeDigits() const;

    /// The shortest exact text.
    std::string text() const;
    /// The text rounded to exactly `places` places.
    std::string text(int places) const;

    friend Decimal operator-(const Decimal& a);
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    /// Throws std::domain_error when `b` is 0.
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) = default;

    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }

private:
    // The number in units of the last place, kept as plain words so that only decimal.cpp compiles Boost.
    struct Units;
    std::array<std::uint64_t, 4> magnitude_{};
    bool negative_ = false;
};

/// `12.5_dec`: a decimal constant that never passes through a double.
Decimal operator""_dec(const char* digits);

} // namespace stkbas
