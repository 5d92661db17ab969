// The breadth-first solver over the compact model: shortest, never through a lost state, bounded.
#include "ToolTestSupport.h"

#include "solver/Explorer.h"
#include "tools/LevelFiles.h"
#include "solver/Names.h"
#include "solver/Solver.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace Tools {
using namespace ::Solver;
}

using namespace Tools;

namespace {

CompactLevel Level(const Game::Levels::LevelBlueprint& blueprint)
{
    return CompactLevel::FromBlueprint(blueprint, ToolTest::Configuration().Compact());
}

// Plays the moves with the counter at their number: every move must leave the level going, the last complete it.
::testing::AssertionResult Completes(const CompactLevel& level, const std::vector<SolverMove>& moves)
{
    CompactGame game(level, int(moves.size()));
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const auto r = game.Play(moves[i].x, moves[i].z, moves[i].direction);
        const LevelPhase wanted = i + 1 == moves.size() ? LevelPhase::LEVEL_COMPLETED : LevelPhase::ONGOING;
        if (!r.accepted || r.phase != wanted)
            return ::testing::AssertionFailure() << "move " << i + 1 << " of " << SolutionText(moves) << " ends "
                                                 << LevelPhaseName(r.phase);
    }
    return ::testing::AssertionSuccess();
}


} // namespace

TEST(Solver, FindsAShortestSolutionThatNeverEndsTheLevelEarly)
{
    Engine::RandomGenerator random(77);
    int solved = 0, unsolved = 0;
    for (int boards = 0; boards < 400;) {
        auto blueprint = ToolTest::RandomBoard(random);
        if (!CompactLevel::PlayabilityProblem(blueprint).empty() || blueprint.characters.size() > 3) continue;
        bool onGoal = false;
        for (const auto& c : blueprint.characters)
            for (const auto& p : blueprint.platforms) onGoal |= p.goal && p.x == c.x && p.z == c.z;
        if (onGoal) continue;
        ++boards;
        const CompactLevel level = Level(blueprint);
        SolveOptions options;
        options.maxMoves = 4;
        const SolveResult result = Solve(level, options);
        // The brute force plays with the counter high enough never to run out.
        const CompactGame start(level, 100);
        if (result.solvable) {
            ++solved;
            EXPECT_TRUE(Completes(level, result.moves));
            EXPECT_FALSE(ToolTest::AnyWayWithin(level, start, int(result.moves.size()) - 1)) << SolutionText(result.moves);
        } else {
            ++unsolved;
            EXPECT_FALSE(ToolTest::AnyWayWithin(level, start, 4));
        }
    }
    EXPECT_GT(solved, 100);
    EXPECT_GT(unsolved, 50);
}

TEST(Solver, AFallIsADeadEndUnlessTheSameMoveCompletesTheLevel)
{
    // The beetle pushes the snail onto the last goal while the egg that lay on it falls off the board: completed.
    auto onGoal = ToolTest::Board({"ESs"});
    onGoal.platforms[2].goal = true;
    SolveResult result = Solve(Level(onGoal));
    ASSERT_TRUE(result.solvable);
    EXPECT_EQ(SolutionText(result.moves), "1,1,E");
    // With the goal elsewhere the same push only loses the egg; the snail has to walk.
    result = Solve(Level(ToolTest::Board({".G.", "ESs"})));
    ASSERT_TRUE(result.solvable);
    EXPECT_EQ(SolutionText(result.moves), "2,1,N");
}

TEST(Solver, CountsStatesAndRespectsTheMoveBound)
{
    const auto b = ToolTest::Board({"...", "S.G"});
    const SolveResult full = Solve(Level(b));
    ASSERT_TRUE(full.solvable);
    EXPECT_EQ(SolutionText(full.moves), "1,1,E 2,1,E");
    EXPECT_EQ(full.states, 4u); // the start, (1,2), (2,1) and (2,2) before the goal is found
    SolveOptions bounded;
    bounded.maxMoves = 1;
    const SolveResult short_ = Solve(Level(b), bounded);
    EXPECT_FALSE(short_.solvable);
    EXPECT_EQ(short_.states, 3u);
    bounded.maxMoves = 0;
    EXPECT_FALSE(Solve(Level(b), bounded).solvable);
}

TEST(Solver, ALevelWithoutGoalsIsCompletedByTheFirstMove)
{
    const SolveResult result = Solve(Level(ToolTest::Board({"...", ".S."})));
    ASSERT_TRUE(result.solvable);
    EXPECT_EQ(result.moves.size(), 1u);
    EXPECT_FALSE(Solve(Level(ToolTest::Board({"..", "ss"}))).solvable); // eggs alone cannot move
}

// 144 creatures of every kind on a 24 x 24 board: a search over it runs for a long while.
CompactLevel CrowdedLevel()
{
    const std::string kinds = "SPHLFBCER";
    std::vector<std::string> rows(24, std::string(24, '.'));
    rows[0][23] = 'G';
    for (int i = 0; i < 144; ++i) rows[std::size_t(1 + i / 12 * 2 % 23)][std::size_t(i % 12 * 2)] = kinds[std::size_t(i % 9)];
    return Level(ToolTest::Board(rows));
}

// A crowded board has long state keys: the state limit alone once let a three-move search take gigabytes. The
// search stops undecided at its memory budget instead.
TEST(Solver, ACrowdedBoardStopsAtTheMemoryBudget)
{
    SolveOptions options;
    options.maxMoves = 3;
    options.maxMemoryBytes = std::uint64_t(64) << 20;
    const SolveResult result = Solve(CrowdedLevel(), options);
    EXPECT_FALSE(result.solvable);
    EXPECT_TRUE(result.exhausted);
    EXPECT_LT(result.states, 200000u);
}

// The solver keeps keys of one to four words in fixed-width tables and wider ones in the general table; the
// explorer always uses the general one and walks the same states in the same order, so both must agree. A state
// that fits one word is packed into it; otherwise, and always past 64 platforms, every creature takes 16 bits.
TEST(Solver, EveryKeyWidthFindsTheSameShortestSolution)
{
    struct Case {
        std::vector<std::string> rows;
        std::size_t keyBytes;
    };
    // Eight rows of nine: 72 platforms.
    auto wide = [](std::vector<std::string> rows) {
        for (auto& row : rows) row.resize(9, '.');
        rows.resize(8, std::string(9, '.'));
        return rows;
    };
    const Case cases[] = {
        {{"S.G"}, 8},
        {{"..G.", "SELR", "...."}, 8},
        {{"..G...", "SSSS..", "RRRR..", "EEEE..", "LLLL..", "......"}, 40}, // sixteen creatures do not fit one
        {wide({"..G.", "SELR", "...."}), 16},
        {wide({"..G...", "SSSS..", "RRRR..", "......"}), 24},
        {wide({"..G...", "SSSS..", "RRRR..", "EEEE..", "......"}), 32},
        {wide({"..G...", "SSSS..", "RRRR..", "EEEE..", "LLLL..", "......"}), 40},
    };
    for (const Case& c : cases) {
        const CompactLevel level = Level(ToolTest::Board(c.rows));
        SolveOptions options;
        options.maxMoves = 8;
        const SolveResult solved = Solve(level, options);
        ExploreOptions explore;
        explore.maxMoves = 8;
        const Exploration walked = Explore(level, explore);
        ASSERT_TRUE(solved.solvable) << c.rows[1];
        EXPECT_EQ(solved.keyBytes, c.keyBytes) << c.rows[1];
        EXPECT_EQ(SolutionText(solved.moves), SolutionText(walked.solution)) << c.rows[1];
        EXPECT_TRUE(Completes(level, solved.moves));
    }
}

// A search that would outgrow its memory cap stops undecided, below the cap, and says which limit stopped it.
TEST(Solver, StopsAtItsMemoryCapAndNamesIt)
{
    const auto blueprint = Tools::ReadPlayableLevel(std::string(MEADOWSTEP_TEST_DATA) + "/Levels/8/12.json");
    const CompactLevel level = Level(blueprint);
    SolveOptions capped;
    capped.maxMemoryBytes = std::size_t(1) << 20; // the full search stores about 61,000 states
    const SolveResult stopped = Solve(level, capped);
    EXPECT_FALSE(stopped.solvable);
    EXPECT_TRUE(stopped.exhausted);
    EXPECT_TRUE(stopped.outOfMemory);
    EXPECT_LE(stopped.bytesHeld, capped.maxMemoryBytes);
    EXPECT_GT(stopped.states, 1000u);
    EXPECT_NE(ExhaustedText(stopped, capped).find("memory limit of 1 MB"), std::string::npos)
        << ExhaustedText(stopped, capped);

    const SolveResult full = Solve(level);
    EXPECT_TRUE(full.solvable);
    EXPECT_FALSE(full.outOfMemory);
    EXPECT_GT(full.bytesPerState, double(full.keyBytes));
}

// A search the player waits on is called off from another thread, or stops at its time budget; either way it
// stops undecided soon after, and says why.
TEST(Solver, ASearchCalledOffOrOutOfTimeStopsUndecided)
{
    const CompactLevel level = CrowdedLevel();
    std::atomic<bool> cancel{false};
    SolveOptions options;
    options.maxMoves = 3;
    options.cancel = &cancel;
    std::thread caller([&cancel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        cancel.store(true);
    });
    const SolveResult called = Solve(level, options);
    caller.join();
    EXPECT_FALSE(called.solvable);
    EXPECT_TRUE(called.exhausted);
    EXPECT_TRUE(called.cancelled);
    EXPECT_NE(ExhaustedText(called, options).find("called off"), std::string::npos);

    SolveOptions timed;
    timed.maxMoves = 3;
    timed.timeBudget = std::chrono::milliseconds(1);
    const SolveResult late = Solve(level, timed);
    EXPECT_TRUE(late.exhausted);
    EXPECT_TRUE(late.outOfTime);
    EXPECT_FALSE(late.cancelled);

    // A flag that stays down changes nothing.
    std::atomic<bool> never{false};
    SolveOptions quiet;
    quiet.cancel = &never;
    const SolveResult solved = Solve(Level(ToolTest::Board({"S.G"})), quiet);
    EXPECT_TRUE(solved.solvable);
    EXPECT_FALSE(solved.exhausted);
}
