/*
 * Checks ProgressTimer's phases, easing, validation, restarts and reversal by stepping it with
 * explicit time amounts. Time starts at minus the delay, so 0 is where the duration begins and the
 * run ends at duration plus linger. Progress is held at its start value during the delay and at
 * its end value during the linger. Reversal returns a new timer that swaps delay and linger and
 * plays the reversed curve from the matching point.
 */
#include "engine/Error.h"
#include "framework/data/curves/Curve.h"
#include "framework/timers/ProgressTimer.h"

#include <gtest/gtest.h>
#include <string>

using Quillon::Data::Curves::Curve;
using Quillon::Timers::ProgressTimer;

namespace {

// Returns the message of the ProgrammingError that Custom throws, or a marker if it accepts the
// values, so a test can compare which check fired first.
std::string FailureOf(float delay, float duration, float linger)
{
    try {
        ProgressTimer::Custom(delay, duration, linger, Curve::LINEAR);
    } catch (const Engine::ProgrammingError& e) {
        return e.what();
    }
    return "(no failure)";
}

TEST(ProgressTimerTest, InstantRunsInQuarters)
{
    auto timer = ProgressTimer::Instant(1, Curve::LINEAR);
    // Quarters are exact in binary floating point, so four steps add up to exactly 1 and leave no
    // spill.
    const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(timer.IsDone()) << i;
        EXPECT_FLOAT_EQ(timer.UpdateAndGetProgress(0.25f), expected[i]) << i;
    }
    EXPECT_TRUE(timer.IsDone());
    EXPECT_FLOAT_EQ(timer.GetSpillTime(), 0);
}

TEST(ProgressTimerTest, OneLongUpdateSpillsPastTheEnd)
{
    auto timer = ProgressTimer::Custom(0.5f, 1, 0.5f, Curve::LINEAR);
    EXPECT_FLOAT_EQ(timer.GetTotalDuration(), 2);
    // Time goes from -0.5 to 2.0 while the run ends at 1 + 0.5 = 1.5, hence a spill of 0.5.
    timer.Update(2.5f);
    EXPECT_TRUE(timer.IsDone());
    EXPECT_FLOAT_EQ(timer.GetSpillTime(), 0.5f);
    EXPECT_FLOAT_EQ(timer.GetProgress(), 1);
    timer.Update(1);  // time is never clamped
    EXPECT_FLOAT_EQ(timer.GetSpillTime(), 1.5f);
}

TEST(ProgressTimerTest, PhasesAtTheirBoundaries)
{
    auto timer = ProgressTimer::Custom(0.5f, 1, 0.5f, Curve::SINE_IN);
    // The first field is the step to add, not an absolute time; the others are what must hold
    // after it.
    struct Step {
        float by;
        bool delay, progress, lingering, done;
        float linear;
    };
    // The steps visit times -0.5, -0.25, 0, 0.5, 1, 1.25 and 1.5. A moment on a boundary belongs
    // to the phase that starts there: 0 is in progress, 1 is lingering and 1.5 is done.
    const Step steps[] = {
        {0, true, false, false, false, 0},       {0.25f, true, false, false, false, 0},
        {0.25f, false, true, false, false, 0},   {0.5f, false, true, false, false, 0.5f},
        {0.5f, false, false, true, false, 1},    {0.25f, false, false, true, false, 1},
        {0.25f, false, false, false, true, 1},
    };
    for (const Step& s : steps) {
        timer.Update(s.by);
        SCOPED_TRACE(timer.Time());
        EXPECT_EQ(timer.IsInDelayPhase(), s.delay);
        EXPECT_EQ(timer.IsInProgress(), s.progress);
        EXPECT_EQ(timer.IsLingering(), s.lingering);
        EXPECT_EQ(timer.IsDone(), s.done);
        EXPECT_FLOAT_EQ(timer.GetLinearProgress(), s.linear);
        EXPECT_FLOAT_EQ(timer.GetProgress(), Curve::SINE_IN->GetValue(s.linear));
    }
}

TEST(ProgressTimerTest, DoneExactlyAtTheDurationWithoutLinger)
{
    auto timer = ProgressTimer::Instant(0.5f, Curve::LINEAR);
    // With no linger the end of the duration is the end of the run, so the lingering phase is
    // skipped altogether.
    timer.Update(0.5f);
    EXPECT_FALSE(timer.IsInProgress());
    EXPECT_FALSE(timer.IsLingering());
    EXPECT_TRUE(timer.IsDone());
}

TEST(ProgressTimerTest, FactoriesFillTheRightFields)
{
    auto delayed = ProgressTimer::Delayed(0.3f, 1, Curve::LINEAR);
    EXPECT_FLOAT_EQ(delayed.Delay(), 0.3f);
    EXPECT_FLOAT_EQ(delayed.Linger(), 0);
    EXPECT_FLOAT_EQ(delayed.Time(), -0.3f);
    auto lingering = ProgressTimer::Lingering(1, 0.4f, Curve::LINEAR);
    EXPECT_FLOAT_EQ(lingering.Delay(), 0);
    EXPECT_FLOAT_EQ(lingering.Linger(), 0.4f);
    EXPECT_FLOAT_EQ(lingering.Time(), 0);
}

TEST(ProgressTimerTest, ValidationMessagesInOrder)
{
    EXPECT_EQ(FailureOf(0, 0, 0), "Invalid duration: 0");
    EXPECT_EQ(FailureOf(0, -0.5f, 0), "Invalid duration: -0.5");
    // The checks run in the order delay, duration, linger. Here all three values are bad and the
    // delay is named; the next case has a good delay and names the duration.
    EXPECT_EQ(FailureOf(-1, 0, -1), "Invalid delay: -1");
    EXPECT_EQ(FailureOf(0, 0, -1), "Invalid duration: 0");
    EXPECT_EQ(FailureOf(0, 1, -0.25f), "Invalid linger: -0.25");
    EXPECT_EQ(FailureOf(0, 1e-6f, 0), "(no failure)");
}

TEST(ProgressTimerTest, RestartAndNewDuration)
{
    auto timer = ProgressTimer::Delayed(0.5f, 1, Curve::LINEAR);
    timer.Update(3);
    ASSERT_TRUE(timer.IsDone());
    timer.Restart();
    EXPECT_TRUE(timer.IsInDelayPhase());
    EXPECT_FLOAT_EQ(timer.Time(), -0.5f);

    timer.RestartWithNewDuration(2);
    // The 0.5 delay survives the new duration: time reaches -0.5 + 1.5 = 1, which is half of 2.
    timer.Update(1.5f);
    EXPECT_FLOAT_EQ(timer.GetProgress(), 0.5f);
    timer.RestartWithNewDuration(0);  // not validated
    EXPECT_FLOAT_EQ(timer.Duration(), 0);
}

TEST(ProgressTimerTest, ReversedHalfWayReturnsAlongTheSamePath)
{
    auto timer = ProgressTimer::Instant(1, Curve::LINEAR);
    timer.Update(0.3f);
    auto reversed = timer.ReversedInPlace();
    // Linear progress is mirrored to 1 - 0.3 = 0.7, and the reversed curve maps that back to 0.3,
    // so the visible value does not jump.
    EXPECT_FLOAT_EQ(reversed.GetLinearProgress(), 0.7f);
    EXPECT_FLOAT_EQ(reversed.GetProgress(), 0.3f);
    EXPECT_FLOAT_EQ(timer.Time(), 0.3f);  // unchanged
    // 0.3 had been played forward, so exactly that much is left to play back.
    reversed.Update(0.29f);
    EXPECT_FALSE(reversed.IsDone());
    reversed.Update(0.01f);
    EXPECT_TRUE(reversed.IsDone());
    EXPECT_NEAR(reversed.GetProgress(), 0, 1e-6f);
}

TEST(ProgressTimerTest, ReversedWithEasingMirrorsTheValue)
{
    auto timer = ProgressTimer::Instant(2, Curve::SINE_IN);
    timer.Update(0.5f);
    auto reversed = timer.ReversedInPlace();
    EXPECT_FLOAT_EQ(reversed.GetProgress(), timer.GetProgress());
    // Reversing the reversed curve yields the very same curve object, since this compares
    // pointers.
    EXPECT_EQ(reversed.GetCurve()->Reverse(), Curve::SINE_IN);
}

TEST(ProgressTimerTest, ReversingInTheDelayOrWhenDone)
{
    auto inDelay = ProgressTimer::Custom(1, 1, 0.5f, Curve::LINEAR);
    inDelay.Update(0.4f);  // 0.4 of the 1 s delay has run
    auto without = inDelay.ReversedInPlaceWithoutLingering();
    // The old time was -0.6, which mirrors to 1 + 0.6 = 1.6. The duration ends at 1 and there is
    // no linger, so the new timer is finished as soon as it is created.
    EXPECT_TRUE(without.IsDone());
    EXPECT_NEAR(without.GetSpillTime(), 0.6f, 1e-5f);  // the part of the old delay that had not run

    auto withDelay = inDelay.ReversedInPlace();
    // The old 1 s delay becomes the new linger, so time 1.6 falls inside it and about 0.4 remains
    // until 2.
    EXPECT_TRUE(withDelay.IsLingering());
    withDelay.Update(0.4f);
    EXPECT_FALSE(withDelay.IsDone());
    withDelay.Update(0.01f);
    EXPECT_TRUE(withDelay.IsDone());

    auto done = ProgressTimer::Custom(1, 1, 0.5f, Curve::LINEAR);
    // Time is now 9, far past the end at 1.5. The reversal must not carry that excess over: it
    // starts at the very beginning of its own delay.
    done.Update(10);
    auto fromStart = done.ReversedInPlace();
    // The old linger of 0.5 is the new delay, and the old delay of 1 is the new linger.
    EXPECT_FLOAT_EQ(fromStart.Delay(), 0.5f);
    EXPECT_FLOAT_EQ(fromStart.Linger(), 1);
    EXPECT_FLOAT_EQ(fromStart.Time(), -0.5f);
    EXPECT_FLOAT_EQ(fromStart.GetTotalDuration(), done.GetTotalDuration());
    EXPECT_FLOAT_EQ(fromStart.GetProgress(), 1);  // the reversed curve at 0 is the old end
}

TEST(ProgressTimerTest, ReversedWithGivenLinger)
{
    auto timer = ProgressTimer::Custom(0.2f, 1, 0.3f, Curve::LINEAR);
    timer.Update(0.2f + 0.6f);
    auto reversed = timer.ReversedInPlace(2);
    // The argument replaces the linger alone; the new delay still comes from the old linger of
    // 0.3.
    EXPECT_FLOAT_EQ(reversed.Delay(), 0.3f);
    EXPECT_FLOAT_EQ(reversed.Linger(), 2);
    // 0.2 + 0.6 of 1.5 elapsed: the reversed run starts 0.7 in, that is 0.4 into its duration.
    EXPECT_FLOAT_EQ(reversed.Time(), 0.4f);
    EXPECT_FLOAT_EQ(reversed.GetProgress(), 0.6f);
}

} // namespace
