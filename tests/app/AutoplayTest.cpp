/*
 * Runs the autoplay on tiny levels written into a temporary world and compares its exit code and
 * printed lines with exact text. The fixture holds the world and the output capture; each test
 * writes its levels and any configuration first, then starts the run. The last test stands apart:
 * it feeds bad values to the level scene settings and checks the error text.
 */
#include "../game/levels/play/LevelHarness.h"

#include "app/Autoplay.h"
#include "engine/Error.h"
#include "engine/FileSystem.h"
#include "engine/Resources.h"

#include <fstream>

#include <gtest/gtest.h>

using namespace PlayTests;

class AutoplayTest : public ::testing::Test {
public:
    TempWorld world;

    // Gives the exit code together with what the run wrote to stdout; stderr isn't captured.
    std::pair<int, std::string> Run(const std::string& which)
    {
        testing::internal::CaptureStdout();
        const int code = App::RunAutoplay(which);
        return {code, testing::internal::GetCapturedStdout()};
    }
};

TEST_F(AutoplayTest, PlaysEveryLevelThroughSwipesAndReportsEach)
{
    std::ofstream(Engine::Resources::Root() / "config" / "packs.json")
        << R"({"packs": [{"number": 1, "levelCount": 2, "starsToUnlock": 0, "color": [1, 0, 0, 1], "inactiveColor": [1, 0, 0, 1]}]})";
    // Moves are column, row and direction, counted from 1 at the bottom left. Here S goes from 1,1
    // east to 2,1 and 3,1, then north onto G at 3,2: the three moves the report names.
    world.WriteLevel(LevelId(1, 1), LevelJson({". . G", ".S . ."}, "1,1,E 2,1,E 3,1,N"));
    // A lingering goal animation, a push and a hatch on the way.
    world.WriteLevel(LevelId(1, 2), LevelJson({".S . G .", ".E .S G .", ".H .o . ."}, "1,1,E 1,2,E 1,3,E 2,3,E"));
    // Taken before the run, so the checks below show both that the folder setting is back to its
    // old value and that no progress file landed there.
    const auto data = Engine::FileSystem::DataFolder();
    const auto [code, out] = Run("all");
    EXPECT_EQ(out, "1-1 completed in 3 moves (level completed)\n1-2 completed in 4 moves (pack completed)\n");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Engine::FileSystem::DataFolder(), data);
    EXPECT_FALSE(std::filesystem::exists(data / "p-1.dat")) << "progress goes to a scratch folder";
}

TEST_F(AutoplayTest, GoesOnThroughTheResultScreensItNames)
{
    // Two packs of two levels: the second completion ends pack 1 and unlocks pack 2, the third unlocks nothing.
    std::ofstream(Engine::Resources::Root() / "config" / "packs.json")
        << R"({"packs": [{"number": 1, "levelCount": 2, "starsToUnlock": 0, "color": [1, 0, 0, 1], "inactiveColor": [1, 0, 0, 1]},
                        {"number": 2, "levelCount": 2, "starsToUnlock": 2, "color": [0, 1, 0, 1], "inactiveColor": [0, 1, 0, 1]}]})";
    // Names 2-1 alone, which is why only that line of the expected output carries the rating
    // prompt.
    std::ofstream(Engine::Resources::Root() / "config" / "results.json")
        << R"({"restartsBeforeDisplaying": 3, "showAfterLevels": ["2-1"]})";
    for (const LevelId id : {LevelId(1, 1), LevelId(1, 2), LevelId(2, 1), LevelId(2, 2)})
        world.WriteLevel(id, LevelJson({". G", ".S ."}, "1,1,N 1,2,E"));
    const auto [code, out] = Run("all");
    EXPECT_EQ(out, "1-1 completed in 2 moves (level completed)\n"
                   "1-2 completed in 2 moves (pack completed)\n"
                   "2-1 completed in 2 moves (level completed, rating prompt)\n"
                   "2-2 completed in 2 moves (pack completed)\n");
    EXPECT_EQ(code, 0);
}

// Three ways to fail with code 1: a move west off the board's edge, a move from 2,1 although S
// stands at 1,1, and an empty solution.
TEST_F(AutoplayTest, ReportsWhyALevelFailed)
{
    world.WriteLevel(LevelId(1, 1), LevelJson({"G . .", ".S . ."}, "1,1,W"));
    world.WriteLevel(LevelId(1, 2), LevelJson({"G . .", ".S . ."}, "2,1,E"));
    world.WriteLevel(LevelId(1, 3), LevelJson({"G . .", ".S . ."}, ""));
    EXPECT_EQ(Run("1-1"), std::make_pair(1, std::string("1-1 FAILED: ended on the death screen after move 1\n")));
    EXPECT_EQ(Run("1-2"), std::make_pair(1, std::string("1-2 FAILED: move 1 (2,1,E) was refused\n")));
    EXPECT_EQ(Run("1-3"), std::make_pair(1, std::string("1-3 FAILED: no stored solution\n")));
    // A level that was never written also gives 1, while text that isn't a level number at all
    // gives 2. The messages are left open here.
    EXPECT_EQ(Run("1-4").first, 1);
    EXPECT_EQ(Run("one").first, 2);
}

// Covers a wrong element type, a wrong array length and a value out of range.
TEST(LevelSceneSettingsFile, AStringAmongNumbersIsADataErrorNamingTheMember)
{
    TempWorld world;
    const auto file = Engine::Resources::Root() / App::Level::LevelSceneSettings::RESOURCE;
    for (const auto& [text, member] : std::vector<std::pair<std::string, std::string>>{
             {R"({"cameraRigEuler": [60, "0", 0]})", "member \"cameraRigEuler[1]\" is not a number"},
             {R"({"inputPlaneSize": [10]})", "member \"inputPlaneSize\" must be an array of 2 numbers"},
             {R"({"menuTransitionDuration": 0})", "member \"menuTransitionDuration\" must be greater than 0"}}) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // Load reads it. Each case overwrites the one before.
        std::ofstream(file) << text;
        try {
            App::Level::LevelSceneSettings::Load();
            ADD_FAILURE() << text;
        } catch (const Engine::DataError& e) {
            // Searches for the path and member inside the message, so other text may stand around
            // them.
            EXPECT_NE(std::string(e.what()).find("config/levelscene.json: " + member), std::string::npos) << e.what();
        }
    }
}
