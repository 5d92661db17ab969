// The advisor reads the board in play as the solver models it: on shipped levels, played along their stored
// solutions, every board the game holds after a move is the board the compact model reaches with the same moves.
#include "../game/levels/play/LevelHarness.h"

#include "app/level/SolverAdvisor.h"
#include "game/guidance/BoardAdvisor.h"
#include "game/guidance/Pointers.h"
#include "game/solutions/SolutionFactory.h"
#include "solver/CompactBoard.h"
#include "solver/Names.h"
#include "tools/GameConfiguration.h"
#include "tools/LevelFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace PlayTests;

namespace {

std::string ShippedLevel(int pack, int number)
{
    // A file that cannot be opened yields an empty string, which the test takes to mean that the
    // pack has no such level.
    std::ifstream in(std::string(MEADOWSTEP_TEST_DATA) + "/Levels/" + std::to_string(pack) + "/" + std::to_string(number) + ".json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Finds the solver's number for a direction by its place in Direction::ALL. Addresses are
// compared, not values, so the argument must be one of the shared Direction objects; a copy would
// give -1.
int DirectionIndex(const Direction& d)
{
    for (int i = 0; i < Solver::DIRECTION_COUNT; ++i)
        if (Direction::ALL[std::size_t(i)] == &d) return i;
    return -1;
}

} // namespace

// Plays two games in step: a move of the stored solution goes to the compact game and, as a swipe,
// to the real level. Before the move, the real board is converted by the advisor and compared with
// the compact one.
TEST(SolverAdvisor, ReadsEveryBoardOfAStoredSolutionAsTheCompactModelPlaysIt)
{
    int boards = 0;
    for (int pack = 1; pack <= 8; ++pack)
        for (int number = 1; number <= 3; ++number) {
            const std::string file = ShippedLevel(pack, number);
            if (file.empty()) continue;
            SCOPED_TRACE("level " + std::to_string(pack) + "-" + std::to_string(number));
            LevelHarness h;
            h.world.WriteLevel(LevelId(pack, number), file);
            h.Start(LevelId(pack, number));
            const auto blueprint = Tools::ReadPlayableLevel(std::string(MEADOWSTEP_TEST_DATA) + "/Levels/" +
                                                            std::to_string(pack) + "/" + std::to_string(number) + ".json");
            const Solver::CompactLevel compact =
                Solver::CompactLevel::FromBlueprint(blueprint, Tools::GameConfiguration::Load().Compact());
            const auto solution = Game::Solutions::SolutionFactory::Create(blueprint.metadata.solutionString);
            ASSERT_TRUE(solution);
            Solver::CompactGame game(compact, solution->GetMoveCount());
            // The comparison comes before the move, so the starting board is checked too. A
            // solution of 5 moves gives 5 boards, after 0 to 4 moves, and its fifth move is not
            // played.
            for (std::size_t i = 0;; ++i) {
                Solver::BoardInPlay board;
                const auto position = Game::Guidance::BoardPosition::Of(*h.level->board.slotsParent, h.MovesLeft());
                ASSERT_TRUE(h.level->deadEnds.advisor->ToBoard(position, board));
                EXPECT_EQ(board.occupants, game.Occupants()) << "after " << i << " moves";
                EXPECT_EQ(board.goals, game.Goals()) << "after " << i << " moves";
                EXPECT_EQ(board.movesLeft, game.MovesLeft());
                ++boards;
                if (i + 1 >= std::size_t(solution->GetMoveCount())) break; // the last move ends the level
                const auto& move = solution->moves[i];
                game.Play(move.x, move.z, DirectionIndex(*move.direction));
                h.Swipe(move.x, move.z, *move.direction);
                // The board may be read again only once the swipe has played out and control is
                // back.
                h.UntilControl();
                h.Frames(2);
            }
        }
    // Missing levels are skipped above, so this keeps the test from passing with few or no boards
    // compared.
    EXPECT_GT(boards, 100);
}
