#pragma once
#include "game/daily/Date.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Game::Daily {

// The days of daily puzzles solved in a row, kept in daily.json of the data folder: the last day solved and the
// count. A damaged file is kept aside as daily.json.bad and the streak starts over.
class DailyStreak {
public:
    static constexpr const char* FILE_NAME = "daily.json";

    explicit DailyStreak(std::filesystem::path dataFolder);

    // The streak as it stands on `today`: the count while its last day is today or yesterday, else 0.
    int StreakOn(const Date& today) const;
    bool SolvedOn(const Date& today) const;
    // Records the puzzle of `today` as solved: once a day; the day after the last adds one, a later one starts
    // again at 1. Returns the new count.
    int RecordSolved(const Date& today);

private:
    struct Record {
        std::optional<Date> last;
        int streak = 0;
    };
    Record Read() const;

    std::filesystem::path folder_;
};

} // namespace Game::Daily
