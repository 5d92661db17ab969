/*
 * Plays a scripted session on the real desktop game and checks which events reach the analytics
 * file. The fixture installs its audio output, clock source and log for the whole process, Play
 * runs a script through a ScriptSession, and Events reads the file back. The clock returns a
 * counter that moves on only when the frame driver runs a frame, so logged durations follow from
 * the number of frames and not from the machine's speed. Play has to come before Events, because
 * it flushes the log.
 */
#include "app/desktop/DesktopGame.h"
#include "app/script/ScriptSession.h"
#include "engine/Clock.h"
#include "engine/FileSystem.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/services/AnalyticsService.h"
#include "engine/ui/SceneLoader.h"
#include "framework/tracking/AnalyticsLog.h"
#include "PlayerFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

constexpr float FRAME = 1.0f / 60.0f;
// An integer division that drops the remainder: 600 frames add up to ten seconds less at most 590
// ticks.
constexpr std::int64_t TICKS_PER_FRAME = Engine::Clock::TICKS_PER_SECOND / 60;

// A scripted session on the real game whose clock runs with its frames, writing the play log to its data folder.
class AnalyticsSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = DesktopTests::MakePlayerFolder("analytics-session");
        Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA);
        Engine::AudioOutput::Install(&audio);
        Engine::Clock::SetSource([this] { return now; });
        log = std::make_unique<Quillon::Tracking::AnalyticsLog>(folder / "analytics.jsonl");
        // The service gets a plain pointer; the fixture's unique_ptr keeps the ownership.
        Engine::Services::AnalyticsService::Install(log.get());
    }
    void TearDown() override
    {
        // Uninstalled before the log is destroyed, so the service is not left pointing at a dead
        // object. The log in turn goes before its folder is removed.
        Engine::Services::AnalyticsService::Install(nullptr);
        log.reset();
        Engine::Clock::SetSource({});
        Engine::AudioOutput::Install(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // Runs the script on a new game; true when every command was ok.
    bool Play(const std::string& script, std::string& output)
    {
        App::Options options;
        options.level = "1-7";
        auto game = App::BuildDesktopGame(options, &queue);
        Engine::Scene& scene = game->scene;
        App::Script::FrameDriver driver;
        // The scene is held by reference, so the driver may run frames only while the game lives.
        // The clock moves after the update: a frame sees the time at which it began.
        driver.frame = [this, &scene] {
            scene.Update(FRAME);
            now += TICKS_PER_FRAME;
        };
        driver.frame();
        App::Script::ScriptSession session(*game, queue, driver);
        std::istringstream in(script);
        std::ostringstream out;
        const bool ok = session.Run(in, out);
        output = out.str();
        game.reset();
        Engine::SceneLoader::UnregisterAll();
        log->Flush();
        return ok;
    }
    std::vector<Engine::Json> Events() const
    {
        std::vector<Engine::Json> events;
        std::ifstream in(folder / "analytics.jsonl");
        // Each line is parsed on its own, so an event must not span lines.
        for (std::string line; std::getline(in, line);) events.push_back(Engine::Json::parse(line));
        return events;
    }

    std::filesystem::path folder;
    Engine::NullAudioOutput audio;
    Engine::InputQueue queue;
    std::int64_t now = Engine::Clock::FromUnixSeconds(1767225600);
    std::unique_ptr<Quillon::Tracking::AnalyticsLog> log;
};

TEST_F(AnalyticsSession, TheLogHoldsTheLevelFlowWithTheFirstStartsTimeAndNoReplayedCompletion)
{
    // 1-7: a move, ten seconds of thinking, a restart, the solution; on to 1-8; then 1-7 again from the main menu.
    const std::string solve = "swipe 1,3,S\nwait idle\nswipe 1,1,E\nwait idle\nswipe 3,1,E\nwait idle\nswipe 4,1,W\nwait idle\n";
    const std::string script = "click PlayButton\n"
                               "wait idle\n"
                               "swipe 1,3,S\n"
                               "wait idle\n"
                               "wait 600\n"
                               "key R\n"
                               "wait idle\n" +
                               solve +
                               "click NextLevelButton\n"
                               "wait idle\n"
                               "click MainMenuButton\n"
                               "wait idle\n"
                               "click LevelButton7\n"
                               "wait idle\n" +
                               solve + "state\n";
    std::string output;
    ASSERT_TRUE(Play(script, output)) << output;
    // Shows that the replay really reached its completion; without that, the missing second event
    // would prove nothing.
    ASSERT_NE(output.find("\"screen\":\"LevelCompletedMenu\""), std::string::npos) << output;

    std::vector<std::string> names;
    const std::vector<Engine::Json> events = Events();
    const Engine::Json* completion = nullptr;
    for (const Engine::Json& e : events) {
        names.push_back(e["name"]);
        EXPECT_TRUE(e["time"].is_string());
        if (e["name"] == "7") completion = &e;
    }
    // The first completion of 1-7 is reported once: the replay from the main menu adds nothing.
    EXPECT_EQ(names, (std::vector<std::string>{"Restart_Level0", "7", "Level_Start8"}));
    ASSERT_NE(completion, nullptr);
    EXPECT_EQ((*completion)["parameters"]["skipped"], 0);
    EXPECT_EQ((*completion)["parameters"]["restarts"], 1);
    // The time counts from the first start, before the restart: the ten seconds of waiting and the play after.
    const int seconds = (*completion)["parameters"]["time"];
    // 600 waited frames of 1/60 second make the ten; the upper bound leaves less than ten for the
    // moves. A time counted from the restart would leave the waiting out.
    EXPECT_GE(seconds, 10);
    EXPECT_LT(seconds, 20);
}

} // namespace
