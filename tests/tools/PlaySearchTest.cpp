// Questions about a board in play: finishable within the moves left or not, how, and within a budget.
#include "ToolTestSupport.h"

#include "engine/Error.h"
#include "engine/Json.h"
#include "solver/Names.h"
#include "solver/PlaySearch.h"

#include <gtest/gtest.h>

using namespace Solver;

namespace {

CompactLevel Level(const Game::Levels::LevelBlueprint& blueprint)
{
    return CompactLevel::FromBlueprint(blueprint, ToolTest::Configuration().Compact());
}

// Takes the occupants, goals and moves left as the game now stands, so a search from this board
// and further play on the same game start from one position.
BoardInPlay Board(const CompactGame& game) { return {game.Occupants(), game.Goals(), game.MovesLeft()}; }


} // namespace

// From boards reached by random play, the verdict agrees with trying every sequence, and the way on it gives
// finishes the level from that board within the moves left.
TEST(PlaySearch, AgreesWithEveryWayOnFromBoardsReachedInPlay)
{
    // The fixed seed draws the same boards on each run, which keeps the tallies checked at the end
    // from depending on luck.
    Engine::RandomGenerator random(2024);
    int finishable = 0, deadEnds = 0;
    for (int boards = 0; boards < 300;) {
        auto blueprint = ToolTest::RandomBoard(random);
        // The brute force branches on every character and direction at each depth, so its work
        // grows as a power of the character count; boards that start with more than three are
        // drawn again and not counted.
        if (!CompactLevel::PlayabilityProblem(blueprint).empty() || blueprint.characters.size() > 3) continue;
        const CompactLevel level = Level(blueprint);
        CompactGame game(level, 5);
        // Two random swipes that keep the level going, then the question with what is left.
        bool going = true;
        for (int played = 0; played < 2 && going;) {
            std::vector<int> cells;
            for (int cell = 0; cell < level.CellCount(); ++cell)
                if (Occupant::IsCharacter(game.Occupants()[std::size_t(cell)])) cells.push_back(cell);
            if (cells.empty()) going = false;
            else {
                const int cell = cells[std::size_t(random.Range(0, int(cells.size())))];
                // Played on a copy: a swipe that is refused or does not count leaves the game and
                // the tally as they were, and another is drawn.
                CompactGame next = game;
                const auto r = next.Play(level.X(cell), level.Z(cell), random.Range(0, DIRECTION_COUNT));
                if (!r.accepted || !r.counts) continue;
                going = r.phase == LevelPhase::ONGOING;
                game = next;
                ++played;
            }
        }
        // A board whose level ended during the random swipes has no question left to ask, so it is
        // dropped before it counts towards the 300.
        if (!going) continue;
        ++boards;
        const PlayAnswer answer = AskFromBoard(level, Board(game), SearchBudget{});
        const bool any = ToolTest::AnyWayWithin(level, game, game.MovesLeft());
        // Must come before the comparison, which would otherwise take an undecided search for a
        // correct dead end.
        ASSERT_NE(answer.verdict, Verdict::UNDECIDED);
        EXPECT_EQ(answer.verdict == Verdict::FINISHABLE, any);
        if (answer.verdict != Verdict::FINISHABLE) {
            ++deadEnds;
            continue;
        }
        ++finishable;
        ASSERT_LE(int(answer.moves.size()), game.MovesLeft());
        // With an answer of three moves, no sequence of two may finish; with one move the depth is
        // 0 and the brute force says no at once.
        EXPECT_FALSE(ToolTest::AnyWayWithin(level, game, int(answer.moves.size()) - 1)) << "not a shortest way on";
        CompactGame follow = game;
        for (std::size_t i = 0; i < answer.moves.size(); ++i) {
            const auto r = follow.Play(answer.moves[i].x, answer.moves[i].z, answer.moves[i].direction);
            ASSERT_TRUE(r.accepted);
            // Completing before the last move fails too, so the answer may not carry spare moves.
            EXPECT_EQ(r.phase, i + 1 == answer.moves.size() ? LevelPhase::LEVEL_COMPLETED : LevelPhase::ONGOING)
                << SolutionText(answer.moves) << " at move " << i + 1;
        }
    }
    // Agreement proves little if nearly all boards get the same verdict, so both kinds must turn
    // up often.
    EXPECT_GT(finishable, 30);
    EXPECT_GT(deadEnds, 30);
}

TEST(PlaySearch, ABudgetOrACancelStopsTheQuestionWithoutAVerdict)
{
    // A wide board with three spiders: many states before any verdict.
    const CompactLevel level = Level(ToolTest::Board({"........", "........", "........", "P..P...P", "........",
                                                      "........", "........", ".......G"}));
    const BoardInPlay start{level.InitialOccupants(), level.InitialGoals(), 30};

    SearchBudget tiny;
    tiny.maxStates = 1;
    EXPECT_EQ(AskFromBoard(level, start, tiny).verdict, Verdict::UNDECIDED);
    SearchBudget noMemory;
    noMemory.maxMemoryBytes = 1;
    EXPECT_EQ(AskFromBoard(level, start, noMemory).verdict, Verdict::UNDECIDED);
    SearchBudget noTime;
    noTime.time = std::chrono::milliseconds(0);
    // The search may find a way on before it notices the time is up, so that verdict passes;
    // claiming a dead end on no time would fail.
    const PlayAnswer late = AskFromBoard(level, start, noTime);
    EXPECT_TRUE(late.verdict == Verdict::UNDECIDED || late.verdict == Verdict::FINISHABLE) << "a quick verdict may come";

    // The flag is up before the call, so no second thread is needed, and the default budget leaves
    // the cancel as the expected reason to stop.
    std::atomic<bool> cancel{true};
    EXPECT_EQ(AskFromBoard(level, start, SearchBudget{}, &cancel).verdict, Verdict::CANCELLED);
}

TEST(PlaySearch, ABoardThatDoesNotFitTheLevelIsADataError)
{
    const CompactLevel level = Level(ToolTest::Board({"S.G"}));
    BoardInPlay board{level.InitialOccupants(), level.InitialGoals(), 2};
    board.occupants.pop_back();
    EXPECT_THROW(AskFromBoard(level, board, SearchBudget{}), Engine::DataError);
    // The level has a single goal, so bit 1 stands for a goal it does not have.
    board = {level.InitialOccupants(), level.InitialGoals() | 2, 2};
    EXPECT_THROW(AskFromBoard(level, board, SearchBudget{}), Engine::DataError);
    // The board is built afresh before each case, so that only one thing is wrong with it at a
    // time.
    board = {level.InitialOccupants(), level.InitialGoals(), 2};
    board.occupants[0] = Occupant::Character(Game::Characters::CharacterType::SNAIL); // on the outer ring: a hole
    EXPECT_THROW(AskFromBoard(level, board, SearchBudget{}), Engine::DataError);
}
