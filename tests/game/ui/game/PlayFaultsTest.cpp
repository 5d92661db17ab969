// Faults found by playing, each pinned by the scene as a player meets it.
#include "GameScreenFixture.h"

#include "game/levels/LevelStarter.h"
#include "game/undos/UndoManager.h"
#include "engine/ui/EventSystem.h"

using namespace GameScreenTests;

namespace {
// A row of six cells with a fence east of the last, so the spider slides the whole row and stops: a long move.
const std::vector<std::string> LONG_ROW = {"G . . . . .", ".P . . . . ."};
const std::string LONG_ROW_FENCE = "{\"x1\": 6, \"z1\": 1, \"x2\": 7, \"z2\": 1}";
} // namespace

TEST_F(GameScreenTest, ASecondSwipeWhileAMoveStillPlaysIsRefusedEvenWhenTheScreenFinishesSlidingIn)
{
    PlayFromStart(LONG_ROW, "1,1,E 6,1,N", 0, LONG_ROW_FENCE);
    // Off the west edge: the death screen.
    h.Swipe(1, 1, W);
    h.Settle();
    ASSERT_EQ(ScreenName(), "DeathMenu");

    // Try again: the board takes swipes while the game screen slides in.
    h.level->play.levelStarter->ConfirmRestart();
    ASSERT_TRUE(h.level->screens.menus->IsTransitioning());
    // Wherever the board is framed, the leaving screen's buttons may still pass over the spider: swipe once they
    // have slid off it, the slide still going.
    for (int i = 0; i < 120 && h.level->services.eventSystem->IsPointerOverInterface(h.Screen(1.0f, 1.0f)); ++i)
        h.scene.Update(LevelHarness::FRAME);
    ASSERT_TRUE(h.level->screens.menus->IsTransitioning());
    h.Swipe(1, 1, E);
    auto* first = Current();
    ASSERT_NE(first, nullptr);
    WaitForTransition();
    ASSERT_EQ(Current(), first) << "the slide must end before the spider's long move";

    // The screen is in, the spider still slides: the board stays blocked and a second swipe starts nothing.
    EXPECT_EQ(h.InputState(), InputManager::State::BLOCKED);
    h.Swipe(1, 1, N);
    EXPECT_EQ(Current(), first);
    EXPECT_EQ(h.level->play.levelMovement->AttemptMove(*h.At(1, 1), *h.At(1, 2)), nullptr);
    // Nor do the buttons, which the end of the slide switched on again.
    Key(Engine::KeyCode::Z, true);
    Key(Engine::KeyCode::R);
    EXPECT_EQ(Current(), first);

    h.Settle();
    EXPECT_EQ(h.InputState(), InputManager::State::IDLE);
    EXPECT_NE(h.CharacterAt(6, 1), nullptr) << "the first move's result must reach the board";
    EXPECT_EQ(h.CharacterAt(1, 1), nullptr);
    EXPECT_EQ(h.MovesLeft(), 1);
    EXPECT_EQ(h.level->play.undoManager->Count(), 1u);
}

TEST_F(GameScreenTest, ShortcutsDuringAMoveDoNothingAndWorkOnceControlReturns)
{
    PlayFromStart(LONG_ROW, "1,1,E 6,1,N", 0, LONG_ROW_FENCE);
    h.Swipe(1, 1, E);
    auto* move = Current();
    ASSERT_NE(move, nullptr);
    for (auto [key, ctrl] : {std::pair{Engine::KeyCode::Z, true}, std::pair{Engine::KeyCode::BACKSPACE, false},
                             std::pair{Engine::KeyCode::R, false}, std::pair{Engine::KeyCode::H, false},
                             std::pair{Engine::KeyCode::ESCAPE, false}}) {
        Key(key, ctrl);
        EXPECT_EQ(Current(), move) << "a key cancelled the move";
    }
    EXPECT_EQ(h.level->play.currentLevel->restarts, 0);
    h.Settle();
    ASSERT_EQ(h.InputState(), InputManager::State::IDLE) << "the board must take swipes again";
    ASSERT_NE(h.CharacterAt(6, 1), nullptr);

    // Now the same keys act: undo puts the spider back, restart counts a restart.
    Key(Engine::KeyCode::Z, true);
    EXPECT_NE(h.CharacterAt(1, 1), nullptr);
    EXPECT_EQ(h.MovesLeft(), 2);
    h.Swipe(1, 1, E);
    h.Settle();
    Key(Engine::KeyCode::BACKSPACE);
    EXPECT_NE(h.CharacterAt(1, 1), nullptr);
    h.Swipe(1, 1, E);
    h.Settle();
    Key(Engine::KeyCode::R);
    EXPECT_EQ(h.level->play.currentLevel->restarts, 1);
    // A plain Z is no shortcut, and undo with nothing to undo is refused by its disabled button.
    h.audio.oneShots.clear();
    Key(Engine::KeyCode::Z);
    Key(Engine::KeyCode::Z, true);
    EXPECT_FALSE(h.Played("undo"));
}

TEST_F(GameScreenTest, UndoOfALaterMoveFinishesAnEarlierGoalAnimationAtItsEndPose)
{
    // The first snail reaches a goal (not the last one); while it sinks, the second snail steps and is undone at once.
    PlayFromStart({"G . . .", ".S G . .S"}, "1,1,E 4,1,W 3,1,N", 0);
    Game::Characters::Character* first = h.CharacterAt(1, 1);
    ASSERT_NE(first, nullptr);
    h.Swipe(1, 1, E);
    h.UntilControl();
    ASSERT_EQ(h.level->play.levelMovement->LingeringMoves().size(), 1u);
    h.Swipe(4, 1, W);
    ASSERT_NE(Current(), nullptr);
    h.UntilControl();
    ASSERT_EQ(h.level->play.levelMovement->LingeringMoves().size(), 1u) << "the goal animation must still play for this test";

    Key(Engine::KeyCode::Z, true);
    EXPECT_TRUE(h.level->play.levelMovement->LingeringMoves().empty());
    EXPECT_NE(h.CharacterAt(4, 1), nullptr) << "the snail's move was undone";
    // The first has gone into its goal for good: shrunk away on the turned tile, not frozen half-way.
    EXPECT_FLOAT_EQ(first->GetSceneObject().GetTransform().LocalScale().x, 0.0f);
    EXPECT_FALSE(h.At(2, 1)->goal);
    const glm::vec3 scaleBefore = first->GetSceneObject().GetTransform().LocalScale();
    h.Frames(60);
    EXPECT_EQ(first->GetSceneObject().GetTransform().LocalScale(), scaleBefore);
}
