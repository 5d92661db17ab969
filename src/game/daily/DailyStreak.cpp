/*
 * Keeps the run of solved days in a small JSON file and works out how long it is on a given day.
 * Nothing is cached: each question and each recording goes through Read, which loads and checks
 * the file anew.
 */
#include "game/daily/DailyStreak.h"

#include "engine/FileSystem.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace Game::Daily {

namespace fs = std::filesystem;

DailyStreak::DailyStreak(fs::path dataFolder) : folder_(std::move(dataFolder)) {}

DailyStreak::Record DailyStreak::Read() const
{
    Record record;
    const fs::path path = folder_ / FILE_NAME;
    const Engine::FileSystem::ReadOutcome read = Engine::FileSystem::ReadRegularFile(path, 1 << 16);
    // No file yet is the normal first start, so it gives an empty record without a log entry.
    if (read.missing) return record;
    std::string problem = read.error;
    if (read.bytes) {
        // With exceptions switched off, malformed text gives a discarded value that fails
        // is_object and ends up as a problem below.
        const Engine::Json json = Engine::Json::parse(*read.bytes, nullptr, false);
        if (json.is_object() && json.contains("lastSolved") && json["lastSolved"].is_string() &&
            json.contains("streak") && json["streak"].is_number_integer()) {
            const auto last = ParseDate(json["lastSolved"].get<std::string>());
            const long long streak = json["streak"].get<long long>();
            // The range is checked on the long long, before the narrowing to int.
            if (last && streak >= 1 && streak <= 1'000'000) {
                record.last = last;
                record.streak = int(streak);
                return record;
            }
        }
        problem = "not a daily puzzle record";
    }
    // Kept aside rather than overwritten, so that what was there can still be looked at.
    std::error_code ec;
    fs::rename(path, folder_ / (std::string(FILE_NAME) + ".bad"), ec);
    Engine::Log::Error("Daily - " + path.string() + ": " + problem + "; kept as " + FILE_NAME + ".bad, the streak starts over");
    return record;
}

int DailyStreak::StreakOn(const Date& today) const
{
    const Record record = Read();
    if (!record.last) return 0;
    // Last solved on 31 January, the count still stands on 1 February (gap 1) and is 0 on 2
    // February (gap 2). A last day later than today gives a negative gap and also 0.
    const std::int64_t gap = DayNumber(today) - DayNumber(*record.last);
    return gap == 0 || gap == 1 ? record.streak : 0;
}

bool DailyStreak::SolvedOn(const Date& today) const
{
    const Record record = Read();
    return record.last && *record.last == today;
}

int DailyStreak::RecordSolved(const Date& today)
{
    Record record = Read();
    if (record.last && *record.last == today) return record.streak;
    const bool continues = record.last && DayNumber(today) - DayNumber(*record.last) == 1;
    record.streak = continues ? record.streak + 1 : 1;
    Engine::Json json = Engine::Json::object();
    json["lastSolved"] = DateText(today);
    json["streak"] = record.streak;
    if (const std::string problem = Engine::FileSystem::WriteFileAtomically(folder_ / FILE_NAME, json.dump(2) + "\n");
        !problem.empty())
        Engine::Log::Error("Daily - the streak was not saved: " + problem);
    // The new count is returned even when saving failed; the next Read then goes by what is on
    // disk.
    return record.streak;
}

} // namespace Game::Daily
