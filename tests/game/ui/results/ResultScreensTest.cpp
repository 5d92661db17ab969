/*
 * Plays levels to their end and checks which result screen follows and what it shows. A pack's
 * last level leads to the pack completed screen, a completion that reaches a pack's threshold to
 * the pack unlocked screen, and other completions to the level completed screen. Earnings, the
 * coin flow and the counting display belong to first completions. The tests then leave by the
 * screen's buttons and check the level and board they lead to. Progress is made by really solving
 * levels or, for shortcuts, by marking them completed directly.
 */
#include "ResultsHarness.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/SeriesText.h"
#include "framework/particles/ParticleFlow.h"
#include "game/characters/Character.h"
#include "game/ui/results/LevelCompletedMenu.h"
#include "game/ui/results/LevelPackGraphics.h"
#include "game/ui/results/PackCompletedMenu.h"
#include "game/ui/results/PackUnlockedMenu.h"

#include <gtest/gtest.h>

using namespace ResultTests;
using Game::Coins::CoinInventory;

namespace {

class ResultScreensTest : public ::testing::Test {
public:
    ResultsHarness h;

    // Completes the levels before `id` of its pack in order, ending on the game screen of `id`.
    void CompleteUpTo(const LevelId& id)
    {
        // For 1-3 this solves 1-1, which brings the rating prompt, and then 1-2, whose button is
        // on the pack unlocked screen.
        h.PlayFromStart(LevelId(id.packNo, 1));
        for (int n = 1; n < id.levelNo; ++n) {
            h.Solve();
            // A failed ASSERT only ends this helper, not the test that called it.
            ASSERT_TRUE(h.Click("NextLevelButton")) << "on " << h.ScreenName();
            if (h.ScreenName() == "RateMenu") {
                ASSERT_TRUE(h.Click("DeclineButton"));
            }
        }
        ASSERT_EQ(h.level->play.currentLevel->id, id);
    }
};

// Looks under the screen showing at the time of the call, so it has to be asked again after a
// screen change. Null when that screen has no flow.
Quillon::Particles::ParticleFlow* FlowOn(ResultsHarness& h)
{
    auto* object = h.Find("CoinFlow");
    return object ? object->GetComponent<Quillon::Particles::ParticleFlow>() : nullptr;
}
// As FlowOn, bound to the screen showing now.
CoinInventory* DisplayOn(ResultsHarness& h)
{
    auto* object = h.Find("CoinInventory");
    return object ? object->GetComponent<CoinInventory>() : nullptr;
}

} // namespace

TEST_F(ResultScreensTest, AFirstCompletionShowsTheEarningsAndAReplayDoesNot)
{
    h.PlayFromStart();
    h.Progress().AddCoins(40); // coins from elsewhere, which this screen has never shown
    const int before = h.Progress().GetCoins();
    h.Solve();
    ASSERT_EQ(h.ScreenName(), "LevelCompletedMenu");
    EXPECT_EQ(DisplayOn(h)->PreviousCoins(), before) << "the count starts from the balance before the earnings";
    EXPECT_TRUE(Shown(h.Find("EarnedCoins")));
    EXPECT_EQ(h.Find("EarnedCoins")->FindChild("Amount")->GetComponent<Engine::UI::Text>()->GetText(),
              "Coins earned: " + std::to_string(h.Progress().GetCoins() - before));
    ASSERT_NE(FlowOn(h), nullptr);
    // Checked straight after settling, while the flow and the count are still going.
    EXPECT_TRUE(FlowOn(h)->IsRunning()) << "coins fly into the display";
    EXPECT_EQ(DisplayOn(h)->GetState(), CoinInventory::State::SEQUENCE_IN);
    // Enough frames for the count to end, after which the text must equal the balance.
    h.Frames(180);
    EXPECT_EQ(DisplayOn(h)->amountText, std::to_string(h.Progress().GetCoins()));

    // Replaying the level: no badge, no flow, the display stays put.
    h.level->play.levelStarter->StartAsNewLevel(LevelId(1, 1));
    h.level->screens.menus->Transition<Game::UI::Game::GameMenu>();
    h.Settle();
    const int coins = h.Progress().GetCoins();
    h.Solve();
    ASSERT_EQ(h.ScreenName(), "LevelCompletedMenu");
    EXPECT_FALSE(Shown(h.Find("EarnedCoins")));
    EXPECT_FALSE(FlowOn(h)->IsRunning());
    EXPECT_EQ(DisplayOn(h)->GetState(), CoinInventory::State::INACTIVE);
    EXPECT_EQ(h.Progress().GetCoins(), coins);
}

TEST_F(ResultScreensTest, TheComplimentMovesOnAfterEachShowing)
{
    h.PlayFromStart();
    auto* menu = h.level->results.levelCompleted;
    auto* compliment = menu->levelCompletedCompliment.Get();
    // Taken before the first showing, to tell whether showing the screen or leaving it changes the
    // text.
    const auto* first = compliment->CurrentText();
    h.Solve();
    ASSERT_EQ(h.ScreenName(), "LevelCompletedMenu");
    EXPECT_EQ(compliment->CurrentText(), first) << "the showing has the compliment it started with";
    ASSERT_TRUE(h.Click("NextLevelButton"));
    EXPECT_NE(compliment->CurrentText(), first);
}

TEST_F(ResultScreensTest, ThePacksLastLevelShowsPackCompletedWithTheBadgeOnlyTheFirstTime)
{
    CompleteUpTo(LevelId(1, 3));
    // Drops the clips of 1-1 and 1-2, so the count below is for this completion.
    h.audio.oneShots.clear();
    h.Solve();
    // Also reaches pack 3's threshold: the pack's end wins.
    ASSERT_EQ(h.ScreenName(), "PackCompletedMenu");
    EXPECT_TRUE(Shown(h.Find("EarnedCoins")));
    EXPECT_EQ(h.Count("allLevelsCompleted"), 1);
    EXPECT_TRUE(FlowOn(h)->IsRunning());
    auto* emblem = h.level->results.packCompleted->levelPackGraphics.Get();
    EXPECT_EQ(emblem->numberText->GetText(), "1");
    // Pack 1's color from the harness's packs.json.
    EXPECT_EQ(emblem->circle->color, glm::vec4(1, 0, 0, 1));
    // The ring is on for a completed pack; the pack unlocked screen shows its emblem without one.
    EXPECT_TRUE(emblem->ring->IsEnabled());
    EXPECT_FALSE(h.Find("AllLevelsCompleted")->ActiveSelf()) << "packs 2 and 3 are still to play";

    // Its button sets the pack's last level up afresh and leads to the main menu, which resumes it.
    h.level->play.currentLevel->Restarted();
    ASSERT_TRUE(h.Click("MainMenuButton"));
    EXPECT_EQ(h.ScreenName(), "MainMenu");
    ASSERT_TRUE(h.Click("ResumeButton"));
    EXPECT_EQ(h.level->play.currentLevel->id, LevelId(1, 3));
    // Restarted() raised the count before the button was pressed, so 0 shows that the level was
    // set up anew and not merely returned to.
    EXPECT_EQ(h.level->play.currentLevel->restarts, 0);
    EXPECT_EQ(h.Current(), h.level->screens.gameMenu);
    EXPECT_EQ(h.InputState(), Game::Levels::InputManager::State::IDLE);

    h.audio.oneShots.clear();
    h.Solve();
    ASSERT_EQ(h.ScreenName(), "PackCompletedMenu");
    EXPECT_FALSE(Shown(h.Find("EarnedCoins")));
    EXPECT_EQ(h.Count("allLevelsCompleted"), 1) << "the clip plays on every completion of the pack";
    EXPECT_FALSE(FlowOn(h)->IsRunning());
}

TEST_F(ResultScreensTest, ReachingAPacksThresholdShowsPackUnlockedForThatPack)
{
    CompleteUpTo(LevelId(1, 2));
    h.Solve(); // the second completed level: pack 2 opens
    ASSERT_EQ(h.ScreenName(), "PackUnlockedMenu");
    auto* emblem = h.level->results.packUnlocked->packGraphics.Get();
    EXPECT_EQ(emblem->numberText->GetText(), "2");
    // The green of pack 2, although the level just solved belongs to pack 1.
    EXPECT_EQ(emblem->circle->color, glm::vec4(0, 1, 0, 1));
    EXPECT_FALSE(emblem->ring->IsEnabled());
    EXPECT_EQ(h.Find("Title")->GetComponent<Engine::UI::Text>()->GetText(), "Pack 2 unlocked!");
    EXPECT_TRUE(FlowOn(h)->IsRunning());
    EXPECT_TRUE(Shown(h.Find("MainMenuButton"))) << "the main menu shows the new pack";
    ASSERT_TRUE(h.Click("NextLevelButton"));
    // Play goes on in pack 1, not at the start of the pack that was opened.
    EXPECT_EQ(h.level->play.currentLevel->id, LevelId(1, 3));
    EXPECT_EQ(h.Current(), h.level->screens.gameMenu);
}

TEST_F(ResultScreensTest, TheLastPackEndsOnPackCompletedWithNoWrapToTheFirstLevel)
{
    h.PlayFromStart(LevelId(3, 1));
    // Marks pack 1 done without playing it. With 3-1 solved as well, only pack 2 is left open.
    for (const LevelId id : {LevelId(1, 1), LevelId(1, 2), LevelId(1, 3)}) h.Progress().LevelCompleted(id);
    h.Solve();
    ASSERT_EQ(h.ScreenName(), "PackCompletedMenu");
    EXPECT_FALSE(h.Find("AllLevelsCompleted")->ActiveSelf()) << "pack 2 is not done";
    for (const LevelId id : {LevelId(2, 1), LevelId(2, 2)}) h.Progress().LevelCompleted(id);
    // Every pack done: the closing line shows the next time.
    ASSERT_TRUE(h.Click("MainMenuButton"));
    // Resuming gives 3-1 again. Solving it a second time shows the closing line, which therefore
    // depends on the progress and not on a first completion.
    ASSERT_TRUE(h.Click("ResumeButton"));
    h.Solve();
    EXPECT_TRUE(h.Find("AllLevelsCompleted")->ActiveSelf());
    ASSERT_TRUE(h.Click("MainMenuButton"));
    EXPECT_EQ(h.ScreenName(), "MainMenu");
    ASSERT_TRUE(h.Click("ResumeButton"));
    // After the last level of the last pack, resuming stays at 3-1 and does not go round to 1-1.
    EXPECT_EQ(h.level->play.currentLevel->id, LevelId(3, 1));
    EXPECT_EQ(h.Current(), h.level->screens.gameMenu);
}

TEST_F(ResultScreensTest, TheNextLevelOfALockedPackReplaysTheLevelInsteadOfLeavingAFinishedBoard)
{
    h.PlayFromStart(LevelId(2, 1)); // opened ahead of progress: pack 2 is locked
    h.Solve();
    ASSERT_EQ(h.ScreenName(), "LevelCompletedMenu");
    // Solving 2-1 makes one completed level, short of the two that pack 2 needs, so 2-2 is still
    // locked.
    ASSERT_TRUE(h.Click("NextLevelButton"));
    EXPECT_EQ(h.Current(), h.level->screens.gameMenu);
    EXPECT_EQ(h.level->play.currentLevel->id, LevelId(2, 1));
    EXPECT_EQ(h.InputState(), Game::Levels::InputManager::State::IDLE);
    // The solution had taken the snail away from 1,1.
    EXPECT_NE(h.CharacterAt(1, 1), nullptr) << "the board is set up again";
}

TEST_F(ResultScreensTest, TheMainMenuShowsTheCoinsEarnedSinceTheGameStarted)
{
    h.PlayFromStart();
    h.Solve();
    ASSERT_TRUE(h.Click("NextLevelButton"));
    // 1-1 is on the harness's default list; the check lets the test work without the prompt too.
    if (h.ScreenName() == "RateMenu") {
        ASSERT_TRUE(h.Click("DeclineButton"));
    }
    ASSERT_GT(h.Progress().GetCoins(), 0);
    h.Back();
    ASSERT_EQ(h.ScreenName(), "MainMenu");
    // The display counts up, so its text is read only after the count has had time to end.
    h.Frames(120);
    EXPECT_EQ(DisplayOn(h)->amountText, std::to_string(h.Progress().GetCoins()));
}
