/*
 * Follows the guidance through whole levels: the forced opening moves, the hints asked for
 * afterwards, and what happens when the player leaves the stored solution. Nearly every test opens
 * a level with a chosen number of tutorial moves, swipes as a player would, and then reads the
 * state of the pointers. Swipes matter as much as queries here, because forced moves show
 * themselves by refusing any other swipe.
 */
#include "../levels/play/LevelHarness.h"

#include "game/guidance/Pointer.h"
#include "game/guidance/Pointers.h"
#include "game/persistence/Progress.h"
#include "game/ui/game/GameMenu.h"
#include "game/ui/hints/HintPanel.h"
#include "game/undos/UndoManager.h"

#include <gtest/gtest.h>

using namespace PlayTests;
using Game::Guidance::Pointer;
using Game::Levels::InputManager;

namespace {
const Direction& E = Direction::EAST;
// Snail A walks along the bottom row to the goal; snail B waits at the top.
const std::vector<std::string> ROWS{".S . . . .", ". . . . .", ".S . . . G"};
// Snail A makes moves 1 to 3, snail B move 4, and A move 5 onto the goal. The change of snail
// after move 3 is what stops a hint from growing.
const std::string SOLUTION = "1,1,E 2,1,E 3,1,E 1,3,E 4,1,E";
} // namespace

class PointersTest : public ::testing::Test {
public:
    LevelHarness h;
    Game::Guidance::Pointers* p = nullptr;

    // Has to run before anything else in a test, since p is null until the level has started. Both
    // levels get the same board and solution, so a difference seen after changing level cannot
    // come from their contents.
    void Open(int pointerCount, const std::string& solution = SOLUTION)
    {
        h.world.WriteLevel(LevelId(1, 1), LevelJson(ROWS, solution, pointerCount));
        h.world.WriteLevel(LevelId(1, 2), LevelJson(ROWS, solution, pointerCount));
        h.Start();
        p = h.level->play.pointers;
    }
    // One swipe played until control returns; false when it was refused.
    bool Play(int x, int z, const Direction& d)
    {
        h.Swipe(x, z, d);
        // An accepted swipe blocks input while the move runs. If input is not blocked no move
        // began, and there is nothing to wait for.
        if (h.InputState() != InputManager::State::BLOCKED) return false;
        h.UntilControl();
        return true;
    }
};

TEST_F(PointersTest, TutorialStretchForcesTheShownMovesThenOffersAHint)
{
    Open(2);
    ASSERT_EQ(p->CurrentPointer(), p->TutorialPointer());
    EXPECT_EQ(p->TutorialPointer()->GetState(), Pointer::State::ANIMATING);
    // The pointer shows the first solution move, from (1, 1) to (2, 1), raised by its own height
    // offset.
    EXPECT_EQ(p->TutorialPointer()->FromPosition(), glm::vec3(1.0f, p->TutorialPointer()->offsetY, 1.0f));
    EXPECT_EQ(p->TutorialPointer()->ToPosition(), glm::vec3(2.0f, p->TutorialPointer()->offsetY, 1.0f));
    EXPECT_FALSE(p->ShouldOfferHint());
    // This swipe is legal on the board, as later tests show; only the forced stretch refuses it.
    EXPECT_FALSE(Play(1, 3, E)) << "another creature";
    EXPECT_TRUE(Play(1, 1, E));
    EXPECT_TRUE(Play(2, 1, E));
    EXPECT_FALSE(p->ForcedMovesRemaining());
    EXPECT_EQ(p->CurrentPointer(), nullptr);
    EXPECT_TRUE(p->ShouldOfferHint());
    EXPECT_TRUE(h.level->gameScreen.hintPanel->HintButtonWanted());
}

TEST_F(PointersTest, AHintCoversTwoMovesAndGrowsWhileTheSameCreatureMoves)
{
    Open(0);
    ASSERT_TRUE(p->ShouldOfferHint());
    // No move has been made, so the two moves covered are numbers 1 and 2.
    p->AddHint();
    EXPECT_EQ(p->LastHintPointerNumber(), 2);
    EXPECT_EQ(p->CurrentPointer(), p->HintPointer());
    EXPECT_FALSE(p->ShouldOfferHint());
    EXPECT_TRUE(Play(1, 1, E));
    EXPECT_EQ(p->LastHintPointerNumber(), 2);
    // The next solution move starts where this one ends: the hint takes it in.
    EXPECT_TRUE(Play(2, 1, E));
    EXPECT_EQ(p->LastHintPointerNumber(), 3);
    EXPECT_TRUE(Play(3, 1, E));
    // Move 3 ends on (4, 1) but move 4 starts on (1, 3), so the hint is used up at 3 and a new one
    // can be offered.
    EXPECT_EQ(p->LastHintPointerNumber(), 3) << "the next move is another creature's";
    EXPECT_TRUE(p->ShouldOfferHint());
    EXPECT_EQ(p->CurrentPointer(), nullptr);
}

TEST_F(PointersTest, ARogueMoveStopsGuidanceUntilExactlyThatMoveIsUndone)
{
    Open(1);
    EXPECT_TRUE(Play(1, 1, E));
    EXPECT_TRUE(p->ShouldOfferHint());
    EXPECT_TRUE(Play(1, 3, E)) << "off the solution, but free play accepts it";
    // The index counts from zero: one correct move came before, so the rogue move has index 1.
    EXPECT_EQ(p->FirstRogueMoveIndex(), 1);
    EXPECT_FALSE(p->ShouldOfferHint());
    EXPECT_FALSE(h.level->gameScreen.hintPanel->HintButtonWanted());
    // This is the solution's second move, yet it does not bring guidance back while the rogue move
    // stands.
    EXPECT_TRUE(Play(2, 1, E));
    h.level->play.undoManager->Undo();
    EXPECT_EQ(p->FirstRogueMoveIndex(), 1) << "a later move undone";
    EXPECT_FALSE(p->ShouldOfferHint());
    // Undo works from the latest move back, so only this second undo reaches the rogue move. The
    // correct opening move stays, which leaves one move performed.
    h.level->play.undoManager->Undo();
    EXPECT_EQ(p->FirstRogueMoveIndex(), -1);
    EXPECT_EQ(p->MovesPerformed(), 1);
    EXPECT_TRUE(p->ShouldOfferHint());
    EXPECT_TRUE(h.level->gameScreen.hintPanel->HintButtonWanted());
}

TEST_F(PointersTest, HintsAreShownAgainAfterARestartButNotOnAnotherLevel)
{
    Open(0);
    EXPECT_TRUE(Play(1, 1, E));
    p->AddHint();
    // One move was already made, so the hint covers moves 2 and 3.
    ASSERT_EQ(p->LastHintPointerNumber(), 3);
    h.level->play.levelStarter->Restart();
    EXPECT_EQ(p->MovesPerformed(), 0);
    // After the restart the same hint reaches from the first move, so moves 1 to 3 are now all
    // forced and the other snail is refused below.
    EXPECT_EQ(p->LastHintPointerNumber(), 3);
    EXPECT_EQ(p->CurrentPointer(), p->HintPointer());
    EXPECT_TRUE(p->ForcedMovesRemaining());
    h.Settle();
    EXPECT_FALSE(Play(1, 3, E));

    h.level->services.progress->LevelCompleted(LevelId(1, 1));
    h.level->play.levelStarter->StartAsNewLevel(LevelId(1, 2));
    // The solution is the same as before, so the hint goes because the level changed, not because
    // its moves no longer fit.
    EXPECT_EQ(p->LastHintPointerNumber(), 0);
    EXPECT_FALSE(p->ForcedMovesRemaining());
}

TEST_F(PointersTest, WithoutASolutionNothingIsGuidedOrOffered)
{
    Open(0, "");
    EXPECT_EQ(p->CurrentPointer(), nullptr);
    EXPECT_FALSE(p->ForcedMovesRemaining());
    EXPECT_FALSE(p->ShouldOfferHint());
    EXPECT_TRUE(Play(1, 3, E));
}

TEST_F(PointersTest, ThePointerGlidesLoopsAndShrinksAwayWhenAMoveStarts)
{
    Open(1);
    Pointer* pointer = p->TutorialPointer();
    pointer->GetSceneObject().SetActive(true);
    // Half of one glide, counted at 60 frames a second; a duration of 1 second would give 30
    // frames. The pointer must then be strictly between the two tiles.
    h.Frames(int(pointer->animationDuration * 60.0f * 0.5f));
    const float x = pointer->GetTransform().Position().x;
    EXPECT_GT(x, 1.0f);
    EXPECT_LT(x, 2.0f);
    h.Swipe(1, 1, E);
    EXPECT_EQ(pointer->GetState(), Pointer::State::REMOVING);
    // The two extra frames make up for the fraction lost in the conversion to int and let the last
    // step of the removal run.
    h.Frames(int(pointer->removalDuration * 60.0f) + 2);
    EXPECT_EQ(pointer->GetState(), Pointer::State::INACTIVE);
    EXPECT_FLOAT_EQ(pointer->GetTransform().LocalScale().x, 0.0f);
}
