/*
 * Checks curves, which map a progress value to an output value, and the timers built from them.
 * The first group covers the fixed easing curves, reversal and keyframe curves. The second covers
 * the records that add delay, duration and linger to a curve, are read from JSON with defaults,
 * and create forward, reversed or looping timers. Expected times are worked out by hand, so a
 * change to a phase shifts several of them.
 */
#include "engine/Error.h"
#include "framework/data/curves/Curve.h"
#include "framework/data/curves/EditorCurve.h"
#include "framework/data/curves/LoopableCurve.h"
#include "framework/data/curves/ProgressCurve.h"
#include "framework/data/curves/ReversedCurve.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Quillon::Data::Curves;

namespace {

TEST(CurveTest, EasingCurvesAtTheirKeyPoints)
{
    struct Case {
        const char* name;
        CurvePtr curve;
        float at0, atHalf, at1;
    };
    // Half-way, SINE_IN is 1 - cos(45°) = 0.2929 and SINE_OUT is sin(45°) = 0.7071.
    const Case cases[] = {
        {"LINEAR", Curve::LINEAR, 0.0f, 0.5f, 1.0f},
        {"SINE_IN", Curve::SINE_IN, 0.0f, 0.29289323f, 1.0f},
        {"SINE_OUT", Curve::SINE_OUT, 0.0f, 0.70710677f, 1.0f},
        {"SINE_IN_OUT", Curve::SINE_IN_OUT, 0.0f, 0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve->GetValue(0.0f), c.at0, 1e-6f) << c.name;
        EXPECT_NEAR(c.curve->GetValue(0.5f), c.atHalf, 1e-6f) << c.name;
        EXPECT_NEAR(c.curve->GetValue(1.0f), c.at1, 1e-6f) << c.name;
    }
}

TEST(CurveTest, SineCurvesUseSinglePrecisionFormulas)
{
    for (float p : {0.1f, 0.3f, 0.77f}) {
        // A quarter of a sine wave raised by one: at 0 it is sin(270°) + 1 = 0, at 1 it is
        // sin(360°) + 1 = 1.
        EXPECT_FLOAT_EQ(Curve::SINE_IN->GetValue(p), std::sin(p * 1.5707964f + 4.712389f) + 1.0f);
        EXPECT_FLOAT_EQ(Curve::SINE_OUT->GetValue(p), std::sin(p * 1.5707964f));
        EXPECT_FLOAT_EQ(Curve::SINE_IN_OUT->GetValue(p), (std::sin(p * 3.1415927f - 1.5707964f) + 1.0f) * 0.5f);
    }
    // Slow start, slow end.
    EXPECT_LT(Curve::SINE_IN->GetValue(0.25f), 0.25f);
    EXPECT_GT(Curve::SINE_OUT->GetValue(0.25f), 0.25f);
}

TEST(CurveTest, NothingIsClamped)
{
    EXPECT_FLOAT_EQ(Curve::LINEAR->GetValue(1.5f), 1.5f);
    EXPECT_FLOAT_EQ(Curve::LINEAR->GetValue(-0.5f), -0.5f);
    // Reversing reads the curve at 1 - p, here 1 - 1.5 = -0.5, and does not clamp that either.
    EXPECT_FLOAT_EQ(Curve::LINEAR->Reverse()->GetValue(1.5f), -0.5f);
}

TEST(CurveTest, ReverseReadsBackwardsAndReversingTwiceGivesTheSameObject)
{
    CurvePtr reversed = Curve::LINEAR->Reverse();
    EXPECT_FLOAT_EQ(reversed->GetValue(0.25f), 0.75f);
    // Compares pointers: the wrapper hands back the curve it wraps instead of wrapping a second
    // time.
    EXPECT_EQ(reversed->Reverse(), Curve::LINEAR);
    EXPECT_NE(dynamic_cast<const ReversedCurve*>(reversed.get()), nullptr);

    CurvePtr sine = Curve::SINE_IN->Reverse();
    EXPECT_FLOAT_EQ(sine->GetValue(0.2f), Curve::SINE_IN->GetValue(0.8f));
    EXPECT_EQ(sine->Reverse(), Curve::SINE_IN);

    // Each call wraps anew.
    EXPECT_NE(Curve::LINEAR->Reverse(), Curve::LINEAR->Reverse());
}

TEST(CurveTest, EditorCurveEvaluatesItsKeyframes)
{
    // Each key starts with its time and value. The middle one peaks at 2, so values above 1 must
    // come through.
    Engine::KeyframeCurve keys({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 2.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    CurvePtr editor = EditorCurve::Of(keys);
    EXPECT_FLOAT_EQ(editor->GetValue(0.5f), 2.0f);
    EXPECT_FLOAT_EQ(editor->GetValue(0.25f), keys.Evaluate(0.25f));
    EXPECT_FLOAT_EQ(editor->Reverse()->GetValue(0.0f), 1.0f);
    // Reversed at 0.75 means the original at 0.25.
    EXPECT_FLOAT_EQ(editor->Reverse()->GetValue(0.75f), keys.Evaluate(0.25f));
}

TEST(ProgressCurveTest, CreatesTimersThatPlayTheCurve)
{
    ProgressCurve pc;
    pc.curve = Engine::KeyframeCurve::Linear(0.0f, 2.0f);
    pc.delay = 0.5f;
    pc.duration = 1.0f;
    pc.linger = 0.2f;
    EXPECT_FLOAT_EQ(pc.TotalDuration(), 1.7f);

    auto timer = pc.CreateTimer();
    EXPECT_FLOAT_EQ(timer.GetTotalDuration(), 1.7f);
    EXPECT_TRUE(timer.IsInDelayPhase());
    // 0.5 of the 1.0 goes into the delay; the other 0.5 is half of the duration.
    EXPECT_FLOAT_EQ(timer.UpdateAndGetProgress(1.0f), 1.0f);  // half-way on a curve to 2

    auto reversed = pc.CreateReversedTimer();
    // Played backwards, the phases swap too: the old linger becomes the delay and the old delay
    // the linger.
    EXPECT_FLOAT_EQ(reversed.Delay(), 0.2f);
    EXPECT_FLOAT_EQ(reversed.Duration(), 1.0f);
    EXPECT_FLOAT_EQ(reversed.Linger(), 0.5f);
    EXPECT_FLOAT_EQ(reversed.GetProgress(), 2.0f);  // starts at the curve's end
    // Passes the delay of 0.2 and a quarter of the duration, so the curve is read at 0.75, and
    // 0.75 * 2 = 1.5.
    reversed.Update(0.2f + 0.25f);
    EXPECT_FLOAT_EQ(reversed.GetProgress(), 1.5f);
}

TEST(ProgressCurveTest, ReversedTimerWithTotalDuration)
{
    ProgressCurve pc;
    pc.delay = 0.5f;
    pc.duration = 1.0f;
    pc.linger = 0.2f;

    auto longer = pc.CreateReversedTimerWithTotalDuration(5.0f);
    // The delay takes up the extra time: 5.0 - 1.0 - 0.5 = 3.5.
    EXPECT_FLOAT_EQ(longer.Delay(), 3.5f);
    EXPECT_FLOAT_EQ(longer.Duration(), 1.0f);
    EXPECT_FLOAT_EQ(longer.Linger(), 0.5f);
    EXPECT_FLOAT_EQ(longer.GetTotalDuration(), 5.0f);

    // One second is less than the 1.7 the phases need. The delay then keeps its normal 0.2 rather
    // than shrinking or going negative.
    auto shorter = pc.CreateReversedTimerWithTotalDuration(1.0f);
    EXPECT_FLOAT_EQ(shorter.Delay(), 0.2f);
}

TEST(ProgressCurveTest, ReadsFromJsonWithDefaultsAndRejectsBadTimingWhenATimerIsMade)
{
    auto pc = Engine::Json::parse(R"({"curve": [[0, 0, 0, 0], [1, 3, 0, 0]], "duration": 2})").get<ProgressCurve>();
    EXPECT_FLOAT_EQ(pc.delay, 0.0f);
    EXPECT_FLOAT_EQ(pc.duration, 2.0f);
    EXPECT_FLOAT_EQ(pc.linger, 0.0f);
    EXPECT_FLOAT_EQ(pc.curve.Evaluate(1.0f), 3.0f);

    // An empty object gives a straight line from 0 to 1 over one second.
    auto defaults = Engine::Json::parse("{}").get<ProgressCurve>();
    EXPECT_FLOAT_EQ(defaults.duration, 1.0f);
    EXPECT_FLOAT_EQ(defaults.curve.Evaluate(0.25f), 0.25f);

    // Reading accepts a zero duration; the failure comes only when a timer is made.
    auto zero = Engine::Json::parse(R"({"duration": 0})").get<ProgressCurve>();
    EXPECT_THROW(zero.CreateTimer(), Engine::ProgrammingError);
}

TEST(LoopableCurveTest, CreatesALoopTimer)
{
    auto lc = Engine::Json::parse(R"({"loops": 2, "duration": 0.5, "linger": 0.25})").get<LoopableCurve>();
    EXPECT_EQ(lc.loops, 2);
    auto timer = lc.CreateTimer();
    EXPECT_EQ(timer.GetState(), Quillon::Timers::LoopTimer::State::LOOPS);
    timer.Update(0.25f);
    EXPECT_FLOAT_EQ(timer.GetProgress(), 0.5f);
    // Now at 0.25 + 1.0 = 1.25, which is two loops of 0.5 plus the linger of 0.25. These numbers
    // are exact in binary, so no rounding can leave the timer just short of its end.
    timer.Update(1.0f);
    EXPECT_TRUE(timer.IsDone());

    LoopableCurve endless;
    auto forever = endless.CreateTimer();
    // A hundred one-second passes and a half. The tolerance is wider because a float near 100 has
    // fewer digits left for the fraction.
    forever.Update(100.5f);
    EXPECT_FALSE(forever.IsDone());
    EXPECT_NEAR(forever.GetProgress(), 0.5f, 1e-4f);
}

} // namespace
