// The days of daily puzzles solved in a row, and the calendar they are counted on.
#include "game/daily/DailyStreak.h"

#include "engine/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

using Game::Daily::DailyStreak;
using Game::Daily::Date;
using Game::Daily::ParseDate;

namespace {

// Gives each test its own folder for the streak record, with helpers to plant a damaged file and
// to read back what was written.
class DailyStreakTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "meadowstep-daily-XXXXXX").string();
        // mkdtemp fills in the X characters within the string itself, so the folder's real name is
        // known only after this call.
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is on disk before a DailyStreak reads it.
    void Write(const std::string& text) { std::ofstream(folder / DailyStreak::FILE_NAME) << text; }
    // A file that is missing reads as an empty string.
    std::string Read(const std::string& name) const
    {
        std::ifstream in(folder / name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Dereferences without a check, so it may be given valid dates only.
    static Date Day(const char* text) { return *ParseDate(text); }

    std::filesystem::path folder;
};

} // namespace

TEST(DailyDate, DayNumbersRunOnAcrossMonthsYearsAndLeapDays)
{
    EXPECT_EQ(Game::Daily::DayNumber({1970, 1, 1}), 0);
    // 2000 is divisible by 400 and has a 29 February, hence two days; 2100 is divisible by 100 but
    // not by 400 and has none, hence one.
    EXPECT_EQ(Game::Daily::DayNumber({2000, 3, 1}) - Game::Daily::DayNumber({2000, 2, 28}), 2);
    EXPECT_EQ(Game::Daily::DayNumber({2100, 3, 1}) - Game::Daily::DayNumber({2100, 2, 28}), 1);
    EXPECT_EQ(Game::Daily::DayNumber({2028, 1, 1}) - Game::Daily::DayNumber({2027, 12, 31}), 1);
    // The round trip also covers a day before 1970, whose number is -1, and the last day of a leap
    // year.
    for (const char* text : {"1969-12-31", "2027-01-02", "2028-02-29", "2400-12-31"}) {
        const Date day = *ParseDate(text);
        EXPECT_EQ(Game::Daily::DateOfDay(Game::Daily::DayNumber(day)), day) << text;
    }
}

TEST(DailyDate, TodayIsTheUtcDayOfTheClockUnlessFixed)
{
    // 2028-01-01 is day 21184, and 21184 times 86400 is 1830297600. One second less is still the
    // old year, which pins the change of day to midnight UTC.
    Engine::Clock::SetSource([] { return Engine::Clock::FromUnixSeconds(1'830'297'599); }); // 2027-12-31 23:59:59
    EXPECT_EQ(Game::Daily::Today(), (Date{2027, 12, 31}));
    Engine::Clock::SetSource([] { return Engine::Clock::FromUnixSeconds(1'830'297'600); });
    EXPECT_EQ(Game::Daily::Today(), (Date{2028, 1, 1}));
    // A fixed date takes precedence over the clock, which still says 2028.
    Game::Daily::FixToday(Date{2030, 5, 6});
    EXPECT_EQ(Game::Daily::Today(), (Date{2030, 5, 6}));
    // The fixed date and the clock source are both global, so they are reset for the tests that
    // follow.
    Game::Daily::FixToday(std::nullopt);
    Engine::Clock::SetSource(nullptr);
}

TEST_F(DailyStreakTest, SolvedDaysInARowCountUpAndAMissedDayStartsOver)
{
    DailyStreak streak(folder);
    EXPECT_EQ(streak.StreakOn(Day("2027-02-27")), 0);
    EXPECT_EQ(streak.RecordSolved(Day("2027-02-27")), 1);
    // A day counts once, however often its puzzle is solved.
    EXPECT_EQ(streak.RecordSolved(Day("2027-02-27")), 1); // the same day again
    EXPECT_TRUE(streak.SolvedOn(Day("2027-02-27")));
    // Yesterday's solution keeps the streak at 1 although today is still unsolved; asking does not
    // extend it.
    EXPECT_EQ(streak.StreakOn(Day("2027-02-28")), 1); // still alive the next day
    EXPECT_FALSE(streak.SolvedOn(Day("2027-02-28")));
    EXPECT_EQ(streak.RecordSolved(Day("2027-02-28")), 2);
    EXPECT_EQ(streak.RecordSolved(Day("2027-03-01")), 3); // across the month's end
    // Read anew from the file, as after a restart.
    EXPECT_EQ(DailyStreak(folder).StreakOn(Day("2027-03-01")), 3);
    // The last solved day is 1 March, two days back, so the streak no longer counts even though
    // the file still holds 3.
    EXPECT_EQ(DailyStreak(folder).StreakOn(Day("2027-03-03")), 0); // a day missed
    EXPECT_EQ(streak.RecordSolved(Day("2027-03-03")), 1);
    EXPECT_NE(Read(DailyStreak::FILE_NAME).find("\"lastSolved\": \"2027-03-03\""), std::string::npos);
}

TEST_F(DailyStreakTest, ADamagedRecordIsKeptAsideAndTheStreakStartsOver)
{
    // Besides broken JSON and a wrong shape, these include a date that does not exist, a streak of
    // 0, and a number and a date stored as the wrong type.
    const char* const damaged[] = {
        "not json", "[1, 2]", "{\"streak\": 3}", "{\"lastSolved\": \"2027-02-30\", \"streak\": 3}",
        "{\"lastSolved\": \"2027-03-01\", \"streak\": 0}", "{\"lastSolved\": \"2027-03-01\", \"streak\": \"3\"}",
        "{\"lastSolved\": 20270301, \"streak\": 3}",
    };
    for (const char* text : damaged) {
        Write(text);
        DailyStreak streak(folder);
        // Several of these texts hold a streak of 3 for this very day, so a result of 0 shows that
        // a record with one bad member is dropped as a whole.
        EXPECT_EQ(streak.StreakOn(Day("2027-03-01")), 0) << text;
        // The damaged text is kept unchanged under another name, and each round replaces the copy
        // from the round before.
        EXPECT_EQ(Read("daily.json.bad"), text);
        EXPECT_EQ(streak.RecordSolved(Day("2027-03-01")), 1) << text;
        // A fresh object reads the new record, so the damaged file has been replaced by a valid
        // one.
        EXPECT_EQ(DailyStreak(folder).StreakOn(Day("2027-03-02")), 1) << text;
    }
}
