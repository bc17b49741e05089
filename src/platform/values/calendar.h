#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace stkbas {

/// A day, or no date. No date sorts before every day.
class Date {
public:
    Date() = default;
    /// No date when there is no such day.
    Date(int year, int month, int day);

    static Date today();
    /// Day 1 is the first of January of the year 1; day 0 is no date.
    static Date fromDayNumber(int number);
    /// Reads yyyy-mm-dd.
    static std::optional<Date> parse(std::string_view text);

    bool empty() const { return number_ == 0; }
    int dayNumber() const { return number_; }
    int year() const;
    int month() const;
    int day() const;
    /// yyyy-mm-dd, or an empty text.
    std::string text() const;

    friend Date operator+(const Date& date, int days)
    {
        return date.empty() ? date : fromDayNumber(date.number_ + days);
    }
    friend Date operator-(const Date& date, int days) { return date + -days; }
    friend int operator-(const Date& a, const Date& b) { return a.number_ - b.number_; }
    friend auto operator<=>(const Date&, const Date&) = default;

private:
    int number_ = 0;
};

/// A time of day to the second, or no time. Midnight is a time.
class Time {
public:
    Time() = default;
    /// No time when there is no such time.
    Time(int hour, int minute, int second = 0);

    static Time now();
    /// Reads hh:mm:ss and ignores what follows.
    static std::optional<Time> parse(std::string_view text);

    bool empty() const { return seconds_ < 0; }
    /// hh:mm:ss, or an empty text.
    std::string text() const;

    friend auto operator<=>(const Time&, const Time&) = default;

private:
    int seconds_ = -1;
};

struct Timestamp {
    Date date;
    Time time;

    /// Reads a date with or without a time after it.
    static std::optional<Timestamp> parse(std::string_view text);

    bool empty() const { return date.empty(); }
    std::string text() const;

    friend auto operator<=>(const Timestamp&, const Timestamp&) = default;
};

} // namespace stkbas
