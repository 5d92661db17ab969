#include "LevelHarness.h"

#include "game/persistence/Progress.h"
#include "game/ui/game/GameMenu.h"
#include "game/ui/results/DeathMenu.h"
#include "game/ui/results/LevelCompletedMenu.h"
#include "game/ui/results/OutOfMovesMenu.h"
#include "game/ui/results/PackCompletedMenu.h"
#include "game/undos/UndoManager.h"

#include <gtest/gtest.h>

using namespace PlayTests;
using Game::Levels::InputManager;

namespace {
const Direction& N = Direction::NORTH;
const Direction& E = Direction::EAST;
const Direction& W = Direction::WEST;
const Direction& S = Direction::SOUTH;
} // namespace

class LevelPlayTest : public ::testing::Test {
public:
    LevelHarness h;

    void Open(const std::vector<std::string>& rows, const std::string& solution = "", int pointers = 0,
              const LevelId& id = LevelId(1, 1))
    {
        h.world.WriteLevel(id, LevelJson(rows, solution, pointers));
        h.Start(id);
    }
};

TEST_F(LevelPlayTest, SwipeMovesTheSnailAndCountsOneMove)
{
    Open({". . G", ".S . ."}, "1,1,E 2,1,N");
    ASSERT_EQ(h.MovesLeft(), 2);
    h.Swipe(1, 1, E);
    EXPECT_EQ(h.InputState(), InputManager::State::BLOCKED);
    EXPECT_EQ(h.MovesLeft(), 1);
    EXPECT_EQ(h.level->undoManager->Count(), 1u);
    h.UntilControl();
    EXPECT_EQ(h.InputState(), InputManager::State::IDLE);
    EXPECT_NE(h.CharacterAt(2, 1), nullptr);
    EXPECT_EQ(h.CharacterAt(1, 1), nullptr);
    EXPECT_TRUE(h.Played("walkSnail"));
    EXPECT_TRUE(h.Played("characterSelected"));
}
