#include "../game/levels/play/LevelHarness.h"

#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "game/persistence/Progress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

using namespace PlayTests;

namespace {

bool WaitFor(const std::function<bool()>& condition)
{
    for (int i = 0; i < 400; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

} // namespace

// A file where the data folder should be: every save fails. The player is told once, on screen and in the log,
// play goes on underneath the notice, and saving resumes as soon as the folder can be made.
TEST(SaveNotice, ShowsWhileSavesFailWithoutBlockingPlayAndGoesWhenSavingWorksAgain)
{
    LevelHarness h;
    h.world.WriteLevel(LevelId(1, 1), LevelJson({". . G", ".S . ."}, "1,1,E 2,1,E 3,1,N"));
    const auto data = Engine::FileSystem::DataFolder();
    std::filesystem::remove_all(data);
    std::ofstream(data) << "not a folder";
    std::vector<std::string> lines;
    Engine::Log::SetSink([&](Engine::Log::Level, const std::string& text) { lines.push_back(text); });

    h.Start();
    auto* progress = h.level->progress;
    auto* panel = h.scene.FindByName("SaveNoticePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->GetComponent<Engine::UI::Image>()->raycastTarget);

    // The folder is checked when the game starts, and every save fails after that.
    progress->AddCoins(1);
    progress->AddCoins(1);
    ASSERT_TRUE(WaitFor([&] { return progress->IsSavingFailing(); }));
    h.Frames(1);
    EXPECT_TRUE(panel->ActiveSelf());
    // Swipes still reach the board under the notice.
    h.Swipe(1, 1, Direction::EAST);
    h.UntilControl();
    EXPECT_NE(h.CharacterAt(2, 1), nullptr);

    std::filesystem::remove(data);
    progress->AddCoins(1);
    ASSERT_TRUE(WaitFor([&] { return !progress->IsSavingFailing(); }));
    h.Frames(1);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(std::filesystem::exists(data / "p-1.dat"));
    progress->Quit();
    Engine::Log::SetSink(nullptr);

    int failures = 0, resumed = 0;
    for (const auto& line : lines) {
        failures += line.find("Progress - save failed, progress is not being kept") != std::string::npos;
        resumed += line.find("Progress - saving works again") != std::string::npos;
    }
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(resumed, 1);
}
