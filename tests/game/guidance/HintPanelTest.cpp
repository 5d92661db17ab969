/*
 * Plays real levels through the harness to check when the hint panel draws attention to itself,
 * how the hint tutorial moves from page to page, and when the back key is obeyed. The tutorial
 * test depends on its order: the pages are wired up first, the level is restarted, and then hints
 * and swipes alternate until the closing menu is due.
 */
#include "../levels/play/LevelHarness.h"

#include "game/guidance/Pointers.h"
#include "game/ui/game/GameMenu.h"
#include "game/ui/hints/HintPanel.h"
#include "game/ui/hints/HintTutorial.h"
#include "game/ui/results/HintTutorialCompletedMenu.h"
#include "game/undos/UndoManager.h"

#include <gtest/gtest.h>

using namespace PlayTests;
using Game::Levels::InputManager;

namespace {
// Rows are listed from the top, so the first is z = 3. The snails stand on (1, 3) and (1, 1) and
// the goal is at (5, 1).
const std::vector<std::string> ROWS{".S . . . .", ". . . . .", ".S . . . G"};
}

TEST(HintPanelTest, AttentionArrowFollowsTheRestartCount)
{
    LevelHarness h;
    h.world.WriteLevel(LevelId(1, 1), LevelJson(ROWS, "1,3,E 1,1,E 2,1,E 3,1,E 4,1,E"));
    h.Start();
    auto* panel = h.level->gameScreen.hintPanel;
    panel->restartsBeforeFirstAttentionArrow = 2;
    panel->attentionArrowFrequency = 3;
    std::vector<int> shown;
    for (int r = 0; r <= 8; ++r) {
        h.level->play.currentLevel->restarts = r;
        if (panel->ShouldDisplayAttentionArrowBasedOnRestartCount()) shown.push_back(r);
    }
    // The first arrow comes at 2 restarts and then at every third one after it: 2, 5, 8.
    EXPECT_EQ(shown, (std::vector<int>{2, 5, 8}));
    // A frequency of zero leaves just the first showing: 2 restarts still give the arrow, 5 do
    // not.
    panel->attentionArrowFrequency = 0;
    h.level->play.currentLevel->restarts = 2;
    EXPECT_TRUE(panel->ShouldDisplayAttentionArrowBasedOnRestartCount());
    h.level->play.currentLevel->restarts = 5;
    EXPECT_FALSE(panel->ShouldDisplayAttentionArrowBasedOnRestartCount());
    // The restart count is still 5 here, so the changed answer comes from the negative frequency
    // alone.
    panel->attentionArrowFrequency = -1;
    EXPECT_TRUE(panel->ShouldDisplayAttentionArrowBasedOnRestartCount());
}

TEST(HintPanelTest, HintTutorialGivesFreeHintsPageByPageThenEnds)
{
    LevelHarness h;
    // The two snails take turns, so no hint grows past its two moves.
    h.world.WriteLevel(LevelId(1, 1), LevelJson(ROWS, "1,3,E 1,1,E 2,3,E 2,1,E 3,3,E 3,1,E"));
    h.Start();
    auto* tutorial = h.level->gameScreen.hintTutorial;
    // Two pages over the level, each with one text.
    tutorial->tutorialLevelId = LevelId(1, 1);
    auto* veil = tutorial->GetSceneObject().CreateChild("Veil");
    tutorial->veil = veil;
    tutorial->arrow = tutorial->GetSceneObject().CreateChild("Arrow");
    // Pages the scene may already carry are dropped, so that the page numbers below refer to the
    // two made here.
    tutorial->textsPerPage.clear();
    for (int i = 0; i < 2; ++i)
        tutorial->textsPerPage.push_back({{tutorial->GetSceneObject().CreateChild("Text" + std::to_string(i))}});
    // The level was already running when the pages were put in; the restart lets the tutorial
    // begin with them.
    h.level->play.levelStarter->ConfirmRestart();
    h.Settle();
    ASSERT_TRUE(tutorial->IsActive());
    EXPECT_TRUE(tutorial->InForeground());
    EXPECT_TRUE(tutorial->textsPerPage[0].values[0]->ActiveSelf());
    EXPECT_FALSE(tutorial->textsPerPage[1].values[0]->ActiveSelf());
    auto* p = h.level->play.pointers;
    ASSERT_TRUE(p->ShouldOfferHint());

    h.level->screens.gameMenu->HintClicked();
    EXPECT_FALSE(tutorial->InForeground());
    EXPECT_TRUE(h.Played("hint"));
    // The hint covers solution moves 1 and 2, one for each snail, and playing both of them turns
    // the page.
    EXPECT_EQ(p->LastHintPointerNumber(), 2);
    h.Swipe(1, 3, Direction::EAST);
    h.UntilControl();
    EXPECT_TRUE(h.level->play.undoManager->IsEmpty()) << "moves of the hint tutorial are not recorded";
    h.Swipe(1, 1, Direction::EAST);
    h.UntilControl();
    EXPECT_EQ(tutorial->CurrentPage(), 1);
    EXPECT_TRUE(tutorial->textsPerPage[1].values[0]->ActiveSelf());

    // The second hint takes in moves 3 and 4. Two of the six solution moves are still to come when
    // the tutorial ends, so its end comes from running out of pages, not from finishing the level.
    h.level->screens.gameMenu->HintClicked();
    h.Swipe(2, 3, Direction::EAST);
    h.UntilControl();
    h.Swipe(2, 1, Direction::EAST);
    h.UntilControl();
    EXPECT_FALSE(tutorial->IsActive());
    EXPECT_EQ(h.level->screens.menus->DestinationMenu(), h.level->results.hintTutorialCompleted);
}

TEST(GameMenuTest, BackKeyIsHonouredOnlyWhileTheBoardIsIdle)
{
    LevelHarness h;
    h.world.WriteLevel(LevelId(1, 1), LevelJson(ROWS, "1,3,E 1,1,E"));
    h.Start();
    int clicks = 0;
    h.level->screens.gameMenu->optionalBackButton = h.level->gameScreen.restartButton;
    // The button's own listeners are removed so that a press is only counted and does not restart
    // the level in the middle of the test.
    h.level->gameScreen.restartButton->onClick.RemoveAllListeners();
    h.level->gameScreen.restartButton->onClick.AddListener([&clicks] { ++clicks; });
    h.Swipe(1, 3, Direction::EAST);
    // The snail is still moving at this point, so the press is dropped. It is not kept for later
    // either: after the second press the count is 1, not 2.
    h.level->screens.gameMenu->BackButtonPressed();
    EXPECT_EQ(clicks, 0);
    h.UntilControl();
    h.level->screens.gameMenu->BackButtonPressed();
    EXPECT_EQ(clicks, 1);
}
