/*
 * Plays LoopTimer runs with hand-picked time steps and checks state, loop count, progress and
 * spill time. A run goes through a start delay, then loops that each have their own delay,
 * duration and linger, then a final linger. The loop count also selects the mode: positive plays
 * that many loops, zero never ends, and negative plays once and holds the last value.
 */
#include "engine/Error.h"
#include "framework/data/curves/Curve.h"
#include "framework/timers/LoopTimer.h"

#include <gtest/gtest.h>
#include <string>

using Quillon::Data::Curves::Curve;
using Quillon::Timers::LoopTimer;
using State = LoopTimer::State;

namespace {

// Builds a one-loop timer just to provoke the constructor's checks and returns the error text, or
// a marker when the arguments were accepted.
std::string FailureOf(float delay, float loopDelay, float duration, float loopLinger, float linger)
{
    try {
        LoopTimer(1, delay, loopDelay, duration, loopLinger, linger, Curve::LINEAR);
    } catch (const Engine::ProgrammingError& e) {
        return e.what();
    }
    return "(no failure)";
}

TEST(LoopTimerTest, TwoLoopsThenLinger)
{
    LoopTimer timer(2, 0, 0, 1, 0, 0.5f, Curve::LINEAR);
    EXPECT_EQ(timer.GetState(), State::LOOPS);
    timer.Update(2.2f);
    EXPECT_EQ(timer.GetState(), State::LINGER);
    // The two loops use 2 of the 2.2, so 0.2 of the 0.5 linger has run; a negative spill is the
    // time still missing to the end.
    EXPECT_NEAR(timer.GetSpillTime(), -0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(timer.GetProgress(), 1);
    timer.Update(0.3f);
    EXPECT_TRUE(timer.IsDone());

    LoopTimer atOnce(2, 0, 0, 1, 0, 0.5f, Curve::LINEAR);
    // 2.7 exceeds the whole 2.5, so one update must pass through both loops and the linger.
    atOnce.Update(2.7f);
    EXPECT_EQ(atOnce.GetState(), State::DONE);
}

TEST(LoopTimerTest, ProgressThroughDelayLoopsAndLinger)
{
    LoopTimer timer(2, 0.5f, 0, 1, 0, 0.5f, Curve::SINE_OUT);
    EXPECT_EQ(timer.GetState(), State::DELAY);
    timer.Update(0.25f);
    // During the start delay the progress is the curve's value at 0, not a bare 0.
    EXPECT_FLOAT_EQ(timer.GetProgress(), Curve::SINE_OUT->GetValue(0));
    timer.Update(0.5f);  // 0.25 into the first loop
    EXPECT_EQ(timer.GetState(), State::LOOPS);
    EXPECT_FLOAT_EQ(timer.GetProgress(), Curve::SINE_OUT->GetValue(0.25f));
    timer.Update(1.25f);  // 0.5 into the second loop
    // The running loop counts as remaining, so the second of two loops reports 1.
    EXPECT_EQ(timer.LoopsRemaining(), 1);
    EXPECT_FLOAT_EQ(timer.GetProgress(), Curve::SINE_OUT->GetValue(0.5f));
    timer.Update(0.75f);
    EXPECT_EQ(timer.GetState(), State::LINGER);
    EXPECT_FLOAT_EQ(timer.GetProgress(), Curve::SINE_OUT->GetValue(1));
    timer.Update(0.25f);
    EXPECT_TRUE(timer.IsDone());
    EXPECT_NEAR(timer.GetSpillTime(), 0, 1e-5f);
}

TEST(LoopTimerTest, WithoutLingerTheSpillIsTheLoopTimers)
{
    LoopTimer timer(1, 0, 0, 1, 0, 0, Curve::LINEAR);
    timer.Update(1.25f);
    EXPECT_TRUE(timer.IsDone());
    EXPECT_FLOAT_EQ(timer.GetSpillTime(), 0.25f);
}

TEST(LoopTimerTest, EachLoopPlaysItsOwnDelayAndLinger)
{
    // 0.5 + 3 * (0.25 + 1 + 0.25) + 0.5 = 5.5
    LoopTimer timer(3, 0.5f, 0.25f, 1, 0.25f, 0.5f, Curve::LINEAR);
    timer.Update(5.49f);
    EXPECT_FALSE(timer.IsDone());
    timer.Update(0.02f);
    EXPECT_TRUE(timer.IsDone());

    LoopTimer inLoopDelay(3, 0.5f, 0.25f, 1, 0.25f, 0.5f, Curve::LINEAR);
    // The start delay takes 0.5 and the first loop 1.5, which leaves 0.1 of the second loop's 0.25
    // delay. Progress is back at 0 there, and the count of 2 includes this loop.
    inLoopDelay.Update(0.5f + 1.5f + 0.1f);  // in the second loop's own delay
    EXPECT_EQ(inLoopDelay.LoopsRemaining(), 2);
    EXPECT_FLOAT_EQ(inLoopDelay.GetProgress(), 0);
}

TEST(LoopTimerTest, EndlessLoopsRunThroughManyLoopsInOneUpdate)
{
    LoopTimer timer(0, 0, 0, 1, 0, 0, Curve::LINEAR);
    // Three whole loops are consumed and the remaining 0.25 carries over into the fourth.
    timer.Update(3.25f);
    EXPECT_EQ(timer.GetState(), State::LOOPS);
    EXPECT_FLOAT_EQ(timer.GetProgress(), 0.25f);
    for (int i = 0; i < 1000; ++i) timer.Update(0.5f);
    EXPECT_FALSE(timer.IsDone());
}

TEST(LoopTimerTest, NegativeLoopCountPlaysOnceAndHoldsTheEndForEver)
{
    LoopTimer timer(-1, 0, 0, 1, 0, 0.5f, Curve::LINEAR);
    timer.Update(0.5f);
    EXPECT_FLOAT_EQ(timer.GetProgress(), 0.5f);
    timer.Update(5);
    EXPECT_FLOAT_EQ(timer.GetProgress(), 1);
    // The 0.5 linger is never entered, however much time passes: the state stays LOOPS.
    for (int i = 0; i < 100; ++i) timer.Update(1);
    EXPECT_EQ(timer.GetState(), State::LOOPS);
    EXPECT_FALSE(timer.IsDone());
    EXPECT_FLOAT_EQ(timer.GetProgress(), 1);
}

TEST(LoopTimerTest, RestartPlaysTheWholeRunAgain)
{
    LoopTimer timer(2, 0.5f, 0, 1, 0, 0.5f, Curve::LINEAR);
    timer.Update(10);
    ASSERT_TRUE(timer.IsDone());
    timer.Restart();
    EXPECT_EQ(timer.GetState(), State::DELAY);
    EXPECT_EQ(timer.LoopsRemaining(), 2);
    // The run lasts 0.5 + 2 + 0.5 = 3, and these two updates straddle it at 2.99 and 3.01. The
    // large overshoot before Restart must not carry over.
    timer.Update(2.99f);
    EXPECT_FALSE(timer.IsDone());
    timer.Update(0.02f);
    EXPECT_TRUE(timer.IsDone());
}

TEST(LoopTimerTest, Validation)
{
    // With two bad values the start delay is reported before the final linger. The per-loop delay
    // and linger share the same wording, so the number tells them apart.
    EXPECT_EQ(FailureOf(-1, 0, 1, 0, -1), "Invalid delay: -1");
    EXPECT_EQ(FailureOf(0, 0, 1, 0, -0.5f), "Invalid linger: -0.5");
    EXPECT_EQ(FailureOf(0, -2, 1, 0, 0), "Invalid delay: -2");
    EXPECT_EQ(FailureOf(0, 0, 0, 0, 0), "Invalid duration: 0");
    EXPECT_EQ(FailureOf(0, 0, 1, -3, 0), "Invalid linger: -3");
}

} // namespace
