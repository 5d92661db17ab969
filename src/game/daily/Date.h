#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Game::Daily {

// A calendar day: the daily puzzle's key and the streak's unit.
struct Date {
    int year = 0, month = 0, day = 0;
    bool operator==(const Date&) const = default;
};

// A calendar date written YYYY-MM-DD, or nothing.
std::optional<Date> ParseDate(const std::string& text);
std::string DateText(const Date& date);

// Days since 1970-01-01, and back: the streak compares days by number, across months and leap years.
std::int64_t DayNumber(const Date& date);
Date DateOfDay(std::int64_t dayNumber);

// The day in UTC from the engine clock, so that every player has the same puzzle at the same moment; a day fixed
// by FixToday (the command line's --daily-date) wins.
Date Today();
void FixToday(std::optional<Date> date);

} // namespace Game::Daily
