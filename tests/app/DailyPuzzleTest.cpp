// The day's puzzle as the game makes it on its worker is the level the level tool prints for that day.
#include "app/level/DailyPuzzle.h"
#include "engine/Resources.h"
#include "solver/Symmetry.h"
#include "tools/Commands.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(DailyPuzzle, TheGameMakesTheLevelTheToolPrintsForTheDay)
{
    // The resource root is shared by the whole process, so the old one is kept here and put back
    // at the end for the tests that run after this one.
    const auto previous = Engine::Resources::Root();
    Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA);
    const Solver::CreatureSettings settings = App::Level::DailyPuzzle::GameSettings();
    // Across a year's end and a leap day.
    for (const char* day : {"2027-12-31", "2028-01-01", "2028-02-29"}) {
        std::ostringstream out, err;
        ASSERT_EQ(Tools::Daily({day, 2}, out, err), 0) << day << ": " << err.str();
        const auto made = App::Level::DailyPuzzle::MakeLevel(*Game::Daily::ParseDate(day), settings);
        ASSERT_TRUE(made.level) << day << ": " << made.problem;
        // Both sides are compared as the full text of a level file, so a difference in a single
        // field or in the layout of the text fails too.
        EXPECT_EQ(Solver::LevelFileText(*made.level), out.str()) << day;
        EXPECT_FALSE(made.level->metadata.solutionString.empty()) << day;
    }
    Engine::Resources::SetRoot(previous);
}

TEST(DailyPuzzle, AMissingRecipeIsAProblemNotACrash)
{
    const auto previous = Engine::Resources::Root();
    Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA);
    // The creature settings are read while the root still points at the shipped data. Read after
    // the switch to the fixtures, they could fail first and hide the problem that MakeLevel has to
    // report.
    const Solver::CreatureSettings settings = App::Level::DailyPuzzle::GameSettings();
    Engine::Resources::SetRoot(MEADOWSTEP_TEST_FIXTURES);
    const auto made = App::Level::DailyPuzzle::MakeLevel({2027, 1, 2}, settings);
    Engine::Resources::SetRoot(previous);
    EXPECT_FALSE(made.level);
    EXPECT_NE(made.problem.find("daily.json"), std::string::npos) << made.problem;
}
