// Help from the board as it stands, through the whole level scene: hints off the stored solution's path, the undo
// back to the last good board, and the warning at a dead end.
#include "GameScreenFixture.h"

#include "app/level/SolverAdvisor.h"
#include "engine/Preferences.h"
#include "game/guidance/BoardWatch.h"
#include "game/guidance/DeadEndWarningChoice.h"
#include "game/ui/hints/HintPanel.h"
#include "game/coins/Prices.h"
#include "game/ui/settings/DeadEndWarningSwitch.h"
#include "framework/ui/ColorEnabledIndicator.h"

#include <algorithm>

using namespace GameScreenTests;
using Game::Guidance::BoardVerdict;
using Game::Guidance::DeadEndWarningChoice;

namespace {

// A snail three cells east of the goal, with a row above it. The stored solution goes round by the upper row in
// four moves; straight west takes two. One step east still leaves three moves for the three cells back; a second
// step east is a dead end.
const std::vector<std::string> ROWS = {". . . . .", "G . .S . ."};
const std::string ROUND_ABOUT = "3,1,N 3,2,W 2,2,W 1,2,S";

class DeadEndTest : public GameScreenTest {
public:
    void SetUp() override { Engine::Preferences::Shared().DeleteKey(DeadEndWarningChoice::PREF_KEY); }
    void TearDown() override { Engine::Preferences::Shared().DeleteKey(DeadEndWarningChoice::PREF_KEY); }

    // Plays one move to its end and lets the answer about the new board arrive.
    void Play(int x, int z, const Direction& d)
    {
        h.Swipe(x, z, d);
        ASSERT_NE(Current(), nullptr) << "the move " << x << "," << z << " was refused";
        h.UntilControl();
        Settle();
    }
    void Settle()
    {
        h.level->play.boardWatch->WaitForAnswers();
        h.Frames(20);
    }
    bool WarningShows() const { return h.level->screens.gameMenu->DeadEndWarningShowing(); }
    bool Reported(const std::string& event) const
    {
        return std::find(h.analytics.begin(), h.analytics.end(), event) != h.analytics.end();
    }
    Game::Persistence::Progress& Saved() const { return *h.level->services.progress; }
};

} // namespace

TEST_F(DeadEndTest, AnOffPathCoinHintShowsTheWayOnFromTheBoardAndFollowingItFinishesTheLevel)
{
    const int price = Game::Coins::Prices::Load().coinHintPrice;
    PlayFromStart(ROWS, ROUND_ABOUT);
    Saved().AddCoins(price);
    Play(3, 1, E);
    EXPECT_EQ(h.level->play.pointers->FirstRogueMoveIndex(), 0) << "the step east leaves the stored solution";
    EXPECT_FALSE(WarningShows());
    ASSERT_TRUE(Clickable("HintButton")) << "off the path the hint button stays";

    ASSERT_EQ(Click("HintButton"), "");
    h.Frames(20);
    ASSERT_EQ(Click("CoinHintButton"), "");
    EXPECT_EQ(Saved().GetCoins(), 0) << "the same price as a hint on the path";
    EXPECT_EQ(h.level->play.pointers->HintSource(), "solver");
    EXPECT_TRUE(Reported("solver_hint"));
    ASSERT_TRUE(PointerShowing());
    const auto& shown = h.level->play.pointers->GetCurrentMove();
    EXPECT_EQ(shown.DebugOutput(), "4,1,W");
    EXPECT_EQ(h.level->play.pointers->CurrentPointer(), h.level->play.pointers->HintPointer());

    // The shown move is forced like any hinted one; the pointer then goes on while the same snail moves.
    h.Swipe(4, 1, N);
    EXPECT_EQ(Current(), nullptr);
    for (int step = 0; step < 5 && ScreenName() == "GameMenu" && PointerShowing(); ++step) {
        const auto& move = h.level->play.pointers->GetCurrentMove();
        Play(move.x, move.z, *move.direction);
    }
    WaitForTransition();
    EXPECT_EQ(ScreenName(), "LevelCompletedMenu");
}

TEST_F(DeadEndTest, AHintAtADeadEndChargesNothingAndUndoesExactlyBackToTheLastGoodBoard)
{
    PlayFromStart(ROWS, ROUND_ABOUT);
    Saved().AddCoins(100);
    Play(3, 1, E); // three cells back, three moves left: still good
    Play(4, 1, E); // four cells back, two moves left
    Play(5, 1, W); // and on from there: still no way
    ASSERT_EQ(h.MovesLeft(), 1);
    EXPECT_EQ(h.level->play.boardWatch->LastGoodDepth(), 1);

    ASSERT_TRUE(Clickable("HintButton"));
    ASSERT_EQ(Click("HintButton"), "");
    h.Frames(20);
    EXPECT_TRUE(h.level->gameScreen.hintPanel->DeadEndShowing());
    EXPECT_FALSE(Clickable("CoinHintButton")) << "nothing to sell at a dead end";
    EXPECT_FALSE(Clickable("VideoHintButton"));
    ASSERT_EQ(Click("UndoToGoodMoveButton"), "");
    Settle();

    EXPECT_EQ(h.MovesLeft(), 3);
    EXPECT_NE(h.CharacterAt(4, 1), nullptr);
    EXPECT_EQ(h.level->play.boardWatch->CurrentVerdict(), BoardVerdict::FINISHABLE);
    EXPECT_FALSE(WarningShows());
    EXPECT_FALSE(h.level->gameScreen.hintPanel->DeadEndShowing());
    EXPECT_EQ(Saved().GetCoins(), 100);
    EXPECT_EQ(Saved().videoHints.Remaining(), 3);
    EXPECT_TRUE(Reported("undo_to_good_move"));
    // The board it landed on can be finished: three steps west.
    for (int x : {4, 3, 2}) Play(x, 1, W);
    WaitForTransition();
    EXPECT_EQ(ScreenName(), "LevelCompletedMenu");
}

TEST_F(DeadEndTest, AnUndecidedAnswerShowsNeitherTheWarningNorAHint)
{
    PlayFromStart(ROWS, ROUND_ABOUT);
    h.level->deadEnds.advisor->budget.maxStates = 1;
    Play(3, 1, E);
    Play(4, 1, E);
    EXPECT_EQ(h.level->play.boardWatch->CurrentVerdict(), BoardVerdict::UNDECIDED);
    EXPECT_FALSE(WarningShows());
    EXPECT_FALSE(Clickable("HintButton"));
    EXPECT_FALSE(Reported("dead_end_warning"));
}

struct WarningCase {
    const char* name;
    int pack;
    int choice; // -1: none stored
    bool warns;
};

class DeadEndWarningTest : public DeadEndTest, public ::testing::WithParamInterface<WarningCase> {};

TEST_P(DeadEndWarningTest, TheWarningComesAfterADeadEndMoveOnlyAndGoesWithItsUndo)
{
    const WarningCase& c = GetParam();
    if (c.choice >= 0) DeadEndWarningChoice::Choose(c.choice == 1);
    PlayFromStart(ROWS, ROUND_ABOUT, 0, "", LevelId(c.pack, 1));
    Play(3, 1, E);
    EXPECT_FALSE(WarningShows()) << "after a good move";
    EXPECT_FALSE(Clickable("DeadEndUndoButton"));
    Play(4, 1, E);
    EXPECT_EQ(h.level->play.boardWatch->CurrentVerdict(), BoardVerdict::DEAD_END);
    EXPECT_EQ(WarningShows(), c.warns);
    EXPECT_EQ(Clickable("DeadEndRestartButton"), c.warns);
    EXPECT_EQ(Reported("dead_end_warning"), c.warns);
    if (!c.warns) return;
    ASSERT_EQ(Click("DeadEndUndoButton"), "");
    Settle();
    EXPECT_FALSE(WarningShows());
    EXPECT_EQ(h.MovesLeft(), 3);
    Play(4, 1, E);
    ASSERT_TRUE(WarningShows());
    ASSERT_EQ(Click("DeadEndRestartButton"), "");
    WaitForTransition();
    Settle();
    EXPECT_FALSE(WarningShows());
    EXPECT_EQ(h.MovesLeft(), 4);
    EXPECT_NE(h.CharacterAt(3, 1), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Choices, DeadEndWarningTest,
                         ::testing::Values(WarningCase{"FirstPacksByDefault", 1, -1, true},
                                           WarningCase{"LaterPacksQuietByDefault", 4, -1, false},
                                           WarningCase{"ChosenOnEverywhere", 4, 1, true},
                                           WarningCase{"ChosenOff", 1, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeadEndTest, TheSettingsSwitchChoosesForEveryPackAndTheLevelInPlayFollows)
{
    PlayFromStart(ROWS, ROUND_ABOUT);
    Play(3, 1, E);
    Play(4, 1, E);
    ASSERT_TRUE(WarningShows());
    // The music's switch comes with the desktop game; here the music mark shows another switch.
    h.level->screens.musicIndicator->enableable = h.level->deadEnds.warningSwitch;
    ASSERT_EQ(Click("MainMenuButton"), "");
    WaitForTransition();
    ASSERT_EQ(Click("SettingsButton"), "");
    WaitForTransition();
    ASSERT_EQ(ScreenName(), "SettingsMenu");
    ASSERT_EQ(Click("DeadEndWarningButton"), "");
    EXPECT_EQ(Engine::Preferences::Shared().GetInt(DeadEndWarningChoice::PREF_KEY, -1), 0);
    EXPECT_FALSE(DeadEndWarningChoice::InForce(1, 3));
    ASSERT_EQ(Click("DeadEndWarningButton"), "");
    EXPECT_EQ(Engine::Preferences::Shared().GetInt(DeadEndWarningChoice::PREF_KEY, -1), 1);
    EXPECT_TRUE(DeadEndWarningChoice::InForce(7, 3)) << "chosen on, it warns in every pack";
    ASSERT_EQ(Click("DeadEndWarningButton"), "");
    ASSERT_EQ(Click("BackButton"), "");
    WaitForTransition();
    ASSERT_EQ(Click("ResumeButton"), "");
    WaitForTransition();
    h.Frames(5);
    ASSERT_EQ(ScreenName(), "GameMenu");
    EXPECT_TRUE(h.level->play.boardWatch->CurrentVerdict() == BoardVerdict::DEAD_END);
    EXPECT_FALSE(WarningShows()) << "switched off meanwhile";
}

TEST(DeadEndWarningChoice, AStoredValueThatIsNeitherOnNorOffCountsAsNoChoice)
{
    Engine::Preferences::Shared().SetInt(DeadEndWarningChoice::PREF_KEY, 7);
    EXPECT_TRUE(DeadEndWarningChoice::InForce(2, 3));
    EXPECT_FALSE(DeadEndWarningChoice::InForce(4, 3));
    Engine::Preferences::Shared().SetString(DeadEndWarningChoice::PREF_KEY, "on");
    EXPECT_TRUE(DeadEndWarningChoice::InForce(3, 3));
    EXPECT_FALSE(DeadEndWarningChoice::InForce(9, 3));
    Engine::Preferences::Shared().DeleteKey(DeadEndWarningChoice::PREF_KEY);
}
