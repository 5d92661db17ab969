/*
 * Runs small levels through LevelHarness and checks what the level starter does when a level is
 * started, resumed, restarted, advanced or found unreadable. SetUp writes two levels into the
 * harness's world, and a test may overwrite them or add more before it calls Start. Moves are
 * played by swiping and settling, and the results are read from the move counter, the board, the
 * undo history, the analytics list and the current menu.
 */
#include "LevelHarness.h"

#include "game/guidance/Pointers.h"
#include "game/persistence/Progress.h"
#include "game/ui/game/GameMenu.h"
#include "game/ui/results/SkipLevelMenu.h"
#include "game/undos/UndoManager.h"

#include <gtest/gtest.h>

using namespace PlayTests;
using Game::Levels::InputManager;

class LevelStarterTest : public ::testing::Test {
public:
    LevelHarness h;
    // The last row is z = 1, so one snail stands at (1, 1) with a goal at (2, 1), the other at (1,
    // 2) with a goal at (3, 2).
    const std::vector<std::string> rows{".S . G", ".S G ."};

    void SetUp() override
    {
        // Three solution moves make the counter start at 3. Level 1-2 gets the same board but no
        // solution.
        h.world.WriteLevel(LevelId(1, 1), LevelJson(rows, "1,1,E 1,2,E 2,2,E"));
        h.world.WriteLevel(LevelId(1, 2), LevelJson(rows, ""));
    }
};

TEST_F(LevelStarterTest, StartSetsTheCounterFromTheSolutionOrTheDefault)
{
    h.Start(LevelId(1, 2));
    EXPECT_EQ(h.MovesLeft(), Game::Levels::LevelStarter::DEFAULT_MOVES);
    EXPECT_FALSE(h.level->play.pointers->GetSolution().has_value());
    EXPECT_FALSE(h.level->play.pointers->ForcedMovesRemaining());
}

TEST_F(LevelStarterTest, RestartRebuildsTheBoardAndResetsCounterUndoAndInput)
{
    h.Start();
    // This reference must turn false at the restart, which shows that the snail found at (1, 1)
    // afterwards is a new object.
    Engine::Ref<Game::Characters::Character> before(h.CharacterAt(1, 1));
    h.Swipe(1, 1, Direction::EAST);
    h.Settle();
    ASSERT_EQ(h.MovesLeft(), 2);
    // Not settled on purpose: the move is still running, so input is blocked when the restart
    // arrives.
    h.Swipe(1, 2, Direction::EAST);
    EXPECT_EQ(h.InputState(), InputManager::State::BLOCKED);

    // Restart in the middle of a move: the move is dropped, the level is read and built afresh.
    h.level->screens.gameMenu->RestartClicked();
    EXPECT_EQ(h.analytics, (std::vector<std::string>{"Restart_Level0"}));
    EXPECT_EQ(h.level->play.currentLevel->restarts, 1);
    EXPECT_EQ(h.level->play.levelMovement->CurrentMove(), nullptr);
    EXPECT_EQ(h.InputState(), InputManager::State::IDLE);
    EXPECT_EQ(h.MovesLeft(), 3);
    EXPECT_TRUE(h.level->play.undoManager->IsEmpty());
    EXPECT_FALSE(before);
    EXPECT_NE(h.CharacterAt(1, 1), nullptr);
    // The first swipe used this goal up, so finding it set again shows that the slots were reset
    // too.
    EXPECT_TRUE(h.At(2, 1)->goal);
    EXPECT_FALSE(h.level->gameScreen.restartButton->GetComponent<Quillon::UI::Core::DisableableButton>()->isEnabled);
    h.Frames(2);
    // A blocked state here means the swipe began a move, so input works again after the restart.
    h.Swipe(1, 1, Direction::EAST);
    EXPECT_EQ(h.InputState(), InputManager::State::BLOCKED);
}

TEST_F(LevelStarterTest, ResumingTheSameLevelKeepsEverythingAndAnotherLevelStartsAfresh)
{
    h.Start();
    h.Swipe(1, 1, Direction::EAST);
    h.Settle();
    Engine::Ref<Game::Characters::Character> moved(h.At(2, 1)->GetCharacter());
    h.level->play.levelStarter->StartOrResumeLevel(LevelId(1, 1));
    EXPECT_EQ(h.MovesLeft(), 2);
    EXPECT_EQ(h.level->play.undoManager->Count(), 1u);
    EXPECT_FALSE(h.At(2, 1)->goal);

    // Level 2 is locked until level 1 is completed: nothing changes.
    h.level->play.levelStarter->StartOrResumeLevel(LevelId(1, 2));
    EXPECT_EQ(h.level->play.currentLevel->id, LevelId(1, 1));
    EXPECT_EQ(h.MovesLeft(), 2);

    h.level->services.progress->LevelCompleted(LevelId(1, 1));
    // Counts a restart by hand, so that the zero expected below can only come from the change of
    // level.
    h.level->play.currentLevel->Restarted();
    h.level->play.levelStarter->StartOrResumeLevel(LevelId(1, 2));
    EXPECT_EQ(h.level->play.currentLevel->id, LevelId(1, 2));
    EXPECT_EQ(h.level->play.currentLevel->restarts, 0);
    EXPECT_EQ(h.MovesLeft(), Game::Levels::LevelStarter::DEFAULT_MOVES);
    EXPECT_TRUE(h.level->play.undoManager->IsEmpty());
}

TEST_F(LevelStarterTest, ChangeToNextLevelSendsItsEventEvenWhenTheLevelDoesNotExist)
{
    h.world.WriteLevel(LevelId(1, 15), LevelJson(rows, "1,1,E"));
    h.Start(LevelId(1, 15));
    // No level 1-16 is written, so the starter stays on 1-15, yet the event must still be sent.
    h.level->play.levelStarter->ChangeToNextLevel();
    EXPECT_EQ(h.level->play.currentLevel->id, LevelId(1, 15));
    EXPECT_EQ(h.analytics, (std::vector<std::string>{"Level_Start16"}));
}

TEST_F(LevelStarterTest, EveryThirdRestartOfAnUnsolvedLevelOffersTheSkipScreen)
{
    h.Start();
    h.level->results.skipLevel->restartsBeforeDisplaying = 3;
    h.level->play.levelStarter->Restart();
    h.level->play.levelStarter->Restart();
    h.Settle();
    EXPECT_EQ(h.Current(), h.level->screens.gameMenu);
    h.level->play.levelStarter->Restart();
    // Checked before settling, so this asks where the menus are heading, not where they are.
    EXPECT_EQ(h.level->screens.menus->DestinationMenu(), h.level->results.skipLevel);
    h.Settle();
    h.level->results.skipLevel->RestartClicked();
    // Three Restart calls and the click on the skip screen count as three restarts together, not
    // four.
    EXPECT_EQ(h.level->play.currentLevel->restarts, 3);
    EXPECT_EQ(h.level->screens.menus->DestinationMenu(), h.level->screens.gameMenu);
}

TEST_F(LevelStarterTest, ABrokenLevelIsSkippedForTheNextOneThatReads)
{
    // No goal, then a wall between cells that are not neighbours: both are refused, level 2-1 is opened instead.
    h.world.WriteLevel(LevelId(1, 1), LevelJson({". . .", ".S . ."}, "1,1,E"));
    h.world.WriteLevel(LevelId(1, 2), LevelJson(rows, "", 0, R"({"x1": 1, "z1": 1, "x2": 2, "z2": 2})"));
    h.world.WriteLevel(LevelId(2, 1), LevelJson({". . G", ".S . ."}, "1,1,E"));
    h.Start(LevelId(1, 1));
    EXPECT_EQ(h.level->play.currentLevel->id, LevelId(2, 1));
    EXPECT_NE(h.CharacterAt(1, 1), nullptr);
    EXPECT_EQ(h.MovesLeft(), 1);
}
