/*
 * Converts dates and times between calendar parts, text and the single integer that each is stored
 * as. Invalid parts leave the object empty instead of throwing, while the parse functions return
 * nullopt for text that cannot be read. Timestamp splits its text and leaves the halves to Date
 * and Time.
 */
#include "platform/values/calendar.h"

#include <QDateTime>
#include <fmt/core.h>

#include <chrono>

namespace stkbas {
namespace {

namespace chrono = std::chrono;

// The day before 1 January of the year 1, so that this first day counts as 1 and 0 is free to mean
// no date.
constexpr chrono::sys_days DayZero = chrono::year{0} / 12 / 31;
constexpr int LastYear = 9999;

chrono::year_month_day calendarDay(int number)
{
    return DayZero + chrono::days{number};
}

} // namespace

Date::Date(int year, int month, int day)
{
    // The year is bounded here because QDate also accepts years before 1 and after 9999. The 29th
    // of February 2023 leaves number_ at 0.
    if (year >= 1 && year <= LastYear && QDate::isValid(year, month, day))
        number_ = static_cast<int>((chrono::sys_days{chrono::year{year} / month / day} - DayZero).count());
}

Date Date::today()
{
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

// Date arithmetic ends here, so a sum that falls before day 1 or after 9999-12-31 becomes no date.
Date Date::fromDayNumber(int number)
{
    Date date;
    if (number > 0 && number <= Date{LastYear, 12, 31}.number_)
        date.number_ = number;
    return date;
}

std::optional<Date> Date::parse(std::string_view text)
{
    const QDate day = QDate::fromString(QString::fromUtf8(text), Qt::ISODate);
    return day.isValid() ? std::optional{Date{day.year(), day.month(), day.day()}} : std::nullopt;
}

int Date::year() const
{
    return empty() ? 0 : static_cast<int>(calendarDay(number_).year());
}

int Date::month() const
{
    return empty() ? 0 : static_cast<int>(static_cast<unsigned>(calendarDay(number_).month()));
}

int Date::day() const
{
    return empty() ? 0 : static_cast<int>(static_cast<unsigned>(calendarDay(number_).day()));
}

std::string Date::text() const
{
    return empty() ? "" : fmt::format("{:04}-{:02}-{:02}", year(), month(), day());
}

Time::Time(int hour, int minute, int second)
{
    // 13:05:09 is stored as (13 * 60 + 5) * 60 + 9 = 47109. Invalid parts leave the -1 that means
    // no time.
    if (QTime::isValid(hour, minute, second))
        seconds_ = (hour * 60 + minute) * 60 + second;
}

Time Time::now()
{
    const QTime now = QTime::currentTime();
    return {now.hour(), now.minute(), now.second()};
}

std::optional<Time> Time::parse(std::string_view text)
{
    // Eight characters hold hh:mm:ss, so a fraction or time zone after them is cut off before Qt
    // sees it.
    const QTime time = QTime::fromString(QString::fromUtf8(text.substr(0, 8)), Qt::ISODate);
    return time.isValid() ? std::optional{Time{time.hour(), time.minute(), time.second()}} : std::nullopt;
}

std::string Time::text() const
{
    return empty() ? "" : fmt::format("{:02}:{:02}:{:02}", seconds_ / 3600, seconds_ / 60 % 60, seconds_ % 60);
}

std::optional<Timestamp> Timestamp::parse(std::string_view text)
{
    constexpr std::size_t DateLength = 10;
    const auto date = Date::parse(text.substr(0, DateLength));
    // The character after the date is skipped unseen, be it a blank or a T. A date alone means
    // midnight, but a date followed by an unreadable time fails as a whole.
    const auto time = text.size() > DateLength ? Time::parse(text.substr(DateLength + 1)) : Time{0, 0};
    return date && time ? std::optional{Timestamp{*date, *time}} : std::nullopt;
}

std::string Timestamp::text() const
{
    // A date without a time is written with 00:00:00, so reading the text back gives midnight
    // rather than no time.
    return empty() ? "" : date.text() + ' ' + (time.empty() ? Time{0, 0} : time).text();
}

} // namespace stkbas
