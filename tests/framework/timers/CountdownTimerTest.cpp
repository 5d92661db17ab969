/*
 * Steps a CountdownTimer by hand and checks its raw timeLeft field against the clamped values its
 * getters return.
 */
#include "framework/timers/CountdownTimer.h"

#include <gtest/gtest.h>

using Quillon::Timers::CountdownTimer;

namespace {

TEST(CountdownTimerTest, OvershootsByOneUpdateThenStops)
{
    CountdownTimer timer(2);
    EXPECT_FALSE(timer.IsDone());
    EXPECT_FLOAT_EQ(timer.GetFractionLeft(), 1);
    timer.Update(3);
    EXPECT_FLOAT_EQ(timer.timeLeft, -1);
    EXPECT_FLOAT_EQ(timer.GetTimeLeft(), 0);
    EXPECT_FLOAT_EQ(timer.GetFractionLeft(), 0);
    EXPECT_TRUE(timer.IsDone());
    // The timer has already run out, so this update is ignored: timeLeft stays at -1 and does not
    // fall to -4.
    timer.Update(3);
    EXPECT_FLOAT_EQ(timer.timeLeft, -1);

    timer.EnsureTimeLeftAtLeast(5);
    EXPECT_FLOAT_EQ(timer.GetTimeLeft(), 5);
    EXPECT_FALSE(timer.IsDone());
    // The top-up to 5 leaves the starting duration at 2, so the fraction is 5 / 2 and may exceed
    // 1.
    EXPECT_FLOAT_EQ(timer.GetFractionLeft(), 2.5f);  // measured against the latest start
}

TEST(CountdownTimerTest, RestartAndNewDurations)
{
    CountdownTimer timer(4);
    timer.Update(1);
    EXPECT_FLOAT_EQ(timer.GetFractionLeft(), 0.75f);
    timer.EnsureTimeLeftAtLeast(2);  // already more
    EXPECT_FLOAT_EQ(timer.GetTimeLeft(), 3);
    timer.Restart();
    EXPECT_FLOAT_EQ(timer.GetTimeLeft(), 4);
    timer.StartWithDuration(10);
    timer.Update(2.5f);
    // 7.5 of the new 10 remain; measured against the old 4 it would be 1.875.
    EXPECT_FLOAT_EQ(timer.GetFractionLeft(), 0.75f);
    EXPECT_FLOAT_EQ(timer.latestDuration, 10);

    CountdownTimer zero(0);
    EXPECT_TRUE(zero.IsDone());
}

} // namespace
