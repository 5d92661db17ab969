/*
 * Converts dates to and from text and day numbers, and supplies the current day. DayNumber and
 * DateOfDay undo each other; both let the year begin in March, so that a leap day comes last in
 * it. Today turns clock ticks into whole days and passes them to DateOfDay, unless a date was
 * fixed.
 */
#include "game/daily/Date.h"

#include "engine/Clock.h"

#include <cstdio>

namespace Game::Daily {

namespace {

std::optional<Date>& FixedToday()
{
    static std::optional<Date> fixed;
    return fixed;
}

} // namespace

std::optional<Date> ParseDate(const std::string& text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    // The digit check above guarantees that stoi gets plain numbers and cannot throw.
    Date d{std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)), std::stoi(text.substr(8, 2))};
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1) return std::nullopt;
    const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    // The bool adds one day to February in a leap year.
    if (d.day > DAYS[d.month - 1] + (d.month == 2 && leap)) return std::nullopt;
    return d;
}

std::string DateText(const Date& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

// The proleptic Gregorian calendar counted in eras of 400 years, which repeat exactly.
std::int64_t DayNumber(const Date& date)
{
    const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    // 1 March gives 0, 1 April 31 and 1 January 306.
    const std::int64_t dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1970-01-01 era is 4 and dayOfEra 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

Date DateOfDay(std::int64_t dayNumber)
{
    const std::int64_t z = dayNumber + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days counted so far, so that dividing by 365 gives the year.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    return Date{int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

Date Today()
{
    if (FixedToday()) return *FixedToday();
    const std::int64_t ticksPerDay = Engine::Clock::TICKS_PER_SECOND * 86400;
    const std::int64_t sinceEpoch = Engine::Clock::UtcNowTicks() - Engine::Clock::UNIX_EPOCH_TICKS;
    // Rounds down before 1970 too: one tick before the epoch is day -1, not day 0.
    const std::int64_t days = sinceEpoch >= 0 ? sinceEpoch / ticksPerDay : (sinceEpoch - ticksPerDay + 1) / ticksPerDay;
    return DateOfDay(days);
}

// Passing nullopt returns Today to the clock.
void FixToday(std::optional<Date> date) { FixedToday() = date; }

} // namespace Game::Daily
