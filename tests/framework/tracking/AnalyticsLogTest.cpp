/*
 * Sends events to an analytics log inside a fresh temporary folder, then reads the files back and
 * checks each line as JSON. The fixture makes the folder before each test and deletes it
 * afterwards, so the tests share no files. Reading has to wait until the log has been flushed or
 * destroyed.
 */
#include "framework/tracking/AnalyticsLog.h"

#include "engine/Json.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened gives an empty vector, so callers assert on the size before they
// index into it.
std::vector<Engine::Json> ReadLines(const std::filesystem::path& file)
{
    std::vector<Engine::Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(Engine::Json::parse(line));
    return lines;
}

class AnalyticsLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X characters in place, which is why it gets the string's own
        // buffer and why the folder is taken from the string afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "meadowstep-analytics-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        // The error_code overload reports a failed removal without throwing, so cleanup cannot
        // fail a test.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder;
};

TEST_F(AnalyticsLogTest, WritesOneLinePerEventWithTimeNameAndParameters)
{
    // 2026-01-02 03:04:05.678 UTC in ticks of 100 ns since 0001-01-01.
    const std::int64_t ticks = 621355968000000000LL + 1767323045678LL * 10000LL;
    // Nothing has created "sub", so the log has to make the missing folder itself. The lambda pins
    // the clock, which makes the time stamp predictable.
    Quillon::Tracking::AnalyticsLog log(folder / "sub" / "analytics.jsonl", 1024 * 1024, [ticks] { return ticks; });
    log.Send("coin_hint", Engine::Json{{"level_index", 2003}});
    log.Send("Restart_Level0", Engine::Json::object());
    log.Flush();
    const auto lines = ReadLines(folder / "sub" / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["time"], "2026-01-02T03:04:05.678Z");
    EXPECT_EQ(lines[0]["name"], "coin_hint");
    EXPECT_EQ(lines[0]["parameters"]["level_index"], 2003);
    EXPECT_EQ(lines[1]["name"], "Restart_Level0");
    EXPECT_TRUE(lines[1]["parameters"].is_object());
}

TEST_F(AnalyticsLogTest, RollsOverAtTheCapKeepingOneOlderFile)
{
    const auto file = folder / "analytics.jsonl";
    {
        // No Flush here: the log is destroyed at the end of this block, and that must bring the
        // pending events to disk before the files are read.
        Quillon::Tracking::AnalyticsLog log(file, 2000);
        for (int i = 0; i < 100; ++i) log.Send("event" + std::to_string(i), Engine::Json{{"n", i}});
    }
    // Both files stay under the cap; the newest events are in the current file, the ones before in the old one.
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_LE(std::filesystem::file_size(file), 2000u);
    EXPECT_LE(std::filesystem::file_size(folder / "analytics.jsonl.1"), 2000u);
    const auto current = ReadLines(file), old = ReadLines(folder / "analytics.jsonl.1");
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(old.empty());
    EXPECT_EQ(current.back()["name"], "event99");
    // Consecutive numbers across the two files show that no event was lost or written twice at the
    // rollover.
    EXPECT_EQ(old.back()["parameters"]["n"].get<int>() + 1, current.front()["parameters"]["n"].get<int>());
    EXPECT_FALSE(std::filesystem::exists(folder / "analytics.jsonl.2"));
}

TEST_F(AnalyticsLogTest, AnUnwritableFolderLosesTheEventsButNotTheGame)
{
    // A plain file in the place of the parent folder makes creating the log file impossible,
    // whatever rights the user running the test has.
    std::ofstream(folder / "blocker") << "a file where the folder would be";
    Quillon::Tracking::AnalyticsLog log(folder / "blocker" / "analytics.jsonl");
    log.Send("x", Engine::Json::object());
    log.Flush();
    EXPECT_FALSE(std::filesystem::exists(folder / "blocker" / "analytics.jsonl"));
}

} // namespace
