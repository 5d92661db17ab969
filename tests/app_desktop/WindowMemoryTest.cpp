/*
 * Follows window settings on their round trip: Restore fills the window options from preferences
 * and the command line, a window opens with them, and Remember writes the live window's state
 * back. The first tests check Restore alone on plain option structs; the last one opens a real
 * window twice.
 */
#include "app/desktop/WindowMemory.h"
#include "engine/sdl/DesktopApp.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace {

namespace Memory = App::Desktop::WindowMemory;

class WindowMemoryTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA); }
    // The process id keeps test processes running in parallel off each other's file. Tests within
    // one process reuse the name, so TearDown must delete the file for the next one to begin as a
    // first start; removing a file that was never written is not an error.
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("meadowstep-window-" + std::to_string(::getpid()) + ".json");
    void TearDown() override { std::filesystem::remove(file); }
};

TEST_F(WindowMemoryTest, AFirstStartOpensAsConfiguredWithTheMinimumAndTheIcon)
{
    Engine::Preferences preferences(file);
    Engine::Sdl::WindowOptions window;
    Memory::Restore(window, App::Options{}, preferences);
    EXPECT_EQ(window.width, 600);
    EXPECT_EQ(window.height, 1000);
    EXPECT_FALSE(window.hasPosition);
    // Stays off when nothing is remembered; the next test expects it on once a place has been
    // stored.
    EXPECT_FALSE(window.fitToDisplays);
    EXPECT_FALSE(window.fullscreen);
    EXPECT_GT(window.minimumWidth, 0);
    EXPECT_GT(window.minimumHeight, 0);
    EXPECT_TRUE(std::filesystem::exists(window.iconPath)) << window.iconPath;
}

TEST_F(WindowMemoryTest, TheRememberedPlaceComesBackAndBadValuesAreLeftOut)
{
    Engine::Preferences preferences(file);
    preferences.SetInt(Memory::WIDTH, 800);
    preferences.SetInt(Memory::HEIGHT, 900);
    preferences.SetInt(Memory::X, 40);
    // A negative coordinate is valid, as a display can lie above or left of the main one, so it
    // must come back unchanged, unlike a negative width.
    preferences.SetInt(Memory::Y, -20);
    preferences.SetInt(Memory::FULLSCREEN, 1);
    Engine::Sdl::WindowOptions window;
    Memory::Restore(window, App::Options{}, preferences);
    EXPECT_EQ(window.width, 800);
    EXPECT_EQ(window.height, 900);
    EXPECT_TRUE(window.hasPosition);
    EXPECT_EQ(window.x, 40);
    EXPECT_EQ(window.y, -20);
    EXPECT_TRUE(window.fitToDisplays);
    EXPECT_TRUE(window.fullscreen);

    // A size given on the command line wins over the remembered one.
    App::Options sized;
    // The options already carry the requested 500 by 700, and Restore must leave them so. The
    // stored 800 by 900 differs on both axes, so an overwrite would show.
    sized.width = 500;
    sized.height = 700;
    Engine::Sdl::WindowOptions asked;
    asked.width = 500;
    asked.height = 700;
    Memory::Restore(asked, sized, preferences);
    EXPECT_EQ(asked.width, 500);
    EXPECT_EQ(asked.height, 700);

    // Nonsense sizes are not used.
    preferences.SetInt(Memory::WIDTH, -5);
    // One size is below the usable range and the other above it; both fall back to the configured
    // 600 by 1000.
    preferences.SetInt(Memory::HEIGHT, 100000);
    Engine::Sdl::WindowOptions fresh;
    Memory::Restore(fresh, App::Options{}, preferences);
    EXPECT_EQ(fresh.width, 600);
    EXPECT_EQ(fresh.height, 1000);
}

} // namespace

namespace {

// A real window: closed at one size and place, it opens again there. (Named as the other window tests, which the
// sanitizer runs treat apart.)
class DesktopFixtureWindowMemory : public WindowMemoryTest {};

TEST_F(DesktopFixtureWindowMemory, AWindowClosedAtASizeOpensAgainAtIt)
{
    // Both runs use this one object, so the second run does not depend on the values being read
    // back from disk.
    Engine::Preferences preferences(file);
    for (int run = 0; run < 2; ++run) {
        Engine::Sdl::DesktopOptions options;
        options.audio = false;
        options.window.allowOffscreen = true;
        Memory::Restore(options.window, App::Options{}, preferences);
        Engine::Sdl::DesktopApp app;
        std::string error;
        // A machine that cannot open a window skips the test with the reason instead of failing
        // it.
        if (!app.Open(options, &error)) GTEST_SKIP() << error;
        if (run == 0) {
            EXPECT_EQ(app.GetWindow().Width(), 600) << "a first start opens at the configured size";
            app.GetWindow().SetSize(500, 600);
            // Lets the resize events be handled before Remember reads the size.
            app.PollEvents();
        } else {
            EXPECT_EQ(app.GetWindow().Width(), 500);
            EXPECT_EQ(app.GetWindow().Height(), 600);
            EXPECT_FALSE(app.GetWindow().IsFullscreen());
        }
        // Must come before Close, while there is still a window to read.
        Memory::Remember(app.GetWindow(), preferences);
        app.Close();
    }
    EXPECT_EQ(preferences.GetInt(Memory::WIDTH), 500);
    EXPECT_EQ(preferences.GetInt(Memory::HEIGHT), 600);
}

} // namespace
