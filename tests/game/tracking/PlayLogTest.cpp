/*
 * Plays small levels through the level harness and reads back which analytics events reached the
 * log file. The fixture installs a real AnalyticsLog and a clock that moves only when a test adds
 * to now, so reported times are exact.
 */
#include "../levels/play/LevelHarness.h"

#include "engine/Clock.h"
#include "engine/services/AnalyticsService.h"
#include "framework/tracking/AnalyticsLog.h"
#include "game/levels/LevelStarter.h"
#include "game/persistence/Progress.h"
#include "game/tracking/PlayLog.h"
#include "game/ui/game/GameMenu.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace PlayTests;

namespace {

class PlayLogTest : public ::testing::Test {
public:
    LevelHarness h;
    std::int64_t now = 638000000000000000LL;
    std::unique_ptr<Quillon::Tracking::AnalyticsLog> log;

    void SetUp() override
    {
        h.world.WriteLevel(LevelId(1, 1), LevelJson({".S G ."}, "1,1,E"));
        h.world.WriteLevel(LevelId(1, 2), LevelJson({".S G ."}, "1,1,E"));
        // The lambda reads now through the fixture, so the source must be removed before the
        // fixture is destroyed.
        Engine::Clock::SetSource([this] { return now; });
        log = std::make_unique<Quillon::Tracking::AnalyticsLog>(Engine::FileSystem::DataFolder() / "analytics.jsonl");
        Engine::Services::AnalyticsService::Install(log.get());
    }
    void TearDown() override
    {
        // The service was given a raw pointer to the log that the fixture owns, so it is detached
        // while the log still exists.
        Engine::Services::AnalyticsService::Install(nullptr);
        Engine::Clock::SetSource(nullptr);
    }
    std::vector<Engine::Json> Events()
    {
        // Events still held by the log would be missing from the file without this.
        log->Flush();
        std::vector<Engine::Json> events;
        std::ifstream in(Engine::FileSystem::DataFolder() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) events.push_back(Engine::Json::parse(line));
        return events;
    }
    void Solve()
    {
        h.Frames(2);
        h.Swipe(1, 1, Direction::EAST);
        h.Settle();
    }
};

TEST_F(PlayLogTest, TheFirstCompletionReportsRestartsAndTimeOverAllAttemptsAndAReplayReportsNothing)
{
    h.Start(LevelId(1, 2));
    now += 20 * 10000000LL;
    // A restart of the unsolved level keeps the first start's time.
    h.level->screens.gameMenu->RestartClicked();
    now += 25 * 10000000LL;
    Solve();
    auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "Restart_Level0");
    EXPECT_EQ(events[1]["name"], "2");
    // 20 seconds before the restart and 25 after it, at 10,000,000 clock units a second.
    EXPECT_EQ(events[1]["parameters"], (Engine::Json{{"skipped", 0}, {"restarts", 1}, {"time", 45}}));

    // The level again, already completed: nothing about its completion.
    h.level->play.levelStarter->StartAsNewLevel(LevelId(1, 2));
    Solve();
    events = Events();
    // Events() rereads the whole file, so two events still means that the replay added none.
    ASSERT_EQ(events.size(), 2u);
}

TEST_F(PlayLogTest, BrokenLevelsSkipsAndExtrasFollowTheirRules)
{
    h.Start(LevelId(1, 1));
    auto* analytics = h.level->services.playLog;
    analytics->ReportBrokenLevel(LevelId(1, 1), 0);
    analytics->ReportBrokenLevel(LevelId(2, 3), 2);
    analytics->CoinMove(LevelId(2, 3));
    analytics->ReportBrokenLevel(LevelId(2, 3), 2);
    analytics->LevelSkipped(LevelId(2, 3), Game::Tracking::PlayLog::MENU_SKIP);
    analytics->isEnabled = false;
    analytics->CoinHint(LevelId(2, 3));
    const auto events = Events();
    // Of the calls above, the report with 0 moves left, the repeated report for (2, 3) and the
    // hint after disabling leave no event. The first report for (2, 3) and the coin move leave one
    // each, and the skip leaves two, which makes 4.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["name"], "Level Broken");
    EXPECT_EQ(events[0]["parameters"], (Engine::Json{{"level_index", 2003}, {"moves_left", 2}}));
    EXPECT_EQ(events[1]["name"], "coin_move");
    EXPECT_EQ(events[2]["name"], "2003");
    EXPECT_EQ(events[2]["parameters"], (Engine::Json{{"menu", "skip"}}));
    EXPECT_EQ(events[3]["parameters"], (Engine::Json{{"skipped", 1}}));
}

} // namespace
