/*
 * Drives the two loss screens and the skip offer through their buttons, on the harness's small
 * packs and prices. LossTest replaces level 1-1 so that a single swipe loses it, and its tests
 * then leave the screen by undo, restart or a bought move. SkipTest keeps the solvable levels and
 * repeats a spare move and a restart until the offer comes. The outcome is read from the current
 * screen, the moves left, the coins and the input state.
 */
#include "ResultsHarness.h"

#include "game/ui/results/SkipLevelMenu.h"

#include <gtest/gtest.h>

using namespace ResultTests;
using Game::Levels::InputManager;

namespace {

class LossTest : public ::testing::Test {
public:
    ResultsHarness h;

    // A snail that walks off the board westwards (two moves allowed) or runs out of its one move eastwards.
    void OpenFall()
    {
        // This replaces the solvable 1-1 that the harness's constructor wrote, so it has to come
        // before the start. The two steps of the solution give the two moves.
        h.world.WriteLevel(LevelId(1, 1), LevelJson({"G . .", ".S . ."}, "1,1,E 2,1,N"));
        h.PlayFromStart();
        h.Swipe(1, 1, Direction::WEST);
        h.Settle();
    }
    void OpenOutOfMoves()
    {
        h.world.WriteLevel(LevelId(1, 1), LevelJson({"G . .", ". .S ."}, "2,1,E"));
        h.PlayFromStart();
        // The snail goes from 2,1 to 3,1 while the goal is at 1,2, so the only move is spent
        // without solving the level.
        h.Swipe(2, 1, Direction::EAST);
        h.Settle();
    }
};

} // namespace

TEST_F(LossTest, UndoFromTheDeathScreenTakesTheFallBack)
{
    OpenFall();
    ASSERT_EQ(h.ScreenName(), "DeathMenu");
    // The fall itself is a counted move: two allowed, one left.
    EXPECT_EQ(h.MovesLeft(), 1);
    ASSERT_TRUE(h.Click("UndoButton"));
    EXPECT_EQ(h.Current(), h.level->screens.gameMenu);
    EXPECT_EQ(h.MovesLeft(), 2);
    EXPECT_NE(h.CharacterAt(1, 1), nullptr) << "the snail is back where it stood";
    EXPECT_EQ(h.InputState(), InputManager::State::IDLE);
    h.Swipe(1, 1, Direction::NORTH);
    EXPECT_NE(h.level->play.levelMovement->CurrentMove(), nullptr) << "play goes on";
}

TEST_F(LossTest, RestartFromTheDeathScreenCountsTheRestart)
{
    OpenFall();
    ASSERT_TRUE(h.Click("RestartButton"));
    EXPECT_EQ(h.Current(), h.level->screens.gameMenu);
    EXPECT_EQ(h.level->play.currentLevel->restarts, 1);
    EXPECT_EQ(h.MovesLeft(), 2);
    // Level 1-1 goes by the index 0 in the event's name.
    EXPECT_EQ(h.analytics.back(), "Restart_Level0");
}

TEST_F(LossTest, UndoFromOutOfMovesGivesTheMoveBack)
{
    OpenOutOfMoves();
    ASSERT_EQ(h.ScreenName(), "OutOfMovesMenu");
    ASSERT_TRUE(h.Click("UndoButton"));
    EXPECT_EQ(h.Current(), h.level->screens.gameMenu);
    EXPECT_EQ(h.MovesLeft(), 1);
    EXPECT_NE(h.CharacterAt(2, 1), nullptr);
}

TEST_F(LossTest, AnExtraMoveCostsCoinsAndUndoesNothing)
{
    OpenOutOfMoves();
    h.Progress().AddCoins(12);
    ASSERT_TRUE(h.Click("ExtraMoveButton"));
    EXPECT_EQ(h.Current(), h.level->screens.gameMenu);
    EXPECT_EQ(h.MovesLeft(), 1);
    // 12 coins less the extraMovePrice of 10.
    EXPECT_EQ(h.Progress().GetCoins(), 2);
    EXPECT_NE(h.CharacterAt(3, 1), nullptr) << "the snail stays where the last move took it";
    EXPECT_EQ(h.InputState(), InputManager::State::IDLE);
    h.Swipe(3, 1, Direction::NORTH);
    EXPECT_NE(h.level->play.levelMovement->CurrentMove(), nullptr) << "the bought move can be played";
}

TEST_F(LossTest, TheExtraMovesPriceCountsDownFromTheBalanceOnTheGameScreen)
{
    OpenOutOfMoves();
    // Coins that came after the screens were built (earned on other screens, say).
    h.Progress().AddCoins(25);
    // Clips from opening and losing the level would otherwise be counted below.
    h.audio.oneShots.clear();
    ASSERT_TRUE(h.Click("ExtraMoveButton"));
    auto* display = h.level->gameScreen.coinInventory;
    EXPECT_EQ(display->PreviousCoins(), 25) << "the count starts from what was spent from";
    EXPECT_EQ(display->Coins(), 15);
    EXPECT_EQ(h.Count("coinIncrease"), 0) << "a spending is no earning";
    // Long enough for the count from 25 to 15 to end, so a clip played on the way would be caught
    // too.
    h.Frames(90);
    EXPECT_EQ(h.Count("coinIncrease"), 0);
    EXPECT_EQ(display->amountText, "15");
}

TEST_F(LossTest, AnExtraMoveWithTooFewCoinsOnlyShowsTheNotice)
{
    OpenOutOfMoves();
    // One coin short of the price of 10.
    h.Progress().AddCoins(9);
    // A hidden notice is still found by name; Shown tells by its scale, which is zero while
    // hidden.
    EXPECT_FALSE(Shown(h.Find("NotEnoughCoins")));
    ASSERT_TRUE(h.Click("ExtraMoveButton"));
    EXPECT_EQ(h.ScreenName(), "OutOfMovesMenu");
    EXPECT_EQ(h.MovesLeft(), 0);
    EXPECT_EQ(h.Progress().GetCoins(), 9);
    EXPECT_TRUE(Shown(h.Find("NotEnoughCoins")));
    h.Frames(150);
    EXPECT_FALSE(Shown(h.Find("NotEnoughCoins")));
    ASSERT_TRUE(h.Click("RestartButton")) << "the other ways on still work";
    EXPECT_EQ(h.Current(), h.level->screens.gameMenu);
}

namespace {

class SkipTest : public ::testing::Test {
public:
    ResultsHarness h;

    // Restarts through the game screen's button; returns the screen the restart led to.
    std::string RestartOnce()
    {
        // The restart button needs a counted move first. This one takes the snail from 1,1 to 2,1
        // and leaves one of the two moves, so the level is not lost.
        h.MoveAside();
        // The text matches no screen name, so the caller's comparison fails and prints where the
        // restart was refused.
        if (!h.Click("RestartButton")) return "restart refused on " + h.ScreenName();
        return h.ScreenName();
    }
};

} // namespace

TEST_F(SkipTest, EveryThirdRestartOfAnUnsolvedLevelOffersTheSkip)
{
    // 1-2 is neither completed nor the last of its pack, so the skip can be offered.
    h.PlayFromStart(LevelId(1, 2));
    std::vector<int> offered;
    for (int restart = 1; restart <= 9; ++restart) {
        const std::string screen = RestartOnce();
        if (screen == "SkipLevelMenu") {
            offered.push_back(restart);
            ASSERT_TRUE(h.Click("RestartAnywayButton"));
        }
        ASSERT_EQ(h.Current(), h.level->screens.gameMenu) << "after restart " << restart;
        EXPECT_EQ(h.MovesLeft(), 2);
    }
    EXPECT_EQ(offered, (std::vector<int>{3, 6, 9}));
    // Restarts made through the offer count once like the others, which is why the next offer
    // comes three later.
    EXPECT_EQ(h.level->play.currentLevel->restarts, 9);
}

TEST_F(SkipTest, CompletedLevelsAndAPacksLastLevelAreNeverOffered)
{
    // 1-1 stands for the completed level and 1-3 for the last one of pack 1. Six restarts pass the
    // two points, 3 and 6, where an offer would come.
    for (const LevelId id : {LevelId(1, 1), LevelId(1, 3)}) {
        h.scene.Clear();
        h.PlayFromStart(id);
        if (id == LevelId(1, 1)) h.Progress().LevelCompleted(id);
        for (int restart = 1; restart <= 6; ++restart) EXPECT_EQ(RestartOnce(), "GameMenu") << id.DebugOutput();
    }
}

TEST_F(SkipTest, SkippingCostsCoinsAndGoesOnAsACompletionWithoutEarnings)
{
    h.PlayFromStart(LevelId(1, 2));
    h.Progress().AddCoins(6);
    for (int restart = 1; restart <= 3; ++restart) RestartOnce();
    ASSERT_EQ(h.ScreenName(), "SkipLevelMenu");
    ASSERT_TRUE(h.Click("SkipLevelButton"));
    // 6 coins less the skipLevelPrice of 5. A completion that paid its usual earnings would leave
    // more than 1.
    EXPECT_EQ(h.Progress().GetCoins(), 1);
    EXPECT_TRUE(h.Progress().IsLevelCompleted(LevelId(1, 2)));
    EXPECT_EQ(h.level->play.currentLevel->id, LevelId(1, 3));
    EXPECT_EQ(h.level->play.currentLevel->restarts, 0);
    EXPECT_EQ(h.Current(), h.level->screens.gameMenu);
}

TEST_F(SkipTest, RestartPressedAgainAndAgainNeverLeavesThePlayerStuck)
{
    // Four rounds of three reach the offer at restarts 3, 6, 9 and 12.
    h.PlayFromStart(LevelId(1, 2));
    for (int round = 0; round < 4; ++round) {
        RestartOnce();
        RestartOnce();
        ASSERT_EQ(RestartOnce(), "SkipLevelMenu");
        // The back key restarts anyway.
        h.Back();
        ASSERT_EQ(h.Current(), h.level->screens.gameMenu);
        EXPECT_EQ(h.InputState(), InputManager::State::IDLE);
    }
}
