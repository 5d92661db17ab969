/*
 * Follows the rating prompt from the completion that brings it up to the answer, the reward and
 * the reported event. Open puts a hook in place of the real rating page and keeps the callback, so
 * a test decides when the player comes back by calling it. The harness lists only 1-1 for the
 * prompt and sets the reward to 7. The remaining tests check how the settings text is read and
 * that the main menu pays the same reward.
 */
#include "ResultsHarness.h"

#include "engine/Error.h"
#include "engine/services/AnalyticsService.h"
#include "game/ui/main/MainMenu.h"
#include "game/ui/rate/RateMenu.h"
#include "game/ui/results/ResultsSettings.h"

#include <gtest/gtest.h>

using namespace ResultTests;

namespace {

class RateTest : public ::testing::Test {
public:
    ResultsHarness h;
    // The rating hook stands in for the link layer: it records the callback instead of opening a page.
    std::vector<Quillon::Data::Events::Callback> pending;

    void Open()
    {
        // The level scene exists only once the game has started, so the hook can't be set earlier.
        h.PlayFromStart();
        h.level->results.rate->rating = [this](Quillon::Data::Events::Callback back) { pending.push_back(std::move(back)); };
    }
};

} // namespace

TEST_F(RateTest, TheFirstCompletionOfAListedLevelOffersTheRatingAndItsRewardComesOnce)
{
    Open();
    h.Solve();
    // The prompt comes between the result screen and 1-2, after this button and not straight after
    // the solve.
    ASSERT_TRUE(h.Click("NextLevelButton"));
    ASSERT_EQ(h.ScreenName(), "RateMenu");
    // Read after the solve, so the level's own earnings are already in it and the difference below
    // is the reward alone.
    const int coins = h.Progress().GetCoins();
    ASSERT_TRUE(h.Click("RateButton"));
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(h.Current(), h.level->screens.gameMenu) << "the prompt leaves at once";
    EXPECT_EQ(h.level->play.currentLevel->id, LevelId(1, 2));
    EXPECT_FALSE(h.Progress().HasRatedGame()) << "nothing until the player comes back";

    // Calling the callback plays the player's return, which is what marks the game rated and pays.
    // The second call and the direct one below must leave the balance where the first put it.
    pending[0]();
    EXPECT_TRUE(h.Progress().HasRatedGame());
    EXPECT_EQ(h.Progress().GetCoins(), coins + 7);
    pending[0]();
    h.level->results.rate->ReturnedAfterRatingGame(); // as the main menu's own rate button would
    EXPECT_EQ(h.Progress().GetCoins(), coins + 7);
}

TEST_F(RateTest, DeclineGoesOnAndAReplayOrARatedGameNeverOffersItAgain)
{
    Open();
    h.Solve();
    ASSERT_TRUE(h.Click("NextLevelButton"));
    ASSERT_EQ(h.ScreenName(), "RateMenu");
    ASSERT_TRUE(h.Click("DeclineButton"));
    EXPECT_EQ(h.level->play.currentLevel->id, LevelId(1, 2));
    EXPECT_TRUE(pending.empty());

    // Replayed: not a first completion.
    h.level->play.levelStarter->StartAsNewLevel(LevelId(1, 1));
    // The level was started without a button, so the test has to change the screen itself.
    h.level->screens.menus->Transition<Game::UI::Game::GameMenu>();
    h.Settle();
    h.Solve();
    ASSERT_TRUE(h.Click("NextLevelButton"));
    EXPECT_EQ(h.Current(), h.level->screens.gameMenu);

    // Rated already (through the main menu, say): a first completion of a listed level goes straight on.
    EXPECT_FALSE(h.level->results.rate->ShouldBeDisplayed(LevelId(1, 2)));
    // With 1-2 on the list and not yet completed, only the rated flag can hold the prompt back.
    h.level->results.rate->showAfterLevels.push_back(LevelId(1, 2));
    h.Progress().SetGameRated();
    h.Solve();
    // 1-2 is the second completed level and opens pack 2, so this button is the one on the pack
    // unlocked screen.
    ASSERT_TRUE(h.Click("NextLevelButton"));
    EXPECT_EQ(h.Current(), h.level->screens.gameMenu);
    EXPECT_EQ(h.level->play.currentLevel->id, LevelId(1, 3));
}

TEST_F(RateTest, WithoutARatingHookRatingOnlyGoesOn)
{
    // Open is not used here, so no hook is set and no callback can mark the game rated.
    h.PlayFromStart();
    h.Solve();
    ASSERT_TRUE(h.Click("NextLevelButton"));
    ASSERT_TRUE(h.Click("RateButton"));
    EXPECT_EQ(h.level->play.currentLevel->id, LevelId(1, 2));
    EXPECT_FALSE(h.Progress().HasRatedGame());
}

TEST(RateSettings, AreCheckedWhenRead)
{
    using Game::UI::Results::ResultsSettings;
    // Levels are written as pack-level, and -1 is accepted as a restart count while -2 below is
    // refused.
    const std::string good =
        R"({"restartsBeforeDisplaying": -1, "showAfterLevels": ["1-5", "12-3"]})";
    const auto settings = ResultsSettings::FromText(good, "results.json");
    EXPECT_EQ(settings.showAfterLevels, (std::vector<LevelId>{LevelId(1, 5), LevelId(12, 3)}));
    EXPECT_EQ(settings.restartsBeforeDisplaying, -1);
    // In order: no restart count, a count below -1, level number 0, a level without its dash, no
    // level list, and an array where an object is needed.
    for (const char* bad : {R"({"showAfterLevels": []})",
                            R"({"restartsBeforeDisplaying": -2, "showAfterLevels": []})",
                            R"({"restartsBeforeDisplaying": 3, "showAfterLevels": ["1-0"]})",
                            R"({"restartsBeforeDisplaying": 3, "showAfterLevels": ["15"]})",
                            R"({"restartsBeforeDisplaying": 3})",
                            "[]"})
        EXPECT_THROW(ResultsSettings::FromText(bad, "results.json"), Engine::DataError) << bad;
}

namespace {
// The analytics events sent while it is installed.
class RecordedEvents : public Engine::Services::AnalyticsService {
public:
    // The recorder is the installed service for as long as it lives. Its destructor installs null
    // and not the service from before, so two of them must not overlap.
    RecordedEvents() { Install(this); }
    ~RecordedEvents() override { Install(nullptr); }
    void Send(const std::string& name, const Engine::Json& parameters) override { events.emplace_back(name, parameters); }
    std::vector<std::pair<std::string, Engine::Json>> events;
};
} // namespace

// Both answers to the prompt are reported for the level the prompt followed, not the one its buttons go on to.
TEST_F(RateTest, TheAnswerIsReportedForTheLevelThePromptFollowed)
{
    for (const char* button : {"RateButton", "DeclineButton"}) {
        SCOPED_TRACE(button);
        // The prompt follows a first completion only, so each answer needs a game of its own.
        ResultsHarness fresh;
        fresh.PlayFromStart();
        fresh.level->results.rate->rating = [](Quillon::Data::Events::Callback) {};
        fresh.Solve();
        ASSERT_TRUE(fresh.Click("NextLevelButton"));
        ASSERT_EQ(fresh.ScreenName(), "RateMenu");
        // Created once the prompt is up, so it holds only what the answer sends.
        RecordedEvents recorded;
        ASSERT_TRUE(fresh.Click(button));
        const std::string expected = std::string(button) == "RateButton" ? "rate_yes" : "rate_no";
        bool seen = false;
        for (const auto& [name, parameters] : recorded.events) {
            if (name != expected) continue;
            seen = true;
            // The answer has moved the game on to 1-2 by now, so an index taken from the current
            // level too late would differ from that of 1-1.
            EXPECT_EQ(parameters["level_index"], LevelId(1, 1).AnalyticsIndex());
        }
        EXPECT_TRUE(seen);
    }
}

// Rating the game pays the same from the main menu as from the prompt: the one configured reward.
TEST_F(RateTest, TheMainMenusRatingPaysThePromptsReward)
{
    Open();
    const int coins = h.Progress().GetCoins();
    h.level->screens.mainMenu->ReturnedAfterRatingGame();
    EXPECT_EQ(h.Progress().GetCoins(), coins + h.level->results.rate->rewardAmount);
    // Pins the amount to the ratingReward in prices.json; the line above would also hold if both
    // were wrong alike.
    EXPECT_EQ(h.level->results.rate->rewardAmount, 7);
}
