// The hint economy on the game screen, driven as a player drives it: taps on named buttons, keys, swipes, time.
#include "GameScreenFixture.h"

#include "engine/Clock.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/RewardedVideo.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/items/RegenerationTimer.h"
#include "game/coins/CoinInventory.h"
#include "game/coins/Prices.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/LevelStarter.h"
#include "game/ui/hints/HintChoices.h"
#include "game/ui/hints/HintPanel.h"
#include "game/ui/hints/HintSettings.h"
#include "game/ui/hints/HintTutorial.h"
#include "game/ui/results/SkipLevelMenu.h"
#include "game/undos/UndoManager.h"

#include <algorithm>
#include <fstream>

using namespace GameScreenTests;
using Game::Coins::CoinInventory;

namespace {

// Two snails that take turns along their rows, so every hint covers exactly two moves.
const std::vector<std::string> TWO_ROWS = {".S . . . . .", ". . . . . .", ".S . . . . G"};
const std::string TURNS = "1,3,E 1,1,E 2,3,E 2,1,E 3,3,E 3,1,E 4,3,E 4,1,E";
const std::int64_t START = Engine::Clock::FromUnixSeconds(1'800'000'000);

class HintsTest : public GameScreenTest {
public:
    std::int64_t now = START;
    Game::UI::Hints::HintSettings tuning;
    Game::Coins::Prices prices;

    void SetUp() override
    {
        Engine::Clock::SetSource([this] { return now; });
        tuning = Game::UI::Hints::HintSettings::FromText(
            Engine::Resources::LoadTextOrFail("config/hints.json"), "config/hints.json");
        prices = Game::Coins::Prices::Load();
    }
    void TearDown() override { Engine::Clock::SetSource({}); }

    // Taps a button and lets its animation play.
    void Tap(const std::string& name)
    {
        ASSERT_EQ(Click(name), "") << "tapping " << name;
        h.Frames(20);
    }
    // Plays the solution's moves from..to-1 (x, z of the snail and always east), each to its end.
    void PlayTurns(int from, int to)
    {
        static const int CELLS[][2] = {{1, 3}, {1, 1}, {2, 3}, {2, 1}, {3, 3}, {3, 1}, {4, 3}, {4, 1}};
        for (int i = from; i < to; ++i) {
            h.Swipe(CELLS[i][0], CELLS[i][1], E);
            ASSERT_NE(Current(), nullptr) << "move " << i << " was refused";
            h.UntilControl();
        }
        h.Frames(20);
    }
    // Follows the hint tutorial as a player does: takes every hint it offers and plays the moves the pointer
    // shows, until the game screen gives way. Returns the pages shown, in order.
    std::vector<int> FollowTutorial()
    {
        std::vector<int> pages;
        auto* tutorial = h.level->gameScreen.hintTutorial;
        for (int step = 0; step < 100 && ScreenName() == "GameMenu" && !h.level->screens.menus->IsTransitioning(); ++step) {
            if (tutorial->InForeground()) {
                pages.push_back(tutorial->CurrentPage());
                Tap("HintButton");
                continue;
            }
            if (!PointerShowing()) break; // neither a page nor a pointer: the player would be left alone here
            const auto& move = h.level->play.pointers->GetCurrentMove();
            h.Swipe(move.x, move.z, *move.direction);
            if (!Current()) break;
            h.UntilControl();
            h.Frames(20);
        }
        WaitForTransition();
        return pages;
    }
    Game::UI::Hints::HintPanel& Panel() const { return *h.level->gameScreen.hintPanel; }
    Game::Persistence::Progress& Saved() const { return *h.level->services.progress; }
    bool HintPointerShowing() const
    {
        return PointerShowing() && h.level->play.pointers->CurrentPointer() == h.level->play.pointers->HintPointer();
    }
};

} // namespace

TEST_F(HintsTest, ACoinHintTakesThePriceAndTheHintPointerShowsTheNextStretch)
{
    PlayFromStart(TWO_ROWS, TURNS);
    // Coins earned elsewhere: the display counts them up in view when the choices open.
    Saved().AddCoins(prices.coinHintPrice + 5);
    h.Frames(30);
    ASSERT_TRUE(Clickable("HintButton"));
    EXPECT_FALSE(Clickable("CoinHintButton")) << "the choices are folded away until the hint button is tapped";

    ASSERT_EQ(Click("HintButton"), "");
    EXPECT_EQ(h.level->gameScreen.coinInventory->GetState(), CoinInventory::State::SIMPLE_COUNT);
    EXPECT_EQ(h.level->gameScreen.coinInventory->amountText, "0");
    h.Frames(60);
    EXPECT_EQ(h.level->gameScreen.coinInventory->amountText, std::to_string(prices.coinHintPrice + 5));
    EXPECT_TRUE(h.level->gameScreen.hintChoices->IsVisible());
    EXPECT_TRUE(Clickable("CoinHintButton"));
    EXPECT_TRUE(Clickable("VideoHintButton"));
    EXPECT_EQ(h.level->gameScreen.coinInventory->anchoredPosition.y, h.level->gameScreen.coinInventory->ySpan.from)
        << "the balance slides into view with the choices";

    ASSERT_EQ(Click("CoinHintButton"), "");
    EXPECT_EQ(Saved().GetCoins(), 5);
    EXPECT_EQ(h.level->gameScreen.coinInventory->GetState(), CoinInventory::State::SEQUENCE_IN);
    EXPECT_EQ(Saved().videoHints.Remaining(), 3) << "a coin hint uses no free charge";
    EXPECT_EQ(h.level->play.pointers->LastHintPointerNumber(), 2);
    EXPECT_TRUE(HintPointerShowing());
    EXPECT_TRUE(Panel().HintTakenThisAttempt());
    h.Frames(120);
    EXPECT_EQ(h.level->gameScreen.coinInventory->amountText, "5");
    EXPECT_EQ(h.level->gameScreen.coinAmount->GetText(), "5") << "the screen shows what the display counts";
    EXPECT_EQ(Engine::UI::RectTransform::Of(h.level->gameScreen.coinInventory->GetSceneObject()).AnchoredPosition().y,
              h.level->gameScreen.coinInventory->ySpan.to)
        << "after a spending the display slides away";
    EXPECT_FALSE(Clickable("HintButton"));
    EXPECT_FALSE(Clickable("CoinHintButton"));

    // The hinted stretch is forced: the other snail may not go first.
    h.Swipe(1, 1, E);
    EXPECT_EQ(Current(), nullptr);
    PlayTurns(0, 2);
    // The next offer comes with the arrow, since a hint was taken in this attempt.
    EXPECT_TRUE(Clickable("HintButton"));
    EXPECT_NE(Panel().CurrentAttentionArrow(), nullptr);

    // Five coins do not buy a hint: the notice shows for a while, nothing else happens.
    h.audio.oneShots.clear();
    Tap("HintButton");
    EXPECT_EQ(Panel().CurrentAttentionArrow(), nullptr) << "a tap on the hint button takes the arrow away";
    ASSERT_EQ(Click("CoinHintButton"), "");
    EXPECT_EQ(Saved().GetCoins(), 5);
    EXPECT_TRUE(h.Played("stop"));
    EXPECT_FALSE(PointerShowing());
    EXPECT_EQ(h.level->gameScreen.notEnoughCoins->GetTransform().LocalScale().x, 1.0f);
    h.Frames(int(tuning.notEnoughCoinsSeconds * 60.0f) + 5);
    EXPECT_EQ(h.level->gameScreen.notEnoughCoins->GetTransform().LocalScale().x, 0.0f);
}

TEST_F(HintsTest, TheHintKeyFoldsTheChoicesLikeTheButtonAndDoesNothingWhileTheButtonIsHidden)
{
    PlayFromStart(TWO_ROWS, TURNS);
    h.Frames(30);
    auto* choices = h.level->gameScreen.hintChoices;
    Key(Engine::KeyCode::H);
    EXPECT_TRUE(choices->IsVisible());
    h.Frames(20);
    Key(Engine::KeyCode::H);
    EXPECT_FALSE(choices->IsVisible());
    h.Frames(20);
    EXPECT_FALSE(Clickable("CoinHintButton"));
    EXPECT_FALSE(Clickable("VideoHintButton"));

    // After a move off the hinted path no hint is offered: the button is gone and so is the key.
    h.Swipe(1, 3, E);
    h.UntilControl();
    h.Frames(30);
    EXPECT_FALSE(Clickable("HintButton"));
    Key(Engine::KeyCode::H);
    EXPECT_FALSE(choices->IsVisible());

    // Without a rewarded video only the coin choice opens. The back key folds the open choices first, and then
    // leads to the main menu.
    Engine::Services::NullRewardedVideo none(false);
    choices->rewardedVideo = &none;
    Key(Engine::KeyCode::Z, true);
    h.Frames(30);
    ASSERT_TRUE(Clickable("HintButton"));
    Tap("HintButton");
    EXPECT_TRUE(Clickable("CoinHintButton"));
    EXPECT_FALSE(Clickable("VideoHintButton"));
    Key(Engine::KeyCode::ESCAPE);
    EXPECT_EQ(ScreenName(), "GameMenu");
    EXPECT_FALSE(choices->IsVisible());
    h.Frames(20);
    EXPECT_FALSE(Clickable("CoinHintButton"));
    Key(Engine::KeyCode::ESCAPE);
    EXPECT_EQ(ScreenName(), "MainMenu");
}

// The analytics events sent while it is installed, by name.
class RecordedEvents : public Engine::Services::AnalyticsService {
public:
    RecordedEvents() { Install(this); }
    ~RecordedEvents() override { Install(nullptr); }
    void Send(const std::string& name, const Engine::Json&) override { names.push_back(name); }
    int Count(const std::string& name) const { return int(std::count(names.begin(), names.end(), name)); }
    std::vector<std::string> names;
};

TEST_F(HintsTest, FreeHintsRunOutThenOnlyPulseTheCountdownUntilTheRefill)
{
    RecordedEvents events;
    PlayFromStart(TWO_ROWS, TURNS);
    h.Frames(30);
    const int capacity = Saved().videoHints.capacity;
    ASSERT_EQ(capacity, 3);
    for (int used = 1; used <= capacity; ++used) {
        Tap("HintButton");
        ASSERT_EQ(Click("VideoHintButton"), "") << "free hint " << used;
        EXPECT_EQ(Saved().videoHints.Remaining(), capacity - used);
        EXPECT_TRUE(HintPointerShowing());
        EXPECT_TRUE(h.Played("hint"));
        EXPECT_EQ(Saved().File().videoHints.depletionTime, used == capacity ? START : 0) << "after free hint " << used;
        h.audio.oneShots.clear();
        PlayTurns(2 * (used - 1), 2 * used);
    }
    EXPECT_EQ(Saved().GetCoins(), 0);

    // No charge left: the choice only pulses the countdown, which shows the whole interval.
    auto* timer = h.level->gameScreen.refillTimer;
    Tap("HintButton");
    EXPECT_TRUE(timer->IsActive());
    EXPECT_EQ(timer->GetSceneObject().GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(events.Count("video_hint"), capacity);
    ASSERT_EQ(Click("VideoHintButton"), "");
    EXPECT_EQ(events.Count("video_hint"), capacity) << "a tap that gives no hint is no free hint taken";
    EXPECT_TRUE(timer->IsHighlighting());
    EXPECT_FALSE(PointerShowing());
    EXPECT_FALSE(h.Played("hint"));
    EXPECT_EQ(Saved().videoHints.Remaining(), 0);
    // A moment after the last charge went, the countdown reads the whole interval.
    now += 1;
    h.Frames(2);
    const std::string shown = timer->GetComponent<Engine::UI::Text>()->GetText();
    EXPECT_NE(shown.find("10:00"), std::string::npos) << shown;

    // The whole interval later the charges are back and the countdown hides.
    now += std::int64_t(Saved().videoHints.regenerationIntervalSeconds) * Engine::Clock::TICKS_PER_SECOND - 2;
    h.Frames(1);
    EXPECT_EQ(Saved().videoHints.Remaining(), 0);
    now += 1;
    h.Frames(1);
    EXPECT_EQ(Saved().videoHints.Remaining(), capacity);
    EXPECT_EQ(Saved().File().videoHints.depletionTime, 0);
    EXPECT_EQ(timer->GetSceneObject().GetTransform().LocalScale().x, 0.0f);
    ASSERT_EQ(Click("VideoHintButton"), "");
    EXPECT_TRUE(HintPointerShowing());
}

TEST_F(HintsTest, TheAttentionArrowComesBackAtTheConfiguredRestartCounts)
{
    ASSERT_EQ(tuning.restartsBeforeFirstAttentionArrow, 2);
    ASSERT_EQ(tuning.attentionArrowFrequency, 3);
    PlayFromStart(TWO_ROWS, TURNS);
    std::vector<int> shown;
    for (int restart = 0; restart <= 9; ++restart) {
        h.Frames(5);
        if (Panel().CurrentAttentionArrow()) shown.push_back(h.level->play.currentLevel->restarts);
        // A move (off the hint's path: the offer and the arrow go), then the restart key.
        h.Swipe(1, 1, E);
        h.UntilControl();
        EXPECT_EQ(Panel().CurrentAttentionArrow(), nullptr);
        h.Frames(20);
        Key(Engine::KeyCode::R);
        if (ScreenName() == "SkipLevelMenu" || h.level->screens.menus->DestinationMenu() == h.level->results.skipLevel) {
            WaitForTransition();
            h.level->results.skipLevel->RestartClicked();
        }
        WaitForTransition();
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 5, 8}));
}

TEST_F(HintsTest, TheHintTutorialGoesPageByPageToItsCompletedScreen)
{
    // On the configured tutorial level: three pages, each ended by a free hint's two moves.
    PlayFromStart(TWO_ROWS, TURNS, 0, "", tuning.hintTutorialLevel);
    auto* tutorial = h.level->gameScreen.hintTutorial;
    ASSERT_TRUE(tutorial->IsActive());
    const int pages = int(tutorial->textsPerPage.size());
    ASSERT_EQ(pages, 3);
    h.Frames(60);
    for (int page = 0; page < pages; ++page) {
        EXPECT_EQ(tutorial->CurrentPage(), page);
        EXPECT_TRUE(tutorial->InForeground());
        for (int i = 0; i < pages; ++i) EXPECT_EQ(tutorial->textsPerPage[i].values[0]->ActiveSelf(), i == page);
        EXPECT_EQ(Panel().CurrentAttentionArrow(), nullptr) << "the tutorial points at the button itself";
        // The veil holds the board and the back key until the hint is taken.
        h.Swipe(page == 0 ? 1 : 2 * page + 1, 3, E);
        EXPECT_EQ(Current(), nullptr);
        Key(Engine::KeyCode::ESCAPE);
        EXPECT_EQ(ScreenName(), "GameMenu");
        EXPECT_TRUE(Clickable("HintButton"));
        Tap("HintButton");
        EXPECT_FALSE(tutorial->InForeground());
        EXPECT_FALSE(h.level->gameScreen.hintChoices->IsVisible()) << "the tutorial's hint comes at once, without choices";
        EXPECT_TRUE(HintPointerShowing());
        PlayTurns(2 * page, 2 * page + 2);
    }
    EXPECT_FALSE(tutorial->IsActive());
    EXPECT_EQ(Saved().GetCoins(), 0);
    EXPECT_EQ(Saved().videoHints.Remaining(), 3) << "the tutorial's hints are free";
    EXPECT_TRUE(h.level->play.undoManager->IsEmpty()) << "the tutorial's moves are not recorded";
    WaitForTransition();
    ASSERT_EQ(ScreenName(), "HintTutorialCompletedMenu");
    Tap("OkButton");
    WaitForTransition();
    EXPECT_EQ(ScreenName(), "GameMenu");
}

TEST_F(HintsTest, WhenTheTutorialsLastHintSolvesTheLevelItsEndComesBeforeTheLevelsResult)
{
    // Levels whose hinted stretches run out with the solution: three stretches (one per page), or one stretch
    // in which the same creature keeps moving. Either way the tutorial ends on its own screen and OK leads on to
    // the completed level's result, earnings included.
    const struct {
        std::vector<std::string> rows;
        std::string solution;
        std::vector<int> pages;
    } cases[] = {
        {{".S . . .", ". . . .", ".S . . G"}, "1,3,E 1,1,E 2,3,E 2,1,E 3,3,E 3,1,E", {0, 1, 2}},
        {{". . . .", ".S . . G"}, "1,1,E 2,1,E 3,1,E", {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.solution);
        h.scene.Clear();
        PlayFromStart(c.rows, c.solution, 0, "", tuning.hintTutorialLevel);
        EXPECT_EQ(FollowTutorial(), c.pages);
        ASSERT_EQ(ScreenName(), "HintTutorialCompletedMenu");
        EXPECT_FALSE(h.level->gameScreen.hintTutorial->IsActive());
        EXPECT_TRUE(Saved().IsLevelCompleted(tuning.hintTutorialLevel));
        Tap("OkButton");
        WaitForTransition();
        EXPECT_EQ(ScreenName(), "LevelCompletedMenu");
        EXPECT_TRUE(Clickable("NextLevelButton"));
    }
}

TEST_F(HintsTest, TheShippedTutorialLevelShowsEveryPageAndEndsOnTheTutorialsScreen)
{
    // Whichever level the configuration names: it must hold one hinted stretch per page.
    const LevelId id = tuning.hintTutorialLevel;
    std::ifstream in(std::filesystem::path(MEADOWSTEP_TEST_DATA) / "Levels" / std::to_string(id.packNo) /
                     (std::to_string(id.levelNo) + ".json"));
    ASSERT_TRUE(in) << id.DebugOutput();
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    PlayFileFromStart(id, file);
    ASSERT_TRUE(h.level->gameScreen.hintTutorial->IsActive());
    const int pages = int(h.level->gameScreen.hintTutorial->textsPerPage.size());
    std::vector<int> all(std::size_t(pages), 0);
    for (int i = 0; i < pages; ++i) all[std::size_t(i)] = i;
    EXPECT_EQ(FollowTutorial(), all) << id.DebugOutput() << " has too few hinted stretches for the tutorial";
    ASSERT_EQ(ScreenName(), "HintTutorialCompletedMenu");
    Tap("OkButton");
    WaitForTransition();
    EXPECT_TRUE(ScreenName() == "GameMenu" || ScreenName() == "LevelCompletedMenu") << ScreenName();
    EXPECT_EQ(Saved().GetCoins() == 0, !Saved().IsLevelCompleted(id)) << "earnings only for a solved level";
    EXPECT_EQ(Saved().videoHints.Remaining(), 3);
}

TEST(HintSettingsTest, MalformedTuningIsADataErrorNamingTheMember)
{
    const std::string good = R"({"restartsBeforeFirstAttentionArrow": 2, "attentionArrowFrequency": -1,
                                 "hintTutorialLevel": "1-5", "notEnoughCoinsSeconds": 2})";
    const auto s = Game::UI::Hints::HintSettings::FromText(good, "hints.json");
    EXPECT_EQ(s.hintTutorialLevel, LevelId(1, 5));
    EXPECT_EQ(s.attentionArrowFrequency, -1);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"("restartsBeforeFirstAttentionArrow": 2)", R"("restartsBeforeFirstAttentionArrow": -1)"},
        {R"("attentionArrowFrequency": -1)", R"("attentionArrowFrequency": -2)"},
        {R"("hintTutorialLevel": "1-5")", R"("hintTutorialLevel": "1-0")"},
        {R"("hintTutorialLevel": "1-5")", R"("hintTutorialLevel": 5)"},
        {R"("notEnoughCoinsSeconds": 2)", R"("notEnoughCoinsSeconds": 0)"},
    };
    for (const auto& [from, to] : cases) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        const std::string member = from.substr(1, from.find('"', 1) - 1);
        try {
            Game::UI::Hints::HintSettings::FromText(text, "hints.json");
            ADD_FAILURE() << to;
        } catch (const Engine::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(member), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(Game::UI::Hints::HintSettings::FromText("[1]", "hints.json"), Engine::DataError);
}
