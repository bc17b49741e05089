#pragma once

#include "platform/values/value.h"

namespace stkbas {

/// How a value is shown and typed. In either case, with or without a leading "@":
///
///     s25          a text of up to 25 characters
///     n-25.4       a number of up to 25 characters with 4 places; without the minus none below 0 can be typed.
///                  Thousands are grouped when the picture has a point, so IDs and years stay plain
///     d6- d10- d17 day-month-year, year-month-day, day/month/year; without the minus the separator is "/"
///     t4 t7        hh:mm:ss, hh:mm
class Picture {
public:
    enum class Family { Text, Number, Date, Time };

    /// Throws std::invalid_argument when the text is none of the above.
    Picture(std::string_view text);
    Picture(const char* text) : Picture{std::string_view{text}} {}
    Picture(const std::string& text) : Picture{std::string_view{text}} {}

    Family family() const { return family_; }
    /// In characters.
    int width() const { return width_; }
    [[nodiscard]] Picture withPlaces(int places) const;

    /// A value that does not fit is still shown whole.
    std::string format(const Value& value) const;
    /// Nothing when the text is no value of this picture or does not fit it. A blank text is the empty value.
    std::optional<Value> parse(std::string_view text) const;
    /// What may be typed, in a user's words.
    std::string expectation() const;

private:
    std::string formatNumber(const Decimal& number) const;
    std::string formatDate(Date date) const;
    std::optional<Value> parseNumber(std::string text) const;
    std::optional<Value> parseDate(const std::string& text) const;
    int mostWholeDigits() const;

    Family family_ = Family::Text;
    int width_ = 0;
    int places_ = 0;
    bool signed_ = false;
    bool grouped_ = false;
    bool yearFirst_ = false;
    char separator_ = '/';
};

} // namespace stkbas
