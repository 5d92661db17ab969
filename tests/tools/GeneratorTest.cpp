// Difficulty measures, symmetric duplicates, recipes and the generator.
#include "ToolTestSupport.h"

#include "engine/Json.h"
#include "game/levels/LevelReader.h"
#include "solver/Explorer.h"
#include "solver/Generator.h"
#include "tools/LevelFiles.h"
#include "solver/Names.h"
#include "solver/ShortestSolutions.h"
#include "solver/Solver.h"
#include "solver/Symmetry.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Tools {
using namespace ::Solver;
}

using namespace Tools;
using Game::Characters::CharacterType;
using Game::Levels::LevelBlueprint;

namespace {

CompactLevel Level(const LevelBlueprint& blueprint)
{
    return CompactLevel::FromBlueprint(blueprint, ToolTest::Configuration().Compact());
}

// Counted swipe sequences of exactly `depth` moves that complete the level without ending it earlier.
std::uint64_t CountSolutions(const CompactLevel& level, const CompactGame& game, int depth)
{
    // A completing move is counted by the call that plays it, so nothing is left to count at depth
    // 0.
    if (depth == 0) return 0;
    std::uint64_t count = 0;
    for (int cell = 0; cell < level.CellCount(); ++cell) {
        if (!Occupant::IsCharacter(game.Occupants()[std::size_t(cell)])) continue;
        for (int d = 0; d < DIRECTION_COUNT; ++d) {
            // Play changes the game, so each swipe is tried on a copy and the position stays as it
            // was for the next direction.
            CompactGame next = game;
            const auto r = next.Play(level.X(cell), level.Z(cell), d);
            if (!r.accepted || !r.counts) continue;
            // Completion counts only on the last of the depth moves. With depth 2 and two snails
            // each one step from a goal, one step leaves the level ONGOING and the call at depth 1
            // adds the other: two orders, so 2. Death and an empty counter add nothing.
            if (r.phase == LevelPhase::LEVEL_COMPLETED) count += depth == 1;
            else if (r.phase == LevelPhase::ONGOING) count += CountSolutions(level, next, depth - 1);
        }
    }
    return count;
}

bool HasCharacterOnGoal(const LevelBlueprint& b)
{
    for (const auto& c : b.characters)
        for (const auto& p : b.platforms)
            if (p.goal && p.x == c.x && p.z == c.z) return true;
    return false;
}

// Braces hold the smallest and largest value: exactly one spider, at most one snail and at most
// one ladybug egg, solved in 3 to 6 moves. A test that needs other limits changes members of its
// own copy.
RecipeStage SmallStage()
{
    RecipeStage s;
    s.levels = 4;
    s.attempts = 3000;
    s.width = {3, 4};
    s.height = {3, 4};
    s.holes = {0, 2};
    s.walls = {0, 2};
    s.goals = {1, 2};
    s.characters = {{CharacterType::SPIDER, {1, 1}}, {CharacterType::SNAIL, {0, 1}}};
    s.eggs = {{CharacterType::LADYBUG, {0, 1}}};
    s.moves = {3, 6};
    return s;
}

} // namespace

TEST(Explorer, CountsShortestSolutionsStatesAndDeadFirstMoves)
{
    // Two snails, each one step south of its own goal: two orders solve it; every other first move is lost.
    const Exploration two = Explore(Level(ToolTest::Board({"G.G", "S.S"})));
    ASSERT_TRUE(two.solvable);
    EXPECT_EQ(two.shortest, 2);
    EXPECT_EQ(two.shortestSolutions, 2u);
    EXPECT_EQ(two.firstMoves, 8);     // each snail: N and E/W walk, the outer sides fall
    EXPECT_EQ(two.liveFirstMoves, 2); // only the two steps onto a goal
    EXPECT_DOUBLE_EQ(two.DeadEndShare(), 0.75);
    // Every state within two moves: the start, four after one move, four more after two.
    EXPECT_EQ(two.states, 1u + 4u + 4u);
    // Board lists its rows from north to south and numbers cells from 1, so the snails are at 1,1
    // and 3,1 and the goals above them at z 2.
    EXPECT_EQ(SolutionText(two.solution), "1,1,N 3,1,N");

    const Exploration one = Explore(Level(ToolTest::Board({"G  ", "S  "})), {3, 1000});
    EXPECT_EQ(one.shortest, 1);
    EXPECT_EQ(one.liveFirstMoves, 1);
    // The goal is two steps east of the snail, beyond the limit of one move in the first member of
    // the braces.
    const Exploration cut = Explore(Level(ToolTest::Board({"...", "S.G"})), {1, 1000});
    EXPECT_FALSE(cut.solvable);
}

TEST(Explorer, AgreesWithTheSolverAndABruteForceOnRandomBoards)
{
    Engine::RandomGenerator random(15);
    int solved = 0;
    for (int boards = 0; boards < 250;) {
        auto blueprint = ToolTest::RandomBoard(random);
        // Three characters at most keep the brute force small: 12 swipes a step give about 20,000
        // sequences at depth four.
        if (!CompactLevel::PlayabilityProblem(blueprint).empty() || blueprint.characters.size() > 3 ||
            HasCharacterOnGoal(blueprint) || blueprint.CountGoals() == 0)
            continue;
        ++boards;
        const CompactLevel level = Level(blueprint);
        const SolveResult solved_ = Solve(level, {4, 1'000'000});
        const Exploration e = Explore(level, {4, 1'000'000});
        ASSERT_EQ(e.solvable, solved_.solvable);
        if (!e.solvable) continue;
        ++solved;
        EXPECT_EQ(e.shortest, int(solved_.moves.size()));
        EXPECT_EQ(SolutionText(e.solution), SolutionText(solved_.moves));
        // The counter of 100 is far above the depth of four, so running out of moves never ends a
        // brute-force game.
        const CompactGame start(level, 100);
        EXPECT_EQ(e.shortestSolutions, CountSolutions(level, start, e.shortest)) << SolutionText(e.solution);
        // The shortest-solution walk takes the same states in the same order.
        const ShortestSolutions all = FindShortestSolutions(level, {4, 1'000'000});
        ASSERT_TRUE(all.solvable);
        EXPECT_EQ(all.shortest, e.shortest);
        EXPECT_EQ(all.count, e.shortestSolutions);
        EXPECT_EQ(SolutionText(all.sample.front()), SolutionText(e.solution));
        // A first move is live when some shortest solution starts with it.
        int live = 0, first = 0;
        for (int cell = 0; cell < level.CellCount(); ++cell) {
            if (!Occupant::IsCharacter(start.Occupants()[std::size_t(cell)])) continue;
            for (int d = 0; d < DIRECTION_COUNT; ++d) {
                CompactGame next = start;
                const auto r = next.Play(level.X(cell), level.Z(cell), d);
                if (!r.accepted || !r.counts) continue;
                ++first;
                // Live moves complete the level at once or leave a position that the remaining
                // shortest - 1 moves can complete. For a shortest solution of one move
                // CountSolutions gets depth 0 and returns 0, so then only an immediate completion
                // counts.
                live += r.phase == LevelPhase::LEVEL_COMPLETED ||
                        (r.phase == LevelPhase::ONGOING && CountSolutions(level, next, e.shortest - 1) > 0);
            }
        }
        EXPECT_EQ(e.firstMoves, first);
        EXPECT_EQ(e.liveFirstMoves, live);
    }
    // Guards against an empty comparison: boards without a solution within four moves check almost
    // nothing.
    EXPECT_GT(solved, 60);
}

TEST(Symmetry, MovedMirroredAndTurnedCopiesAreTheSameBoard)
{
    const LevelBlueprint original = ToolTest::Board({"G. .", ".P s", "..G."}, {{1, 1, 2, 1}});
    // Builds a copy with every coordinate mapped. A wall is stored by its two cells, so both ends
    // go through the map and the wall stays between the same platforms.
    auto transformed = [&](auto&& map) {
        LevelBlueprint b = original;
        // The map takes x and z by value and returns both results before either member is written,
        // so swapping them works.
        for (auto& p : b.platforms) std::tie(p.x, p.z) = map(p.x, p.z);
        for (auto& c : b.characters) std::tie(c.x, c.z) = map(c.x, c.z);
        for (auto& e : b.eggs) std::tie(e.x, e.z) = map(e.x, e.z);
        for (auto& w : b.walls) {
            std::tie(w.x1, w.z1) = map(w.x1, w.z1);
            std::tie(w.x2, w.z2) = map(w.x2, w.z2);
        }
        return b;
    };
    const std::string canonical = CanonicalBoard(original);
    EXPECT_EQ(CanonicalBoard(transformed([](int x, int z) { return std::pair{x + 3, z + 1}; })), canonical);
    // Subtracting from 10 mirrors the board and also moves it: x from 1 to 4 becomes 9 to 6. The
    // equality thus needs the position ignored as well.
    EXPECT_EQ(CanonicalBoard(transformed([](int x, int z) { return std::pair{10 - x, z}; })), canonical);
    EXPECT_EQ(CanonicalBoard(transformed([](int x, int z) { return std::pair{x, 10 - z}; })), canonical);
    EXPECT_EQ(CanonicalBoard(transformed([](int x, int z) { return std::pair{10 - x, 10 - z}; })), canonical);
    // A quarter turn swaps width and height, 4 by 3 becoming 3 by 4, so the canonical text cannot
    // depend on which way the board lies.
    EXPECT_EQ(CanonicalBoard(transformed([](int x, int z) { return std::pair{z, 10 - x}; })), canonical);

    LevelBlueprint otherKind = original;
    otherKind.characters[0].type = CharacterType::COCKROACH;
    LevelBlueprint otherWall = original;
    otherWall.walls[0] = {1, 1, 1, 2};
    LevelBlueprint otherGoal = original;
    for (auto& p : otherGoal.platforms) p.goal = !p.goal && p.x == 2 && p.z == 2;
    for (const auto* b : {&otherKind, &otherWall, &otherGoal}) EXPECT_NE(CanonicalBoard(*b), canonical);

    // c.json mirrors the board on its diagonal, a kind of copy not tried above. b.json differs in
    // one creature, so it must not be reported.
    const auto problems = DuplicateBoards({{"a.json", original}, {"b.json", otherKind},
                                           {"c.json", transformed([](int x, int z) { return std::pair{z, x}; })}});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].first, "c.json");
    EXPECT_THAT(problems[0].second, ::testing::HasSubstr("the same board as a.json"));
}

TEST(LevelFileText, ReadsBackAsTheSameLevel)
{
    LevelBlueprint b = ToolTest::Board({"G. .", ".P s", "..G."}, {{1, 1, 2, 1}}, "2,2,E 3,2,W");
    b.metadata.pointerCount = 1;
    // Goes through text and parser, so the test depends on what is written and not on how it is
    // laid out.
    const LevelBlueprint back = Game::Levels::LevelReader::FromJson(Engine::Json::parse(LevelFileText(b)), "text");
    EXPECT_EQ(back, b);
}

TEST(Recipe, MistakesNameTheStageAndMember)
{
    const auto good = Engine::Json::parse(R"({"pack": 3, "seed": 4, "stages": [{"levels": 2, "characters": {"SPIDER": [1, 2]}}]})");
    const Recipe r = Recipe::FromJson(good, "r.json");
    EXPECT_EQ(r.pack, 3);
    ASSERT_EQ(r.stages.size(), 1u);
    EXPECT_EQ(r.stages[0].characters[0].second.max, 2);
    // The rules are on unless a recipe says otherwise; features come as a list or with counts.
    EXPECT_EQ(r.stages[0].maxShare, 0.6);
    EXPECT_EQ(r.stages[0].maxStepRun, 4);
    EXPECT_FALSE(r.stages[0].allowDecoration);
    const Recipe counted = Recipe::FromJson(
        Engine::Json::parse(R"({"pack": 4, "stages": [{"characters": {"COCKROACH": 1}, "features": {"CRAWL": 2}}]})"), "r.json");
    ASSERT_EQ(counted.stages[0].features.size(), 1u);
    EXPECT_EQ(counted.stages[0].features[0], std::make_pair(Feature::CRAWL, 2));
    struct Case {
        const char* text;
        const char* message;
    };
    // One mistake for each text, so the message can only come from the check it is meant for.
    const Case cases[] = {
        {R"({"seed": 4, "stages": [{"characters": {"SPIDER": 1}}]})", "member \"pack\" is missing"},
        {R"({"pack": 1, "stages": []})", "member \"stages\" needs a list"},
        {R"({"pack": 1, "stages": [{"characters": {"WORM": 1}}]})", "stage 1: member \"characters.WORM\" names no creature kind"},
        {R"({"pack": 1, "stages": [{"characters": {"SNAIL": [3, 1]}}]})", "smallest value above its largest"},
        {R"({"pack": 1, "stages": [{"characters": {"SNAIL": 1}, "colour": 2}]})", "member \"colour\" is unknown"},
        {R"({"pack": 1, "stages": [{"characters": {"SNAIL": 1}, "features": ["JUMP"]}]})", "HATCH, PUSH, BOUNCE, RETREAT or CRAWL"},
        {R"({"pack": 1, "stages": [{"characters": {"SNAIL": 1}, "features": {"CRAWL": 0}}]})", "\"features.CRAWL\" needs a whole number from 1"},
        {R"({"pack": 1, "stages": [{"characters": {"SNAIL": 1}, "maxShare": 1.5}]})", "\"maxShare\" needs a share"},
        {R"({"pack": 1, "stages": [{"characters": {"SNAIL": 1}, "decoration": 1}]})", "\"decoration\" needs true or false"},
        {R"({"pack": 1, "stages": [{"eggs": {"SNAIL": 1}}]})", "member \"characters\" needs at least one kind"},
    };
    for (const auto& c : cases) {
        try {
            Recipe::FromJson(Engine::Json::parse(c.text), "r.json");
            // Reached only when the recipe was accepted. The failure is not fatal, so the
            // remaining cases still run. An exception of another type is not caught below and
            // fails the whole test.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const BadInput& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.message)) << c.text;
            // The name passed to FromJson stands in front, so a message still names its recipe
            // when several are read.
            EXPECT_THAT(e.what(), ::testing::StartsWith("r.json")) << c.text;
        }
    }
}

TEST(Generator, TheSameSeedMakesTheSameLevelsOnAnyNumberOfThreads)
{
    const RecipeStage stage = SmallStage();
    // A candidate must depend on its four arguments alone; 10 in place of 9 gives another one.
    EXPECT_EQ(MakeCandidate(stage, 9, 0, 17), MakeCandidate(stage, 9, 0, 17));
    EXPECT_NE(MakeCandidate(stage, 9, 0, 17), MakeCandidate(stage, 10, 0, 17));
    auto run = [&](int threads) {
        // A new set for each run: RunStage records the boards it keeps, and a shared set would
        // make the second run refuse what the first had found.
        std::set<std::string> seen;
        return RunStage(stage, 9, 0, ToolTest::Configuration().Compact(), seen, [](const GeneratedLevel&) { return true; },
                        threads);
    };
    const StageRun one = run(1), four = run(4);
    ASSERT_EQ(one.levels.size(), 4u);
    ASSERT_EQ(four.levels.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(one.levels[i].blueprint, four.levels[i].blueprint);
}

TEST(Generator, KeepsOnlyExactLevelsInsideTheWindowAndNoRepeatedBoard)
{
    RecipeStage stage = SmallStage();
    stage.levels = 6;
    stage.maxShortestSolutions = 3;
    stage.characters = {{CharacterType::GRASSHOPPER, {1, 1}}, {CharacterType::SNAIL, {0, 1}}};
    stage.eggs = {{CharacterType::LADYBUG, {1, 1}}};
    stage.features = {{Feature::HATCH, 1}}; // a jump onto the egg
    stage.pointerCount = 2;
    std::set<std::string> seen;
    int refused = 0;
    // The callback accepts the first offer and then every other one, so the run has to go on past
    // refused levels to reach six.
    const StageRun run = RunStage(stage, 21, 1, ToolTest::Configuration().Compact(), seen,
                                  [&](const GeneratedLevel&) { return refused++ % 2 == 0; }, 3);
    ASSERT_EQ(run.levels.size(), 6u);
    EXPECT_EQ(seen.size(), 6u); // refused levels leave no mark
    double previous = 0;
    for (const auto& g : run.levels) {
        const auto& b = g.blueprint;
        EXPECT_EQ(b.GetPlatformMinX(), 1);
        EXPECT_EQ(b.GetPlatformMinZ(), 1);
        EXPECT_LE(Across(b), stage.maxAcross);
        const CompactLevel level = Level(b);
        // The level is solved again here, and its stored solution has to be the very text the
        // solver gives, not just one as short.
        const SolveResult shortest = Solve(level);
        ASSERT_TRUE(shortest.solvable);
        EXPECT_EQ(b.metadata.solutionString, SolutionText(shortest.moves));
        EXPECT_TRUE(stage.moves.Contains(int(shortest.moves.size())));
        EXPECT_EQ(b.metadata.pointerCount, 2);
        EXPECT_LE(g.measures.exploration.shortestSolutions, 3u);
        EXPECT_EQ(WindowMiss(stage, b, level, g.measures), "");
        EXPECT_GE(g.measures.shape.shortest.decisions, previous); // in rising decisions
        previous = g.measures.shape.shortest.decisions;
        // The rules hold over every shortest solution, measured afresh.
        const LevelShape shape = ShapeLevel(b, level, int(shortest.moves.size()), true);
        EXPECT_EQ(RuleMiss(stage, shape), "");
        // front() is evaluated only when the check fails, and then the list is not empty.
        EXPECT_TRUE(shape.decoration.empty()) << shape.decoration.front();
        EXPECT_GE(shape.features[std::size_t(Feature::HATCH)], 1);
        EXPECT_FALSE(b.eggs.empty()); // it must hatch one
    }
}

TEST(Recipe, EveryShippedRecipeReads)
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(MEADOWSTEP_TEST_DATA) + "/recipes")) {
        // Other files in the folder are skipped, and subfolders are not entered.
        if (entry.path().extension() != ".json") continue;
        const Recipe recipe = Recipe::FromFile(entry.path().string());
        EXPECT_FALSE(recipe.stages.empty()) << entry.path();
        ++count;
    }
    // A lower bound, so a further recipe needs no change here, while an empty folder fails.
    EXPECT_GE(count, 9); // the eight packs and the daily puzzle
}
