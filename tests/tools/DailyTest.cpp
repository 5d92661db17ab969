// The daily puzzle: one level a date, the same wherever and however it is made.
#include "ToolTestSupport.h"

#include "solver/Solver.h"
#include "solver/Daily.h"

#include <gtest/gtest.h>

using namespace Tools;

TEST(Daily, ReadsOnlyRealDates)
{
    struct Case {
        const char* text;
        bool valid;
    };
    // Leap years follow the full rule: 2028 divides by 4, 1900 by 100 but not by 400, 2000 by 400.
    // The layout is just as strict, with two-digit months, dashes and nothing after the day.
    const Case cases[] = {{"2027-01-02", true}, {"2028-02-29", true},  {"2027-02-29", false}, {"2000-02-29", true},
                          {"1900-02-29", false}, {"2027-04-31", false}, {"2027-13-01", false}, {"2027-1-02", false},
                          {"2027-01-02x", false}, {"", false},          {"0000-01-01", false}, {"2027/01/02", false}};
    for (const auto& c : cases) {
        const auto date = ParseDate(c.text);
        EXPECT_EQ(date.has_value(), c.valid) << c.text;
        if (date) {
            EXPECT_EQ(DateText(*date), c.text);
        }
    }
}

TEST(Daily, TheSameDateMakesTheSameSolvableLevelOnAnyNumberOfThreads)
{
    const CreatureSettings settings = ToolTest::Configuration().Compact();
    const Recipe recipe = DailyRecipe();
    std::vector<Game::Levels::LevelBlueprint> days;
    for (const char* text : {"2027-01-02", "2027-01-03", "2027-06-30"}) {
        // The dates must be valid, as the optional is read without a check.
        const Date date = *ParseDate(text);
        const DailyRun one = MakeDailyLevel(recipe, date, settings, 1);
        // Three threads can finish work in a different order from one, so equal blueprints show
        // that the choice does not depend on it.
        const DailyRun three = MakeDailyLevel(recipe, date, settings, 3);
        ASSERT_TRUE(one.level && three.level) << text;
        EXPECT_EQ(one.level->blueprint, three.level->blueprint) << text;
        // The level is built again from its blueprint alone, so the stored solution is compared
        // with a fresh solve.
        const SolveResult solved = Solve(CompactLevel::FromBlueprint(one.level->blueprint, settings));
        ASSERT_TRUE(solved.solvable) << text;
        EXPECT_EQ(one.level->blueprint.metadata.solutionString, SolutionText(solved.moves)) << text;
        EXPECT_TRUE(RuleMiss(recipe.stages[0], one.level->measures.shape).empty()) << text;
        days.push_back(one.level->blueprint);
    }
    EXPECT_NE(days[0], days[1]);
    EXPECT_NE(days[1], days[2]);
}
