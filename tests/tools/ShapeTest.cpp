// The shortest solutions of a level taken all together: decisions, who swipes, what they show, decoration.
#include "ToolTestSupport.h"

#include "solver/ShortestSolutions.h"
#include "solver/Shape.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Tools;
using Game::Levels::LevelBlueprint;

namespace {

CompactLevel Level(const LevelBlueprint& blueprint)
{
    return CompactLevel::FromBlueprint(blueprint, ToolTest::Configuration().Compact());
}

bool Completes(const CompactLevel& level, const std::vector<SolverMove>& moves)
{
    CompactGame game(level, int(moves.size()));
    CompactGame::Result r;
    for (const auto& m : moves) r = game.Play(m.x, m.z, m.direction);
    return r.phase == LevelPhase::LEVEL_COMPLETED;
}

// "x,z,D x,z,D ..." as the solver's moves.
std::vector<SolverMove> Moves(const std::string& text)
{
    std::vector<SolverMove> moves;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string move = text.substr(at, end - at);
        const std::size_t first = move.find(','), second = move.find(',', first + 1);
        const char d = move[second + 1];
        moves.push_back({std::stoi(move.substr(0, first)), std::stoi(move.substr(first + 1, second - first - 1)),
                         d == 'N' ? 0 : d == 'W' ? 1 : d == 'E' ? 2 : 3});
        at = end + 1;
    }
    return moves;
}

} // namespace

TEST(ShortestSolutions, CountsTheChoicesAlongTheWay)
{
    // The snail must step east twice. First it has two sensible moves (north, east), then three (north, east,
    // west): one right move among them each time, so random sensible play finds it once in six.
    const CompactLevel level = Level(ToolTest::Board({"...", "S.G"}));
    const ShortestSolutions s = FindShortestSolutions(level);
    ASSERT_TRUE(s.solvable);
    EXPECT_EQ(s.shortest, 2);
    EXPECT_EQ(s.count, 1u);
    EXPECT_TRUE(s.complete);
    ASSERT_EQ(s.sample.size(), 1u);
    EXPECT_EQ(SolutionText(s.sample[0]), "1,1,E 2,1,E");
    EXPECT_NEAR(s.decisions, std::log2(6.0), 1e-9);
    EXPECT_EQ(s.traps, 3);
    EXPECT_EQ(s.forks, 0);
}

TEST(ShortestSolutions, TwoWaysThroughCostNoDecision)
{
    // Either snail steps onto the goal; every other swipe drops one off the strip.
    const ShortestSolutions s = FindShortestSolutions(Level(ToolTest::Board({"SGS"})));
    ASSERT_TRUE(s.solvable);
    EXPECT_EQ(s.count, 2u);
    EXPECT_EQ(s.sample.size(), 2u);
    EXPECT_EQ(s.decisions, 0.0);
    EXPECT_EQ(s.forks, 1);
    EXPECT_EQ(s.traps, 0);
}

TEST(ShortestSolutions, DrawsAnEvenSampleWhenThereAreMany)
{
    const CompactLevel level = Level(ToolTest::Board({"S...", "....", "...G", "S..."}));
    ShortestOptions options;
    options.sampleSize = 64;
    const ShortestSolutions all = FindShortestSolutions(level, options);
    ASSERT_TRUE(all.solvable);
    ASSERT_GT(all.count, 3u);
    options.sampleSize = 3;
    const ShortestSolutions some = FindShortestSolutions(level, options);
    EXPECT_FALSE(some.complete);
    EXPECT_EQ(some.count, all.count);
    EXPECT_NEAR(some.decisions, all.decisions, 1e-9);
    ASSERT_EQ(some.sample.size(), 3u);
    for (const auto& moves : some.sample) {
        EXPECT_EQ(int(moves.size()), all.shortest);
        EXPECT_TRUE(Completes(level, moves)) << SolutionText(moves);
    }
    EXPECT_FALSE(FindShortestSolutions(Level(ToolTest::Board({"S. G"}))).solvable);
}

TEST(ShortestSolutions, StopsUndecidedAtItsLimits)
{
    const CompactLevel level = Level(ToolTest::Board({"S.S.S.", "......", "S.S.S.", "......", "S.S.S.", ".....G"}));
    ShortestOptions options;
    options.maxStates = 50;
    const ShortestSolutions byStates = FindShortestSolutions(level, options);
    EXPECT_TRUE(byStates.exhausted);
    EXPECT_FALSE(byStates.solvable);
    options.maxStates = 2'000'000;
    options.maxBytes = 64 * 1024;
    const ShortestSolutions byMemory = FindShortestSolutions(level, options);
    EXPECT_TRUE(byMemory.exhausted);
    EXPECT_FALSE(byMemory.solvable);
    EXPECT_TRUE(FindShortestSolutions(level).solvable);
}

TEST(Shape, SharesRunsAndFeaturesOfOneSolution)
{
    struct Case {
        std::vector<std::string> rows;
        std::vector<Game::Levels::WallBlueprint> walls;
        const char* solution;
        double topShare;
        int run;
        Feature feature;
        int count;
    };
    const Case cases[] = {
        // A snail's errand: five single steps in a row.
        {{"S....G"}, {}, "1,1,E 2,1,E 3,1,E 4,1,E 5,1,E", 1.0, 5, Feature::HATCH, 0},
        // A spider's slide is no single step.
        {{"P.GS"}, {}, "1,1,E", 1.0, 0, Feature::HATCH, 0},
        // Two snails taking turns: half the swipes each, no run longer than one.
        {{"S.G", "S.G"}, {}, "1,1,E 1,2,E 2,1,E 2,2,E", 0.5, 1, Feature::PUSH, 0},
        // The cockroach runs over the fence.
        {{"R.GS"}, {{1, 1, 2, 1}}, "1,1,E", 1.0, 0, Feature::CRAWL, 1},
        // The beetle pushes the snail on, and the snail steps onto the goal: one single step each.
        {{"ES.G"}, {}, "1,1,E 3,1,E", 0.5, 1, Feature::PUSH, 1},
    };
    for (const auto& c : cases) {
        const LevelBlueprint b = ToolTest::Board(c.rows, c.walls);
        const CompactLevel level = Level(b);
        const std::vector<SolverMove> moves = Moves(c.solution);
        ASSERT_TRUE(Completes(level, moves)) << c.solution;
        const SolutionShape shape = ShapeOf(level, moves);
        EXPECT_EQ(shape.moves, int(moves.size())) << c.solution;
        EXPECT_DOUBLE_EQ(shape.topShare, c.topShare) << c.solution;
        EXPECT_EQ(shape.longestStepRun, c.run) << c.solution;
        EXPECT_EQ(shape.features[std::size_t(c.feature)], c.count) << c.solution;
    }
}

TEST(Shape, NamesDecorationAndKeepsStoppersAndBlockers)
{
    struct Case {
        std::vector<std::string> rows;
        std::vector<std::string> decoration;
    };
    const Case cases[] = {
        // The snail in the corner is never in the way; the one on the right stops the spider on the goal.
        {{"S...", "....", "P.GS"}, {"SNAIL 1,3"}},
        // The snail is the spider's stopper: without it the spider slides past the goal.
        {{"P.GS"}, {}},
        // The egg blocks a shorter way: without it the snail walks straight on.
        {{"S.sG", "...."}, {}},
    };
    for (const auto& c : cases) {
        const LevelBlueprint b = ToolTest::Board(c.rows);
        const CompactLevel level = Level(b);
        const LevelShape shape = ShapeLevel(b, level, 20, true);
        ASSERT_TRUE(shape.shortest.solvable) << c.rows[0];
        EXPECT_TRUE(shape.decorationChecked);
        EXPECT_EQ(shape.decoration, c.decoration) << c.rows[0];
    }
}
