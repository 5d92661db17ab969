/*
 * Tests how pointer events turn into a selected creature, a swipe and a move. Most tests call the
 * input manager directly with points on the board; the others send screen positions through the
 * harness queue, which are delivered in the next frame. The input state goes from IDLE to SWIPING
 * on a creature, to BLOCKED once a move starts, and back to IDLE when control returns. Open has to
 * run first in each test, since it builds the level and the manager.
 */
#include "LevelHarness.h"

#include "game/levels/GameLogs.h"
#include "game/levels/InputPlane.h"
#include "game/ui/game/GameMenu.h"
#include "game/undos/UndoManager.h"
#include "game/levels/SlotSelector.h"

#include <gtest/gtest.h>

using namespace PlayTests;
using Game::Levels::InputManager;

class InputTest : public ::testing::Test {
public:
    LevelHarness h;
    InputManager* input = nullptr;

    void Open(const std::vector<std::string>& rows)
    {
        h.world.WriteLevel(LevelId(1, 1), LevelJson(rows, "1,1,E 1,1,E 1,1,E"));
        h.Start();
        input = h.level->play.inputManager;
        // Distances are in cells. They are set after Start because the manager does not exist
        // before it, and fixed here so that the positions in the tests have known outcomes.
        input->downDistanceThreshold = 0.5f;
        input->moveDistanceThreshold = 0.4f;
        input->upDistanceThreshold = 0.2f;
    }
};

TEST_F(InputTest, SelectionAreaIsASquareWithStrictEdgesAndTiesGoToTheSmallerCell)
{
    Open({". .S .", ".S . .S", "G . ."});
    const auto& selector = *input->GetSlotSelector();
    // The board's cells hold snails at (1,2), (2,3) and (3,2).
    EXPECT_EQ(selector.GetSelectedSlotOrNull(glm::vec3(1.5f, 0, 2.0f), 0.5f), nullptr);
    // Off by 0.49 on both axes, about 0.69 in a straight line, yet selected: each axis is compared
    // with 0.5 by itself.
    EXPECT_EQ(selector.GetSelectedSlotOrNull(glm::vec3(1.49f, 0, 2.49f), 0.5f), h.At(1, 2));
    EXPECT_EQ(selector.GetSelectedSlotOrNull(glm::vec3(2.0f, 0, 2.0f), 5.0f), h.At(1, 2)) << "tie on x";
    EXPECT_EQ(selector.GetSelectedSlotOrNull(glm::vec3(3.0f, 7.0f, 2.1f), 0.5f), h.At(3, 2)) << "height ignored";
    EXPECT_FLOAT_EQ(Game::Levels::SlotSelector::CalculateDistance(*h.At(1, 2), glm::vec3(4, 9, 6)), 5.0f);
}

TEST_F(InputTest, TravelMustExceedTheThresholdAndDiagonalsGoNorthOrSouth)
{
    Open({". . . G", ". .S . .", ". . . ."});
    input->moveDistanceThreshold = 0.5f;
    input->PointerDown(glm::vec3(2, 0, 2));
    ASSERT_EQ(input->GetState(), InputManager::State::SWIPING);
    input->PointerMove(glm::vec3(2.5f, 0, 2));
    EXPECT_EQ(input->GetState(), InputManager::State::SWIPING) << "equal to the threshold is not enough";
    // 0.375 on each axis is about 0.53 in a straight line, which passes 0.5 although neither axis
    // does so alone.
    input->PointerMove(glm::vec3(2.375f, 0, 2.375f));
    EXPECT_EQ(input->GetState(), InputManager::State::BLOCKED);
    h.UntilControl();
    EXPECT_NE(h.CharacterAt(2, 3), nullptr) << "45 degrees is taken as north";
}

TEST_F(InputTest, ATapShowsTheMarkerAndRemovesItOnRelease)
{
    Open({". . . G", ". .S . ."});
    input->PointerDown(glm::vec3(2.1f, 0, 1.0f));
    ASSERT_NE(input->CurrentSelection(), nullptr);
    EXPECT_NEAR(input->CurrentSelection()->GetTransform().Position().x, 2.0f, 1e-5f);
    EXPECT_TRUE(h.Played("characterSelected"));
    // The reference is taken before the release, because CurrentSelection is null afterwards and
    // the marker could no longer be reached to see that it is gone.
    Engine::Ref<Engine::SceneObject> marker(input->CurrentSelection());
    // The finger is 0.1 from where it went down, less than the 0.2 needed on release, so this
    // stays a tap.
    input->PointerUp(glm::vec3(2.2f, 0, 1.0f));
    EXPECT_EQ(input->GetState(), InputManager::State::IDLE);
    EXPECT_EQ(input->CurrentSelection(), nullptr);
    h.Frames(1);
    EXPECT_FALSE(marker);
    EXPECT_EQ(h.level->play.levelMovement->CurrentMove(), nullptr);
}

TEST_F(InputTest, AFingerLiftedOffThePlaneCountsWhereItLastWasOnIt)
{
    Open({". . . G", ". .S . ."});
    // A plane that covers the board and no more.
    h.level->view.inputPlane->size = glm::vec2(4.0f, 4.0f);
    h.level->view.inputPlane->GetTransform().SetPosition(glm::vec3(2.5f, 0.0f, 2.0f));
    h.queue.PointerDown(h.Screen(2.0f, 1.0f));
    // A travel of 0.3 is below the 0.4 that starts a move while dragging but above the 0.2 that
    // counts on release, so it is the lift that starts this one.
    h.queue.PointerMove(h.Screen(2.3f, 1.0f));
    h.queue.PointerMove(h.Screen(9.0f, 1.0f)); // off the plane: ignored
    h.queue.PointerUp(h.Screen(9.0f, 9.0f));   // off the plane: judged at (2.3, 1)
    h.Frames(1);
    EXPECT_EQ(input->GetState(), InputManager::State::BLOCKED);
    h.UntilControl();
    EXPECT_NE(h.CharacterAt(3, 1), nullptr);
}

TEST_F(InputTest, PointersAreIgnoredWhileBlockedAndControlComesBackIdle)
{
    Open({". . . G", ".S . . ."});
    h.Swipe(1, 1, Direction::EAST);
    ASSERT_EQ(input->GetState(), InputManager::State::BLOCKED);
    input->PointerDown(glm::vec3(2, 0, 1));
    EXPECT_EQ(input->GetState(), InputManager::State::BLOCKED);
    EXPECT_FALSE(h.level->gameScreen.undoButton->IsInteractable()) << "buttons are off while a move plays";
    h.UntilControl();
    EXPECT_EQ(input->GetState(), InputManager::State::IDLE);
    EXPECT_TRUE(h.level->gameScreen.undoButton->IsInteractable());
}

TEST_F(InputTest, SolutionRecordingAidWritesCountedMovesAndUndoDropsTheLast)
{
    Open({". . . G", ".S . . ."});
    // The flag is static and outlives the test, so it is switched off again below; otherwise later
    // tests would record too. Undo shortens the text even with the flag off.
    Game::Levels::GameLogs::SOLUTION = true;
    h.level->screens.gameMenu->SetMovesLeft(5);
    h.Swipe(1, 1, Direction::EAST);
    h.UntilControl();
    h.Swipe(2, 1, Direction::NORTH);
    h.UntilControl();
    Game::Levels::GameLogs::SOLUTION = false;
    EXPECT_EQ(input->solutionString, "1,1,E 2,1,N");
    h.level->play.undoManager->Undo();
    EXPECT_EQ(input->solutionString, "1,1,E");
    h.level->play.undoManager->Undo();
    EXPECT_EQ(input->solutionString, "");
}
