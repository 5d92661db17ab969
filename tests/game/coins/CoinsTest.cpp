/*
 * Drives the coin display and the paid button against a real progress object, with time passing
 * only through scene updates of a chosen length. The balance lives in the progress object.
 * Changing it does not move the display; the display compares it with the amount it last took over
 * when asked to animate or count, and then runs through its states frame by frame. A button press
 * goes through the expenditure, which either pays, plays the success clip and starts the display,
 * or plays the fail clip and shows a notice. The data folder and the audio output are set
 * globally, so each test installs its own and removes them afterwards.
 */
#include "engine/Error.h"
#include "engine/FileSystem.h"
#include "engine/Scene.h"
#include "engine/audio/Audio.h"
#include "game/coins/CoinAction.h"
#include "game/coins/CoinInventory.h"
#include "game/coins/Expenditure.h"
#include "game/persistence/Progress.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

using Game::Coins::CoinAction;
using Game::Coins::CoinInventory;
using Game::Coins::CoinStep;
using Game::Coins::Expenditure;
using Game::Persistence::LevelPack;
using Game::Persistence::Progress;
using State = CoinInventory::State;

namespace {

// The name is enough, because the null output records the names of the clips it is asked to play.
std::shared_ptr<Engine::AudioClip> Clip(const char* name)
{
    auto clip = std::make_shared<Engine::AudioClip>();
    clip->name = name;
    return clip;
}

class CoinsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random number gives each test its own folder, so tests running side by side do not
        // share saved progress.
        folder = std::filesystem::temp_directory_path() / ("meadow-coins-" + std::to_string(std::random_device{}()));
        // Folder and audio output are in place before the progress object is created further down.
        Engine::FileSystem::SetDataFolder(folder);
        Engine::AudioOutput::Install(&audio);
        Game::Persistence::ProgressSettings settings;
        settings.videoHints = Quillon::Items::RegeneratingItem(3, 600);
        settings.levelPacks = {LevelPack{1, 10, 0}};
        progress = scene.CreateObject("progress")->AddComponent<Progress>(settings);
    }
    void TearDown() override
    {
        // Quits while the folder is still set and present. The scene itself lives on until the
        // fixture is destroyed, which is after this function.
        progress->Quit();
        Engine::AudioOutput::Install(nullptr);
        Engine::FileSystem::SetDataFolder({});
        std::filesystem::remove_all(folder);
    }

    // One second per step, linear, so progress is time.
    CoinInventory* MakeDisplay()
    {
        // The display rests at y = -50 when slid in and at y = 80 when away, a way of 130.
        auto* display = scene.CreateObject("coins")->AddComponent<CoinInventory>(
            *progress, CoinStep(1.0f, {}), CoinStep(1.0f, {}), CoinStep(1.0f, {}), CoinInventory::YSpan{-50.0f, 80.0f});
        display->coinIncrease = [this] { ++coinIncreases; };
        return display;
    }
    void Frames(int count, float deltaTime)
    {
        for (int i = 0; i < count; ++i) scene.Update(deltaTime);
    }

    std::filesystem::path folder;
    Engine::NullAudioOutput audio;
    Engine::Scene scene;
    Progress* progress = nullptr;
    int coinIncreases = 0;
};

class CoinActionTest : public CoinsTest {
protected:
    // The base set-up has to run first, as the display and the expenditure both need the progress
    // object.
    void SetUp() override
    {
        CoinsTest::SetUp();
        display = MakeDisplay();
        auto* shared = scene.CreateObject("shared");
        sound = shared->AddComponent<Engine::AudioSource>();
        expenditure = shared->AddComponent<Expenditure>(*progress, *display, sound);
        notice = scene.CreateObject("not enough");
        action = scene.CreateObject("button")->AddComponent<CoinAction>();
        action->notEnoughCoins = notice;
        action->expenditure = expenditure;
        action->cost = 10;
        action->successSound = Clip("paid");
        action->failSound = Clip("too poor");
        action->action = [this] { ++actions; };
        // A frame without any time gives the new objects one update before the test starts, and no
        // timer or slide moves on.
        scene.Update(0.0f);
    }
    // The notice is shown and hidden by its scale, so full size means visible.
    bool NoticeShown() const { return notice->GetTransform().LocalScale().x == 1.0f; }

    CoinInventory* display = nullptr;
    Engine::AudioSource* sound = nullptr;
    Expenditure* expenditure = nullptr;
    Engine::SceneObject* notice = nullptr;
    CoinAction* action = nullptr;
    int actions = 0;
};

} // namespace

TEST_F(CoinActionTest, ABalanceEqualToThePriceIsEnough)
{
    progress->AddCoins(10);
    display->AnimateIfCoinsChanged();
    // Sliding in, counting and sliding out take a second each. Four frames bring the display to
    // rest, so a state seen after the trigger comes from the trigger.
    Frames(4, 1.0f);
    EXPECT_FALSE(NoticeShown());
    action->Trigger();
    EXPECT_EQ(progress->GetCoins(), 0);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(audio.oneShots, (std::vector<std::string>{"paid"}));
    EXPECT_EQ(display->GetState(), State::SEQUENCE_IN);
    EXPECT_FALSE(NoticeShown());
}

// Nine coins against a price of ten. The frames add up to 1.9 seconds with the notice still up and
// 2.1 with it gone; the test keeps clear of exactly 2.0, where the sum of float steps could fall
// on either side.
TEST_F(CoinActionTest, TooLowABalanceShowsTheNoticeForTwoSecondsAndChangesNothing)
{
    progress->AddCoins(9);
    display->AnimateIfCoinsChanged();
    Frames(4, 1.0f);
    action->Trigger();
    EXPECT_EQ(progress->GetCoins(), 9);
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(audio.oneShots, (std::vector<std::string>{"too poor"}));
    EXPECT_EQ(display->GetState(), State::INACTIVE);
    EXPECT_TRUE(NoticeShown());
    Frames(19, 0.1f);
    EXPECT_TRUE(NoticeShown());
    Frames(2, 0.1f);
    EXPECT_FALSE(NoticeShown());
}

TEST_F(CoinsTest, TheDisplaySlidesInCountsAndSlidesAwayWithTheIncreaseClipOnlyForEarnings)
{
    CoinInventory* display = MakeDisplay();
    display->anchoredPosition = {30.0f, 80.0f};
    EXPECT_EQ(display->amountText, "0");
    progress->AddCoins(13);
    display->AnimateIfCoinsChanged();
    EXPECT_EQ(display->GetState(), State::SEQUENCE_IN);
    EXPECT_EQ(display->amountText, "0");
    // Half of the way of 130 from y = 80 is y = 15. The x of 30 must survive, as only y is
    // animated.
    Frames(1, 0.5f);
    EXPECT_EQ(display->anchoredPosition, glm::vec2(30.0f, 15.0f));
    EXPECT_EQ(coinIncreases, 0);
    Frames(1, 0.5f);
    EXPECT_EQ(display->anchoredPosition, glm::vec2(30.0f, -50.0f));
    EXPECT_EQ(display->GetState(), State::SEQUENCE_COUNT);
    EXPECT_EQ(coinIncreases, 1);  // once slid in
    Frames(2, 0.5f);
    EXPECT_EQ(display->amountText, "13");
    EXPECT_EQ(display->GetState(), State::SEQUENCE_OUT);
    Frames(2, 0.5f);
    EXPECT_EQ(display->anchoredPosition, glm::vec2(30.0f, 80.0f));
    EXPECT_EQ(display->GetState(), State::INACTIVE);

    // A spending counts down without the clip.
    progress->SubtractCoins(3);
    display->AnimateIfCoinsChanged();
    Frames(2, 0.5f);
    Frames(1, 0.5f);
    EXPECT_EQ(display->amountText, "12");  // 13 - 3 * 0.5 = 11.5, rounds to even
    Frames(3, 0.5f);
    // Half a second finishes the count and a full one slides the display away.
    EXPECT_EQ(display->amountText, "10");
    EXPECT_EQ(coinIncreases, 1);
}

// Covers halves on both sides of an even number: 10.5 shows 10, while 11.5 shows 12 and 9.5 shows
// 10. Rounding halves up would give 11 for the first, and cutting off would give 11 for the
// second.
TEST_F(CoinsTest, CountingRoundsToTheNearestWithHalvesToEven)
{
    CoinInventory* display = MakeDisplay();
    progress->AddCoins(10);
    display->CountIfCoinsChanged();  // every case counts from 10
    Frames(2, 1.0f);
    EXPECT_EQ(display->amountText, "10");
    struct Case {
        int to;
        float progress;
        const char* shown;
    };
    for (Case c : {Case{13, 0.0f, "10"}, Case{13, 1.0f / 3.0f, "11"}, Case{13, 2.0f / 3.0f, "12"}, Case{13, 1.0f, "13"},
                   Case{11, 0.5f, "10"}, Case{12, 0.75f, "12"}, Case{9, 0.5f, "10"}}) {
        int balance = progress->GetCoins();
        if (c.to > balance) progress->AddCoins(c.to - balance);
        else progress->SubtractCoins(balance - c.to);
        // Counts in place, without the slides in and out, so the state is SIMPLE_COUNT and the
        // count starts with the next frame.
        display->CountIfCoinsChanged();
        EXPECT_EQ(display->GetState(), State::SIMPLE_COUNT);
        // A count lasts one second, so a single frame of this length lands on the wanted fraction:
        // 13 at a third is 10 + 3 / 3 = 11.
        Frames(1, c.progress);
        EXPECT_EQ(display->amountText, c.shown) << "to " << c.to << " at " << c.progress;
        Frames(1, 1.0f);
        EXPECT_EQ(display->GetState(), State::INACTIVE);
        // Reset the count's start to 10 for the next case.
        if (progress->GetCoins() != 10) {
            int now = progress->GetCoins();
            if (now > 10) progress->SubtractCoins(now - 10);
            else progress->AddCoins(10 - now);
            // The display has to take the balance of 10 over and finish counting, or the next case
            // would start from the old amount.
            display->CountIfCoinsChanged();
            Frames(2, 1.0f);
        }
    }
}

// The display takes the balance over as soon as the animation starts, not when the count ends. The
// second call, 0.3 seconds into the slide, therefore finds 5 equal to 5 and leaves the running
// sequence alone.
TEST_F(CoinsTest, NoChangeNoAnimationAndASecondCallFindsNoChange)
{
    CoinInventory* display = MakeDisplay();
    display->AnimateIfCoinsChanged();
    display->CountIfCoinsChanged();
    EXPECT_EQ(display->GetState(), State::INACTIVE);
    progress->AddCoins(5);
    display->AnimateIfCoinsChanged();
    Frames(1, 0.3f);
    display->AnimateIfCoinsChanged();  // the balance was taken over already
    EXPECT_EQ(display->GetState(), State::SEQUENCE_IN);
    EXPECT_EQ(display->Coins(), 5);
    EXPECT_EQ(display->PreviousCoins(), 0);
}

TEST_F(CoinsTest, SimpleSlidesAndANewAnimationStartsFromWhereTheDisplayIs)
{
    CoinInventory* display = MakeDisplay();
    display->anchoredPosition = {0.0f, 80.0f};
    display->StartAnimatingIn();
    Frames(1, 0.5f);
    EXPECT_EQ(display->anchoredPosition.y, 15.0f);
    // The slide out takes its full second even over a shorter way: half of the 65 from 15 to 80 is
    // 32.5, which gives 47.5.
    display->StartAnimatingOut();  // replaces the slide in, from y = 15
    EXPECT_EQ(display->GetState(), State::SIMPLE_OUT);
    Frames(1, 0.5f);
    EXPECT_EQ(display->anchoredPosition.y, 47.5f);
    Frames(1, 0.5f);
    EXPECT_EQ(display->anchoredPosition.y, 80.0f);
    EXPECT_EQ(display->GetState(), State::INACTIVE);
    // A step has to last some time, so a duration of zero is refused when the step is built.
    EXPECT_THROW(CoinStep(0.0f, {}), Engine::ProgrammingError);
}
