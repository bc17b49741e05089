#include "platform/values/picture.h"

#include "platform/values/text.h"

#include <QRegularExpression>

#include <stdexcept>

namespace stkbas {
namespace {

constexpr int DateWidth = 10;
constexpr int WithSeconds = 8;
constexpr int WithoutSeconds = 5;

QRegularExpressionMatch matchWhole(const char* pattern, std::string_view text)
{
    return QRegularExpression{QRegularExpression::anchoredPattern(QString{pattern})}.match(QString::fromUtf8(text));
}

/// A two-digit year is the one within 80 years before and 19 after today.
int fullYear(const QString& digits)
{
    if (digits.size() > 2)
        return digits.toInt();
    const int latest = Date::today().year() + 19;
    return latest - (latest - digits.toInt()) % 100;
}

std::optional<Value> parseTime(const std::string& text)
{
    const auto parts = matchWhole(R"((\d\d?)(?:[:.]?(\d\d)(?:[:.]?(\d\d))?)?)", text);
    const Time time{parts.captured(1).toInt(), parts.captured(2).toInt(), parts.captured(3).toInt()};
    return parts.hasMatch() && !time.empty() ? std::optional<Value>{time} : std::nullopt;
}

} // namespace

Picture::Picture(std::string_view text)
{
    const std::string picture = lower(text.substr(text.starts_with('@') ? 1 : 0));
    const std::string_view style = std::string_view{picture}.substr(0, picture.rfind('-'));
    if (const auto plain = matchWhole(R"(s(\d+))", picture); plain.hasMatch()) {
        width_ = plain.captured(1).toInt();
    } else if (const auto number = matchWhole(R"(n(-?)(\d+)(\.?)(\d*))", picture); number.hasMatch()) {
        family_ = Family::Number;
        signed_ = number.capturedLength(1) > 0;
        width_ = number.captured(2).toInt();
        grouped_ = number.capturedLength(3) > 0;
        places_ = number.captured(4).toInt();
    } else if (style == "d6" || style == "d10" || style == "d17") {
        family_ = Family::Date;
        width_ = DateWidth;
        yearFirst_ = style == "d10";
        separator_ = picture.ends_with('-') ? '-' : '/';
    } else if (picture == "t4" || picture == "t7") {
        family_ = Family::Time;
        width_ = picture == "t4" ? WithSeconds : WithoutSeconds;
    } else {
        throw std::invalid_argument{fmt::format("\"{}\" is not a picture.", text)};
    }
}

Picture Picture::withPlaces(int places) const
{
    Picture other = *this;
    other.places_ = places;
    return other;
}

std::string Picture::format(const Value& value) const
{
    switch (family_) {
    case Family::Text: return value.text();
    case Family::Number: return formatNumber(value.decimal());
    case Family::Date: return formatDate(value.date());
    case Family::Time: return left(value.time().text(), static_cast<std::size_t>(width_));
    }
    return {};
}

std::string Picture::formatNumber(const Decimal& number) const
{
    std::string text = number.text(places_);
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    for (std::size_t at = std::min(text.find('.'), text.size()); grouped_ && at > firstDigit + 3;)
        text.insert(at -= 3, 1, ',');
    return text;
}

std::string Picture::formatDate(Date date) const
{
    if (date.empty())
        return {};
    return yearFirst_ ? fmt::format("{1:04}{0}{2:02}{0}{3:02}", separator_, date.year(), date.month(), date.day())
                      : fmt::format("{3:02}{0}{2:02}{0}{1:04}", separator_, date.year(), date.month(), date.day());
}

std::optional<Value> Picture::parse(std::string_view text) const
{
    const std::string typed = trimmed(text);
    switch (family_) {
    case Family::Text: return left(clipped(text), static_cast<std::size_t>(width_));
    case Family::Number: return typed.empty() ? Decimal{} : parseNumber(typed);
    case Family::Date: return typed.empty() ? Date{} : parseDate(typed);
    case Family::Time: return typed.empty() ? Time{} : parseTime(typed);
    }
    return std::nullopt;
}

std::optional<Value> Picture::parseNumber(std::string text) const
{
    // A comma only groups thousands: "1,5", meant as one and a half, must not pass as fifteen.
    if (!matchWhole(R"([-+]?(\d*|\d+(,\d{3,})+)(\.\d*)?)", text).hasMatch())
        return std::nullopt;
    std::erase(text, ',');
    const auto number = Decimal::parse(text);
    if (!number || (*number < 0 && !signed_) || number->rounded(places_).wholeDigits() > mostWholeDigits())
        return std::nullopt;
    return number->rounded(places_);
}

std::optional<Value> Picture::parseDate(const std::string& text) const
{
    auto parts = matchWhole(
        yearFirst_ ? R"((\d{4}|\d\d)[-/. ](\d\d?)[-/. ](\d\d?))" : R"((\d\d?)[-/. ](\d\d?)[-/. ](\d{4}|\d\d))", text);
    if (!parts.hasMatch())
        parts = matchWhole(yearFirst_ ? R"((\d{4}|\d\d)(\d\d)(\d\d))" : R"((\d\d)(\d\d)(\d{4}|\d\d))", text);
    const Date date{fullYear(parts.captured(yearFirst_ ? 1 : 3)), parts.captured(2).toInt(),
                    parts.captured(yearFirst_ ? 3 : 1).toInt()};
    return date.empty() ? std::nullopt : std::optional<Value>{date};
}

int Picture::mostWholeDigits() const
{
    return width_ - (places_ > 0 ? places_ + 1 : 0) - (signed_ ? 1 : 0);
}

std::string Picture::expectation() const
{
    switch (family_) {
    case Family::Text: return fmt::format("a text of up to {} characters", width_);
    case Family::Number: return fmt::format("a number such as {}{}", format(12), signed_ ? "" : ", not below zero");
    case Family::Date: return fmt::format("a date such as {}", format(Date{Date::today().year(), 12, 31}));
    case Family::Time: return fmt::format("a time such as {}", format(Time{14, 30}));
    }
    return {};
}

} // namespace stkbas
