/*
 * Plays whole levels through swipes and checks what a move does to the board, the move counter,
 * the undo list, the input state and the final screen. Each test writes a small level, starts it,
 * swipes, and then advances frames: UntilControl stops when the current move is over, while Settle
 * also waits for lingering moves and screen changes. The counter starts at the number of moves in
 * the level's solution, so the solution text decides how many swipes a test has.
 */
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
// References and not copies: binding one does not read the Direction object, so it does not matter
// whether that object is already initialised when this file's globals are set up.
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
        // The file must exist before Start, which makes the level current and runs its first
        // frame.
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
    // Counter and undo list change as soon as the move starts, not when its animation ends; only
    // one frame has run here.
    EXPECT_EQ(h.MovesLeft(), 1);
    EXPECT_EQ(h.level->play.undoManager->Count(), 1u);
    h.UntilControl();
    EXPECT_EQ(h.InputState(), InputManager::State::IDLE);
    EXPECT_NE(h.CharacterAt(2, 1), nullptr);
    EXPECT_EQ(h.CharacterAt(1, 1), nullptr);
    EXPECT_TRUE(h.Played("walkSnail"));
    EXPECT_TRUE(h.Played("characterSelected"));
}

TEST_F(LevelPlayTest, RefusedSwipesStartNothingAndLeaveInputIdle)
{
    // An egg cannot be moved, and nothing moves with the counter at 0.
    Open({"G . . .", ".o . .S ."}, "3,1,N");
    h.Swipe(1, 1, E);
    EXPECT_EQ(h.InputState(), InputManager::State::IDLE);
    // The same move is tried past the input code, to show that the refusal comes from the movement
    // driver too.
    EXPECT_EQ(h.level->play.levelMovement->AttemptMove(*h.At(1, 1), *h.At(2, 1)), nullptr);
    EXPECT_EQ(h.MovesLeft(), 1);

    // The snail at (3, 1) could otherwise walk west, so the counter at 0 is what stops it.
    h.level->screens.gameMenu->SetMovesLeft(0);
    h.Swipe(3, 1, W);
    EXPECT_EQ(h.InputState(), InputManager::State::IDLE);
    EXPECT_EQ(h.level->play.levelMovement->CurrentMove(), nullptr);
    EXPECT_NE(h.CharacterAt(3, 1), nullptr);
}

TEST_F(LevelPlayTest, WrongCreatureWhileATutorialMoveIsForcedShowsNoMarkerAndMovesNothing)
{
    // A pointer count of 1 forces the first solution move, 1,1,E. The snail at (4, 2) belongs to
    // the second move and has to wait.
    Open({". . . .S", ".S . . G"}, "1,1,E 4,2,S", 1);
    h.Swipe(4, 2, W);
    EXPECT_EQ(h.InputState(), InputManager::State::IDLE);
    EXPECT_FALSE(h.Played("characterSelected"));
    EXPECT_EQ(h.level->play.inputManager->CurrentSelection(), nullptr);
    EXPECT_NE(h.CharacterAt(4, 2), nullptr);
    EXPECT_EQ(h.MovesLeft(), 2);
    // The right creature in the wrong direction is refused too; the shown move is taken.
    h.Swipe(1, 1, N);
    EXPECT_EQ(h.InputState(), InputManager::State::IDLE);
    h.Swipe(1, 1, E);
    EXPECT_EQ(h.InputState(), InputManager::State::BLOCKED);
}

TEST_F(LevelPlayTest, BlockedMoveCostsNothingCannotBeUndoneButBlocksInputWhilePlaying)
{
    // Open has no parameter for walls, so the level is written directly. The wall stands between
    // (1, 1) and (2, 1), right in the snail's way.
    h.world.WriteLevel(LevelId(1, 1), LevelJson({". . G", ".S . ."}, "1,1,E", 0,
                                                "{\"x1\": 1, \"z1\": 1, \"x2\": 2, \"z2\": 1}"));
    h.Start();
    h.Swipe(1, 1, E);
    ASSERT_NE(h.level->play.levelMovement->CurrentMove(), nullptr);
    EXPECT_EQ(h.InputState(), InputManager::State::BLOCKED);
    EXPECT_EQ(h.MovesLeft(), 1);
    EXPECT_TRUE(h.level->play.undoManager->IsEmpty());
    h.UntilControl();
    EXPECT_EQ(h.InputState(), InputManager::State::IDLE);
    EXPECT_NE(h.CharacterAt(1, 1), nullptr);
    // Nothing was counted, so there is nothing to undo or restart, and both buttons stay off even
    // though input is free again.
    EXPECT_FALSE(h.level->gameScreen.restartButton->IsInteractable());
    EXPECT_FALSE(h.level->gameScreen.undoButton->IsInteractable());
}

TEST_F(LevelPlayTest, ControlReturnsWhileAGoalAnimationLingersAndASecondMoveMayStart)
{
    Open({". . G .", ".S G .S ."}, "1,1,E 3,1,N");
    h.Swipe(1, 1, E);
    h.UntilControl();
    auto* driver = h.level->play.levelMovement;
    // The snail that entered the goal is still animating, but as a lingering move it no longer
    // holds up the player. The goal at (2, 1) is already used up by then.
    ASSERT_EQ(driver->LingeringMoves().size(), 1u);
    EXPECT_EQ(h.InputState(), InputManager::State::IDLE);
    EXPECT_FALSE(h.At(2, 1)->goal);
    EXPECT_TRUE(h.level->gameScreen.restartButton->IsInteractable());

    // The second snail enters the last goal at (3, 2) while the first is still busy; the level
    // then ends once both are done.
    h.Swipe(3, 1, N);
    EXPECT_NE(driver->CurrentMove(), nullptr);
    EXPECT_EQ(driver->LingeringMoves().size(), 1u);
    h.Settle();
    EXPECT_TRUE(driver->LingeringMoves().empty());
    EXPECT_TRUE(h.Played("levelCompleted"));
    EXPECT_NE(dynamic_cast<Game::UI::Results::LevelCompletedMenu*>(h.Current()), nullptr);
    EXPECT_TRUE(h.level->services.progress->IsLevelCompleted(LevelId(1, 1)));
}

TEST_F(LevelPlayTest, CompletionWinsOverAFallInTheSameMove)
{
    // The beetle pushes a snail onto the only goal and the egg lying there off the board.
    Open({". . .", ".E .S GoS"}, "1,1,E");
    h.Swipe(1, 1, E);
    h.Settle();
    EXPECT_TRUE(h.Played("fireworks"));
    EXPECT_TRUE(h.Played("levelCompleted"));
    // The solution has one move, so the counter is at 0 as well; completion comes before that too.
    EXPECT_FALSE(h.Played("outOfMoves"));
    EXPECT_NE(dynamic_cast<Game::UI::Results::LevelCompletedMenu*>(h.Current()), nullptr);
    EXPECT_TRUE(h.level->services.progress->IsLevelCompleted(LevelId(1, 1)));
    // The completion effect appears under the level object.
    EXPECT_NE(h.level->board.levelObject->FindChild("LevelCompletedParticles"), nullptr);
}

TEST_F(LevelPlayTest, CompletingTheLastLevelOfAPackShowsThePackCompletedScreen)
{
    // Level 30 is the last of pack 2. The same kind of finish in level 1 of pack 1 leads to
    // LevelCompletedMenu instead.
    Open({". . .", ".S G ."}, "1,1,E", 0, LevelId(2, 30));
    h.Swipe(1, 1, E);
    h.Settle();
    EXPECT_NE(dynamic_cast<Game::UI::Results::PackCompletedMenu*>(h.Current()), nullptr);
}

// One losing level: the board, the solution that sets the counter, the cell and direction of the
// single swipe, and whether DeathMenu or OutOfMovesMenu must follow. The name becomes part of the
// test name, so it has to be unique and made of letters and digits.
struct OutcomeCase {
    const char* name;
    std::vector<std::string> rows;
    std::string solution;
    int x, z;
    const Direction* direction;
    bool death;
};

class LevelOutcomeTest : public LevelPlayTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(LevelOutcomeTest, EndsOnItsScreenWithInputBlocked)
{
    const OutcomeCase& c = GetParam();
    Open(c.rows, c.solution);
    h.Swipe(c.x, c.z, *c.direction);
    h.Settle();
    // Unlike after an ordinary move, control does not come back once the level is lost.
    EXPECT_EQ(h.InputState(), InputManager::State::BLOCKED);
    if (c.death) {
        EXPECT_NE(dynamic_cast<Game::UI::Results::DeathMenu*>(h.Current()), nullptr);
        EXPECT_FALSE(h.Played("outOfMoves"));
    } else {
        EXPECT_NE(dynamic_cast<Game::UI::Results::OutOfMovesMenu*>(h.Current()), nullptr);
        EXPECT_TRUE(h.Played("outOfMoves"));
    }
}

// The solutions are chosen for their length. "fall" and "noCharacterLeft" have two moves, so one
// is left after the swipe and the counter cannot be what ends the level; the other two have one
// move and reach 0. In "noCharacterLeft" the snail enters the goal at (2, 1) while the one at (1,
// 2) stays open, and the egg at (3, 1) does not count as a character.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, LevelOutcomeTest,
    ::testing::Values(
        OutcomeCase{"fall", {"G . .", ".S . ."}, "1,1,E 2,1,N", 1, 1, &Direction::WEST, true},
        // The last move on the counter ends the level, but a fall with it is a death.
        OutcomeCase{"lastMoveFalls", {"G . .", ".S . ."}, "1,1,E", 1, 1, &Direction::WEST, true},
        OutcomeCase{"outOfMoves", {"G . .", ". .S ."}, "2,1,E", 2, 1, &Direction::EAST, false},
        // Every character went into a goal while goals remain: lost.
        OutcomeCase{"noCharacterLeft", {"G . .", ".S G .o"}, "1,1,E 2,1,N", 1, 1, &Direction::EAST, true}),
    [](const auto& info) { return std::string(info.param.name); });
