/*
 * Checks items whose charges are used up and come back after an interval, together with the time
 * functions and the countdown display they rely on. A status record holds the remaining charges
 * and the time of depletion, an item works on a record bound to it, progress changes the item and
 * saves, and the timer shows the time left and refills the item. Time is read from a replaceable
 * clock source, which the fixtures point at a plain number, so the tests can step through it tick
 * by tick.
 */
#include "engine/Clock.h"
#include "engine/Error.h"
#include "engine/Scene.h"
#include "framework/items/RegeneratingItem.h"
#include "framework/items/RegenerationTimer.h"
#include "framework/items/Times.h"
#include "framework/progress/AbstractProgress.h"

#include <gtest/gtest.h>

#include <chrono>

using Quillon::Data::Time::Times;
using Quillon::Items::RegeneratingItem;
using Quillon::Items::RegeneratingItemStatus;
using Quillon::Items::RegenerationTimer;

namespace {

constexpr std::int64_t SECOND = Times::TICKS_PER_SECOND;
// 2026-12-22T00:00:00Z
constexpr std::int64_t START = 639334944000000000;

// Stands in for a game's progress. The queries return fixed values, and SaveFile merely counts,
// which shows how often the base class saves.
class FakeProgress : public Quillon::Progress::AbstractProgress {
public:
    int GetLevelCountForPack(int) const override { return 0; }
    int GetCompletedLevelsForPack(int) const override { return 0; }
    int CountCompletedLevels() const override { return 0; }
    bool HasRatedGame() const override { return false; }
    bool HasVisitedSocialMediaPage() const override { return false; }
    void SaveFile() override { ++saves; }
    int saves = 0;
};

// Puts the clock under the control of the test: changing now changes the time that the code under
// test sees.
class ClockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        now = START;
        Engine::Clock::SetSource([this] { return now; });
    }
    // The source captures this fixture, so it has to be taken out before the fixture is destroyed.
    void TearDown() override { Engine::Clock::SetSource({}); }
    std::int64_t now = 0;
};

// Runs f and returns the text of the ProgrammingError it throws. Without an error the placeholder
// comes back, which fails the comparison with an expected message; other exceptions pass through.
std::string Message(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Engine::ProgrammingError& e) {
        return e.what();
    }
    return "(no error)";
}

} // namespace

TEST(Times, HmsText)
{
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // The leading unit is not padded and the units after it have two digits: 3725 = 3600 + 2 * 60
    // + 5 gives 1:02:05. Hours do not roll over into days, so 90061 seconds give 25:01:01.
    for (Case c : {Case{0, "0"}, Case{9, "9"}, Case{59, "59"}, Case{60, "1:00"}, Case{61, "1:01"}, Case{605, "10:05"},
                   Case{3599, "59:59"}, Case{3600, "1:00:00"}, Case{3725, "1:02:05"}, Case{25 * 3600 + 61, "25:01:01"}})
        EXPECT_EQ(Times::ToHmsText(c.seconds), c.text) << c.seconds;
}

TEST_F(ClockTest, TimeArithmetic)
{
    EXPECT_EQ(Times::Now(), START);
    // The moment itself already counts as passed.
    EXPECT_TRUE(Times::HavePassed(START));
    EXPECT_FALSE(Times::HavePassed(START + 1));
    // A time in the past has 0 ticks remaining, not a negative number.
    EXPECT_EQ(Times::RemainingTicksTo(START - 5), 0);
    EXPECT_EQ(Times::RemainingTicksTo(START + 5), 5);
    // One tick short of two seconds counts as one whole second.
    EXPECT_EQ(Times::RemainingSecondsTo(START + 2 * SECOND - 1), 1);
    EXPECT_EQ(Times::SecondsSince(START - 3 * SECOND - 1), 3);
    EXPECT_EQ(Times::SecondsSince(START + SECOND + 1), -1);  // truncated towards zero
    EXPECT_EQ(Times::MillisecondsSince(START - 25'000), 2);
    using namespace std::chrono;
    EXPECT_EQ(floor<days>(Times::ToDateTime(START)), sys_days(year(2026) / December / 22));
    EXPECT_EQ(Times::ToDateTime(START + 90 * SECOND) - Times::ToDateTime(START), seconds(90));
}

TEST_F(ClockTest, StatusChargesDepletionAndErrors)
{
    RegeneratingItemStatus status(2, 0);
    status.Consume();
    EXPECT_EQ(status.Remaining(), 1);
    // A depletion time of 0 stands for none, and using one of two charges must not set it.
    EXPECT_FALSE(status.HasDepletedTime());
    EXPECT_EQ(Message([&] { status.SetDepletedNow(); }), "Consumable not actually depleted");
    EXPECT_EQ(Message([&] { status.GetRegenerationTime(600); }),
              "Regeneration time not available when there is no depleted time");
    // Moves the clock off START, so the recorded time must be that of the last charge and not that
    // of the first.
    now += 7;
    status.Consume();
    EXPECT_EQ(status.Remaining(), 0);
    EXPECT_EQ(status.depletionTime, START + 7);
    // The interval is passed in seconds, while the result is a point in time in ticks.
    EXPECT_EQ(status.GetRegenerationTime(600), START + 7 + 600 * SECOND);
    EXPECT_EQ(Message([&] { status.Consume(); }), "Consumable already depleted");
    EXPECT_EQ(status.Remaining(), 0);
    status.TopUp(3);
    EXPECT_EQ(status.Remaining(), 3);
    EXPECT_FALSE(status.HasDepletedTime());
}

TEST_F(ClockTest, ItemWorksOnTheBoundStatusAndProgressSavesAfterChanges)
{
    RegeneratingItemStatus record(3, 0);
    RegeneratingItem item(3, 600);
    // The item keeps working on this very record, so its changes are read from record below, and
    // the record has to outlive the item.
    item.AddStatus(record);
    Engine::Scene scene;
    auto* progress = scene.CreateObject("progress")->AddComponent<FakeProgress>();
    for (int i = 0; i < 3; ++i) progress->Consume(item);
    EXPECT_EQ(record.remaining, 0);
    EXPECT_EQ(record.depletionTime, START);
    EXPECT_FALSE(progress->HasRemaining(item));
    EXPECT_EQ(progress->GetRegenerationTime(item), START + 600 * SECOND);
    progress->TopUp(item);
    EXPECT_EQ(record.remaining, 3);
    // Three uses and one refill, with one save each.
    EXPECT_EQ(progress->saves, 4);
}

class TimerTest : public ClockTest {
protected:
    void SetUp() override
    {
        // The clock source comes first, as the objects built afterwards read the time.
        ClockTest::SetUp();
        item.AddStatus(record);
        progress = scene.CreateObject("progress")->AddComponent<FakeProgress>();
    }
    // Adding the component already refreshes it, so a test that needs a certain record must set it
    // before this call.
    RegenerationTimer* MakeTimer() { return scene.CreateObject("countdown")->AddComponent<RegenerationTimer>(item, *progress); }
    // Moves the clock and then runs one frame. The countdown follows the clock; the fixed frame
    // time passed to Update has no bearing on it.
    void Frame(std::int64_t advanceTicks = 0)
    {
        now += advanceTicks;
        scene.Update(0.016f);
    }
    static float Scale(RegenerationTimer* t) { return t->GetTransform().LocalScale().x; }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // scene and its components go before the item and the record they refer to.
    RegeneratingItemStatus record{3, 0};
    RegeneratingItem item{3, 600};
    Engine::Scene scene;
    FakeProgress* progress = nullptr;
};

TEST_F(TimerTest, HiddenWhileChargedAndCountsDownFromTheFullIntervalAfterTheLastCharge)
{
    RegenerationTimer* timer = MakeTimer();
    Frame();
    EXPECT_FALSE(timer->IsActive());
    EXPECT_EQ(Scale(timer), 0.0f);

    for (int i = 0; i < 3; ++i) progress->Consume(item);
    // Shows the timer at once, without waiting for a frame.
    timer->Refresh();
    EXPECT_TRUE(timer->IsActive());
    EXPECT_EQ(Scale(timer), 1.0f);
    // The clock moves on between the last use and the next frame.
    Frame(1);
    // A started second is shown as a whole one: 600 s less one tick still reads 10:00, and so does
    // 599.5 s less one tick. The text reaches 9:59 when 599 s less one tick remain.
    EXPECT_EQ(timer->Text(), "10:00");
    Frame(SECOND / 2);
    EXPECT_EQ(timer->Text(), "10:00");
    Frame(SECOND / 2);
    EXPECT_EQ(timer->Text(), "9:59");
    Frame(598 * SECOND);
    EXPECT_EQ(timer->Text(), "1");
    EXPECT_EQ(record.remaining, 0);
    // The clock now stands one tick before the end, which must not refill the item yet.
    Frame(SECOND - 2);
    EXPECT_EQ(record.remaining, 0);
    EXPECT_EQ(timer->Text(), "1");
    int savesBefore = progress->saves;
    Frame(1);  // exactly 600 s after the third use
    EXPECT_EQ(record.remaining, 3);
    EXPECT_EQ(record.depletionTime, 0);
    EXPECT_FALSE(timer->IsActive());
    EXPECT_EQ(Scale(timer), 0.0f);
    EXPECT_EQ(progress->saves, savesBefore + 1);
}

TEST_F(TimerTest, TextChangesOnlyWhenTheWholeSecondsChange)
{
    // Assigns new values to the record already bound to the item, so the binding stays in place.
    // Depletion one tick before START makes the first text 10:00 and puts each change on every
    // tenth frame below.
    record = RegeneratingItemStatus(0, START - 1);
    RegenerationTimer* timer = MakeTimer();
    Frame();
    std::vector<std::string> shown{timer->Text()};
    for (int i = 0; i < 40; ++i) {
        Frame(SECOND / 10);
        if (timer->Text() != shown.back()) shown.push_back(timer->Text());
    }
    // Forty frames of a tenth of a second cover 4 s, so there are four changes after the first
    // text.
    EXPECT_EQ(shown, (std::vector<std::string>{"10:00", "9:59", "9:58", "9:57", "9:56"}));
}

TEST_F(TimerTest, ADepletedStatusWithoutATimeGetsItRecordedAndSavedOnRefresh)
{
    record = RegeneratingItemStatus(0, 0);
    RegenerationTimer* timer = MakeTimer();
    EXPECT_EQ(record.depletionTime, START);
    EXPECT_EQ(progress->saves, 1);
    EXPECT_EQ(timer->CompletedTime(), START + 600 * SECOND);
}

TEST_F(TimerTest, ReopeningAfterTheIntervalRefillsOnTheFirstFrame)
{
    // Depleted 601 s ago with an interval of 600 s, so the refill is already one second overdue.
    record = RegeneratingItemStatus(0, START - 601 * SECOND);
    RegenerationTimer* timer = MakeTimer();
    EXPECT_TRUE(timer->IsActive());
    EXPECT_EQ(record.remaining, 0);  // nothing happens before a frame
    Frame();
    EXPECT_EQ(record.remaining, 3);
    EXPECT_FALSE(timer->IsActive());
}
