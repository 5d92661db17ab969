/*
 * Checks that the back key leads off the result screens to a fixed place. The cases are a table of
 * BackCase rows: one parameterised test builds a fresh harness for a row, lets its reach function
 * play to the screen, presses back and compares the screen name with the expected one. Since no
 * harness is shared, a row must do its whole setup itself.
 */
#include "ResultsHarness.h"

#include <functional>

#include <gtest/gtest.h>

using namespace ResultTests;

namespace {

struct BackCase {
    const char* screen;
    // Brings the harness onto the screen.
    std::function<void(ResultsHarness&)> reach;
    // Where the back key leads.
    const char* then;
};

class BackKeyTest : public ::testing::TestWithParam<BackCase> {};

void Solve(ResultsHarness& h, const LevelId& id)
{
    h.PlayFromStart(id);
    h.Solve();
}

} // namespace

TEST_P(BackKeyTest, EveryResultScreenHasAWayBackByTheBackKey)
{
    const BackCase& c = GetParam();
    ResultsHarness h(R"(["1-2"])");
    c.reach(h);
    // The name is checked straight after reach, so reach has to end on the screen. A fatal check
    // keeps the back key from being pressed on a wrong one.
    ASSERT_EQ(h.ScreenName(), c.screen);
    h.Back();
    EXPECT_EQ(h.ScreenName(), c.then);
    // Wrapped in std::string to compare the text, since two const char pointers would compare
    // addresses.
    if (std::string(c.then) == "GameMenu") {
        EXPECT_EQ(h.InputState(), Game::Levels::InputManager::State::IDLE);
        h.Back(); // on the game screen the back key leads to the main menu
        h.Settle();
        EXPECT_EQ(h.ScreenName(), "MainMenu");
    }
}

// The screen name becomes the test's name, so it must be unique among the rows and hold no spaces
// or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Screens, BackKeyTest,
    ::testing::Values(
        // Back from a solved level leaves for the main menu; only the button plays on.
        BackCase{"LevelCompletedMenu", [](ResultsHarness& h) { Solve(h, LevelId(1, 1)); }, "MainMenu"},
        BackCase{"RateMenu", [](ResultsHarness& h) { Solve(h, LevelId(1, 2)); h.Click("NextLevelButton"); }, "GameMenu"},
        BackCase{"PackUnlockedMenu",
                 [](ResultsHarness& h) {
                     h.PlayFromStart(LevelId(1, 2));
                     // Must come before the solve: without this record, solving the same level 1-2
                     // leads by the next button to RateMenu, as in the row above.
                     h.Progress().LevelCompleted(LevelId(2, 1), false, true);
                     h.Solve();
                 },
                 "MainMenu"},
        BackCase{"PackCompletedMenu", [](ResultsHarness& h) { Solve(h, LevelId(1, 3)); }, "MainMenu"},
        BackCase{"DeathMenu",
                 [](ResultsHarness& h) {
                     h.PlayFromStart();
                     h.Swipe(1, 1, Direction::WEST);
                     h.Settle();
                 },
                 "GameMenu"},
        BackCase{"OutOfMovesMenu",
                 [](ResultsHarness& h) {
                     h.PlayFromStart();
                     h.MoveAside();
                     h.Swipe(2, 1, Direction::WEST); // the last move, back where it started
                     h.Settle();
                 },
                 "GameMenu"},
        BackCase{"SkipLevelMenu",
                 [](ResultsHarness& h) {
                     h.PlayFromStart(LevelId(1, 2));
                     // The third restart is the one expected to end on SkipLevelMenu.
                     for (int i = 0; i < 3; ++i) {
                         h.MoveAside();
                         h.Click("RestartButton");
                     }
                 },
                 "GameMenu"},
        BackCase{"HintTutorialCompletedMenu",
                 [](ResultsHarness& h) {
                     h.PlayFromStart();
                     // Opened directly by name instead of by playing a tutorial. If no menu
                     // matches, nothing opens and the test's first name check fails.
                     for (const auto& menu : h.level->screens.menus->AllMenus())
                         if (menu->GetSceneObject().Name() == "HintTutorialCompletedMenu") h.level->screens.menus->Transition(*menu.Get());
                     h.Settle();
                 },
                 "GameMenu"}),
    [](const auto& info) { return std::string(info.param.screen); });
