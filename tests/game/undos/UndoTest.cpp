/*
 * Plays a move on a small board, undoes it and compares the board with what it was. Undo is
 * reached directly through the manager or through the death, game and out of moves screens. The
 * cases are a fall, a reached goal, a goal animation still playing, a hatched egg and an extra
 * move. Pointers taken before the move are compared afterwards, which shows that undo brings back
 * the same objects and not copies.
 */
#include "../levels/play/LevelHarness.h"

#include "game/slots/Slot.h"
#include "game/ui/game/GameMenu.h"
#include "game/ui/results/DeathMenu.h"
#include "game/ui/results/OutOfMovesMenu.h"
#include "game/undos/UndoManager.h"

#include <gtest/gtest.h>

using namespace PlayTests;
using Game::Levels::InputManager;

namespace {

// The undo effects under the level object, by cell.
std::vector<std::pair<int, int>> UndoEffects(const App::Level::LevelScene& level)
{
    // Cells come back in the order of the level object's children, so a comparison with several
    // cells depends on that order.
    std::vector<std::pair<int, int>> cells;
    for (Engine::SceneObject* child : level.board.levelObject->Children())
        if (child->Name() == "UndoParticles" && !child->IsDestroyed()) {
            const glm::vec3 p = child->GetTransform().Position();
            // The board lies in x and z with one unit to a cell. Rounding first keeps 0.9999 in
            // cell 1, where a plain cast would give 0.
            cells.emplace_back(int(std::lround(p.x)), int(std::lround(p.z)));
        }
    return cells;
}

// Scale is checked too, because a fall shrinks the character to zero.
void ExpectPose(const Game::Characters::Character& c, const glm::vec3& position, const Direction& facing)
{
    const auto& t = c.GetSceneObject().GetTransform();
    EXPECT_NEAR(glm::distance(t.Position(), position), 0.0f, 1e-4f);
    EXPECT_EQ(t.LocalScale(), glm::vec3(1.0f));
    EXPECT_TRUE(c.GetDirection().Is(facing));
    // A quaternion and its negative are the same rotation, so a dot product of -1 is as good as 1.
    EXPECT_NEAR(std::abs(glm::dot(t.Rotation(), facing.ToRotation())), 1.0f, 1e-4f);
}

} // namespace

class UndoTest : public ::testing::Test {
public:
    LevelHarness h;

    // The last row is y 1 and columns count from 1: in "G . ." over ".S . ." the goal is at 1,2
    // and the snail at 1,1. The number of steps in the solution is the number of moves, so "1,1,E
    // 2,1,E" gives two.
    void Open(const std::vector<std::string>& rows, const std::string& solution)
    {
        h.world.WriteLevel(LevelId(1, 1), LevelJson(rows, solution));
        h.Start();
    }
    // Valid only after Open, which builds the level.
    Game::Undos::UndoManager& Undo() { return *h.level->play.undoManager; }
};

TEST_F(UndoTest, EmptyStackPlaysNothingAndKeepsUndoAndRestartOff)
{
    Open({"G . .", ".S . ."}, "1,1,E");
    Undo().Undo();
    EXPECT_FALSE(h.Played("undo"));
    EXPECT_FALSE(h.level->gameScreen.undoButton->IsInteractable());
    EXPECT_FALSE(h.level->gameScreen.restartButton->IsInteractable());
    // An undo with nothing to take back must not give a move either.
    EXPECT_EQ(h.MovesLeft(), 1);
}

TEST_F(UndoTest, UndoOfAFallRestoresTheCharacterAndMarksTheHole)
{
    Open({"G . .", ".S . ."}, "1,1,E 2,1,E");
    auto* snail = h.CharacterAt(1, 1);
    const Direction& facing = snail->GetDirection();
    h.Swipe(1, 1, Direction::WEST);
    h.Settle();
    ASSERT_NE(dynamic_cast<Game::UI::Results::DeathMenu*>(h.Current()), nullptr);
    // The fallen snail is only shrunk, not destroyed, so the same object can be put back.
    EXPECT_EQ(snail->GetSceneObject().GetTransform().LocalScale(), glm::vec3(0.0f));

    h.level->results.death->UndoClicked();
    EXPECT_TRUE(h.Played("undo"));
    EXPECT_EQ(h.CharacterAt(1, 1), snail);
    EXPECT_EQ(h.CharacterAt(0, 1), nullptr);
    ExpectPose(*snail, glm::vec3(1, 0, 1), facing);
    EXPECT_EQ(snail->GetSceneObject().Parent(), h.level->board.charactersParent);
    EXPECT_EQ(h.MovesLeft(), 2);
    // The effect marks 0,1, the cell off the board where the snail fell, not the one it returns
    // to.
    EXPECT_EQ(UndoEffects(*h.level), (std::vector<std::pair<int, int>>{{0, 1}}));
    // That was the only move, so the button goes off at once, before the screens have settled.
    EXPECT_FALSE(h.level->gameScreen.undoButton->GetComponent<Quillon::UI::Core::DisableableButton>()->isEnabled);

    // Back on the game screen the board takes swipes once its transition is done.
    h.Settle();
    EXPECT_EQ(h.Current(), h.level->screens.gameMenu);
    EXPECT_EQ(h.InputState(), InputManager::State::IDLE);
    h.Swipe(1, 1, Direction::EAST);
    // A swipe that was taken starts a move and blocks the input; one that was ignored would leave
    // it IDLE.
    EXPECT_EQ(h.InputState(), InputManager::State::BLOCKED);
}

TEST_F(UndoTest, UndoOfAGoalReachedReopensTheGoalAndTurnsItsTileBack)
{
    // Two snails and two goals: bringing the lower snail home leaves the level unsolved, so the
    // game screen stays and its undo can be used.
    Open({".S . G", ".S G ."}, "1,1,E 1,2,E");
    auto* snail = h.CharacterAt(1, 1);
    const Direction& facing = snail->GetDirection();
    Game::Slots::Slot* goal = h.At(2, 1);
    // Kept from before the move, since reaching the goal turns the tile.
    const glm::quat goalRotation = goal->GetThePlatform()->GetTransform().LocalRotation();
    h.Swipe(1, 1, Direction::EAST);
    h.Settle();
    ASSERT_FALSE(goal->goal);
    ASSERT_EQ(h.MovesLeft(), 1);
    EXPECT_TRUE(h.level->gameScreen.restartButton->IsInteractable());

    h.level->screens.gameMenu->UndoClicked();
    EXPECT_TRUE(goal->goal);
    EXPECT_NEAR(std::abs(glm::dot(goal->GetThePlatform()->GetTransform().LocalRotation(), goalRotation)), 1.0f, 1e-4f);
    EXPECT_EQ(goal->GetCharacter(), nullptr);
    EXPECT_EQ(h.CharacterAt(1, 1), snail);
    EXPECT_EQ(snail->GetSceneObject().Parent(), h.level->board.charactersParent);
    ExpectPose(*snail, glm::vec3(1, 0, 1), facing);
    EXPECT_EQ(h.MovesLeft(), 2);
    EXPECT_EQ(UndoEffects(*h.level), (std::vector<std::pair<int, int>>{{2, 1}}));
    EXPECT_FALSE(h.level->gameScreen.restartButton->GetComponent<Quillon::UI::Core::DisableableButton>()->isEnabled);
}

TEST_F(UndoTest, UndoWhileAGoalAnimationLingersStopsItFirst)
{
    Open({".S . G", ".S G ."}, "1,1,E 1,2,E");
    auto* snail = h.CharacterAt(1, 1);
    Game::Slots::Slot* goal = h.At(2, 1);
    h.Swipe(1, 1, Direction::EAST);
    // Unlike Settle, this stops as soon as the player may move again, while the goal animation is
    // still among the lingering moves.
    h.UntilControl();
    ASSERT_EQ(h.level->play.levelMovement->LingeringMoves().size(), 1u);
    h.level->screens.gameMenu->UndoClicked();
    EXPECT_TRUE(h.level->play.levelMovement->LingeringMoves().empty());
    // An animation that had not been stopped would go on changing the snail during these frames
    // and fail the checks below.
    h.Frames(60);
    EXPECT_TRUE(goal->goal);
    EXPECT_EQ(h.CharacterAt(1, 1), snail);
    EXPECT_EQ(snail->GetSceneObject().GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_NEAR(glm::distance(snail->GetSceneObject().GetTransform().Position(), glm::vec3(1, 0, 1)), 0.0f, 1e-4f);
}

TEST_F(UndoTest, UndoOfAHatchRemovesTheHatchlingAndBringsTheEggBack)
{
    // The grasshopper bounces off the egg, which hatches a snail.
    Open({"G . . .", ".H .o . ."}, "1,1,E");
    auto* egg = h.At(2, 1)->GetEgg();
    ASSERT_NE(egg, nullptr);
    // The solution allows one move, which would bring up the out of moves screen after the swipe.
    // With five the game screen stays.
    h.level->screens.gameMenu->SetMovesLeft(5);
    h.Swipe(1, 1, Direction::EAST);
    h.Settle();
    Game::Characters::Character* hatchling = h.CharacterAt(2, 1);
    ASSERT_NE(hatchling, nullptr);
    ASSERT_EQ(h.At(2, 1)->GetEgg(), nullptr);
    // A Ref turns false once its object is gone, which a plain pointer can't tell.
    Engine::Ref<Game::Characters::Character> hatched(hatchling);

    h.level->screens.gameMenu->UndoClicked();
    EXPECT_EQ(h.At(2, 1)->GetEgg(), egg);
    EXPECT_EQ(h.At(2, 1)->GetCharacter(), nullptr);
    EXPECT_EQ(egg->GetSceneObject().GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_NE(h.CharacterAt(1, 1), nullptr);
    // Only the cell the grasshopper left shows the effect; the egg's cell is occupied again.
    EXPECT_EQ(UndoEffects(*h.level), (std::vector<std::pair<int, int>>{{3, 1}}));
    // The hatchling leaves its cell at once, but the object itself is checked for only after a
    // frame.
    h.Frames(1);
    EXPECT_FALSE(hatched);
}

TEST_F(UndoTest, OutOfMovesScreenUndoesOrGrantsOneExtraMove)
{
    Open({"G . .", ". .S ."}, "2,1,E");
    h.Swipe(2, 1, Direction::EAST);
    h.Settle();
    ASSERT_EQ(h.Current(), h.level->results.outOfMoves);
    h.level->results.outOfMoves->ExtraMoveTriggered();
    EXPECT_EQ(h.MovesLeft(), 1);
    EXPECT_EQ(h.CharacterAt(3, 1) != nullptr, true) << "nothing undone";
    h.Settle();
    EXPECT_EQ(h.InputState(), InputManager::State::IDLE);
    // Spends the granted move without reaching the goal at 1,2, so the screen comes up a second
    // time.
    h.Swipe(3, 1, Direction::NORTH);
    h.Settle();
    ASSERT_EQ(h.Current(), h.level->results.outOfMoves);
    h.level->results.outOfMoves->UndoClicked();
    // Only the northward move is taken back: the snail returns to 3,1 with the granted move in
    // hand, not to 2,1 where it began.
    EXPECT_EQ(h.MovesLeft(), 1);
    EXPECT_NE(h.CharacterAt(3, 1), nullptr);
    h.Settle();
    EXPECT_EQ(h.Current(), h.level->screens.gameMenu);
}
