/*
 * Pins down the arithmetic of spans, spacing, angles, vectors and colours with small worked
 * values. The cases concentrate on the edges: spans that run backwards or have no length, progress
 * outside the span, and counts of one or zero. Most tests are independent calculations; the one
 * for random values reseeds the shared source, so its order of calls matters.
 */
#include "engine/Random.h"
#include "framework/data/ColorSpan.h"
#include "framework/data/IntSpan.h"
#include "framework/data/Maths.h"
#include "framework/data/NumberExtensions.h"
#include "framework/data/Radians.h"
#include "framework/data/SpacedElements.h"
#include "framework/data/Span.h"
#include "framework/data/StatePositions.h"
#include "framework/data/VectorExtensions.h"

#include <gtest/gtest.h>

using Quillon::Calculations::Maths;
using Quillon::Calculations::SpacedElements;
using namespace Quillon::Data::Core;

namespace {

TEST(MathsTest, ProgressWithinSpanInEitherDirection)
{
    struct Case {
        float value, from, to, expected;
    };
    // Progress is (value - from) / (to - from), held within 0 and 1. For 12 in 10..0 that is 2 /
    // -10 = -0.2, which becomes 0. A span without length, 4..4, gives 0 instead of dividing by
    // zero.
    const Case cases[] = {
        {5, 10, 0, 0.5f}, {12, 10, 0, 0}, {-1, 10, 0, 1}, {10, 10, 0, 0}, {0, 10, 0, 1}, {3, 4, 4, 0},
        {2.5f, 0, 10, 0.25f}, {-3, 0, 10, 0}, {0, 0, 10, 0}, {10, 0, 10, 1}, {11, 0, 10, 1}, {-1.5f, -2, -1, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Maths::GetProgressWithinSpan(c.value, c.from, c.to), c.expected)
            << c.value << " in " << c.from << ".." << c.to;
}

TEST(SpanTest, FactoriesAndEnds)
{
    Span s = Span::Symmetric(2.5f);
    EXPECT_EQ(s, Span(-2.5f, 2.5f));
    EXPECT_EQ(Span::Flat(3), Span(3, 3));
    Span backwards(6, 2);
    EXPECT_FLOAT_EQ(backwards.Delta(), -4);
    EXPECT_FLOAT_EQ(backwards.Min(), 2);
    EXPECT_FLOAT_EQ(backwards.Max(), 6);
}

TEST(SpanTest, InterpolationIsNotClamped)
{
    Span s(2, 6);
    EXPECT_FLOAT_EQ(s.Interpolate(0.25f), 3);
    EXPECT_FLOAT_EQ(s.Interpolate(1.5f), 8);
    EXPECT_FLOAT_EQ(s.Interpolate(-1), -2);
    // The arguments are an index and a count, with the last index landing on the end: index 1 of 3
    // is 1 / 2 of the way, so 2 + 0.5 * 4 = 4. Counts of 1 and 0 would leave no steps to divide by
    // and give the start.
    EXPECT_FLOAT_EQ(s.InterpolateDiscrete(1, 3), 4);
    EXPECT_FLOAT_EQ(s.InterpolateDiscrete(2, 3), 6);
    EXPECT_FLOAT_EQ(s.InterpolateDiscrete(1, 1), 2);
    EXPECT_FLOAT_EQ(s.InterpolateDiscrete(0, 0), 2);
    EXPECT_FLOAT_EQ(s.InterpolateDiscrete(1, 4), 2 + 4.0f / 3.0f);
    EXPECT_FLOAT_EQ(s.GetProgress(5), 0.75f);
    // Unlike Interpolate, progress is clamped: 9 lies beyond 6 and still gives 1.
    EXPECT_FLOAT_EQ(s.GetProgress(9), 1);
}

TEST(SpanTest, Multiply)
{
    EXPECT_EQ(Span(2, -3).Multiply(2), Span(4, -6));
    // Multiplying by a span works end by end: 2 * 5 = 10 and 3 * -1 = -3.
    EXPECT_EQ(Span(2, 3).Multiply(Span(5, -1)), Span(10, -3));
}

TEST(SpanTest, RandomizeStaysInRangeAndFlatDoesNotDraw)
{
    Engine::Random::SeedShared(5);
    Span backwards(4, 1);
    for (int i = 0; i < 500; ++i) {
        float v = backwards.Randomize();
        EXPECT_GE(v, 1.0f);
        EXPECT_LE(v, 4.0f);
    }

    // Notes the first value after seed 9, then seeds again and randomizes a flat span. If that
    // drew a number, the next value would be the second of the sequence and not the one noted.
    Engine::Random::SeedShared(9);
    float expectedNext = Engine::Random::Value();
    Engine::Random::SeedShared(9);
    EXPECT_FLOAT_EQ(Span::Flat(3).Randomize(), 3);
    EXPECT_FLOAT_EQ(Engine::Random::Value(), expectedNext);  // the shared source was not touched
}

TEST(SpanTest, ReadsAsRecord)
{
    auto s = Engine::Json::parse(R"({"from": 1.5, "to": -2})").get<Span>();
    EXPECT_EQ(s, Span(1.5f, -2));
    // A missing "from" reads as 0 and is not an error.
    auto i = Engine::Json::parse(R"({"to": 8})").get<IntSpan>();
    EXPECT_EQ(i, IntSpan(0, 8));
}

TEST(IntSpanTest, ProgressAsFloats)
{
    // The ends are integers, but the division must not be: 1 / 4 would otherwise give 0.
    EXPECT_FLOAT_EQ(IntSpan(0, 4).GetProgress(1), 0.25f);
    EXPECT_FLOAT_EQ(IntSpan(4, 0).GetProgress(1), 0.75f);
    EXPECT_FLOAT_EQ(IntSpan(3, 3).GetProgress(3), 0);
    EXPECT_FLOAT_EQ(IntSpan(0, 4).GetProgress(7), 1);
}

TEST(ColorSpanTest, InterpolatesEachComponentAndRemembersTheLast)
{
    ColorSpan span({1, 0, 0, 1}, {0, 1, 0.5f, 0});
    EXPECT_EQ(span.GetCurrent(), glm::vec4(1, 0, 0, 1));
    glm::vec4 half = span.Interpolate(0.5f);
    EXPECT_EQ(half, glm::vec4(0.5f, 0.5f, 0.25f, 0.5f));
    EXPECT_EQ(span.GetCurrent(), half);
    // From 1 to 0 at 2 gives 1 + 2 * (0 - 1) = -1, so a caller that needs a displayable colour has
    // to keep the progress within 0 and 1.
    EXPECT_EQ(span.Interpolate(2), glm::vec4(-1, 2, 1, -1));  // not clamped
}

TEST(SpacedElementsTest, RowCentredOnZero)
{
    // Four elements spaced 2 apart cover 3 * 2 = 6, so a row starts at -3 and a column at +3, from
    // where it runs downwards.
    EXPECT_FLOAT_EQ(SpacedElements::GetStartOffsetX(2, 4), -3);
    EXPECT_FLOAT_EQ(SpacedElements::GetStartOffsetY(2, 4), 3);
    EXPECT_FLOAT_EQ(SpacedElements::GetStartOffsetX(2, 1), 0);
    EXPECT_FLOAT_EQ(SpacedElements::GetSpacingFirstToLast(1, 5), 0);
    // Here the count comes first and the spacing second, the other way round from the start
    // offsets: 3 gaps of 1.5 make 4.5.
    EXPECT_FLOAT_EQ(SpacedElements::GetSpacingFirstToLast(4, 1.5f), 4.5f);
}

TEST(RadiansTest, FloatConstants)
{
    // Compared exactly and not with a tolerance, so the constants must be these very floats.
    EXPECT_EQ(Quillon::Calculations::Radians::DEG_90, 1.5707964f);
    EXPECT_EQ(Quillon::Calculations::Radians::DEG_180, 3.1415927f);
    EXPECT_EQ(Quillon::Calculations::Radians::DEG_270, 4.712389f);
    EXPECT_EQ(Quillon::Calculations::Radians::DEG_360, 6.2831855f);
}

TEST(StatePositionsTest, KeepsXAndY)
{
    StatePositions p({1, 2, 3}, {4, 5, 6});
    EXPECT_EQ(p.active, glm::vec2(1, 2));
    EXPECT_EQ(p.inactive, glm::vec2(4, 5));
}

TEST(ExtensionsTest, VectorHelpersReturnModifiedCopies)
{
    using namespace Quillon::Data;
    const glm::vec3 v(1, 2, 3);
    EXPECT_EQ(WithX(v, 9), glm::vec3(9, 2, 3));
    EXPECT_EQ(WithY(v, 9), glm::vec3(1, 9, 3));
    EXPECT_EQ(WithZ(v, 9), glm::vec3(1, 2, 9));
    EXPECT_EQ(WithXY(v, 7, 8), glm::vec3(7, 8, 3));
    EXPECT_EQ(WithXY(v, glm::vec2(7, 8)), glm::vec3(7, 8, 3));
    EXPECT_EQ(WithXZ(v, 7, 8), glm::vec3(7, 2, 8));
    EXPECT_EQ(OffsetX(v, 1), glm::vec3(2, 2, 3));
    EXPECT_EQ(OffsetY(v, -1), glm::vec3(1, 1, 3));
    EXPECT_EQ(OffsetZ(v, 0.5f), glm::vec3(1, 2, 3.5f));
    EXPECT_EQ(v, glm::vec3(1, 2, 3));
    EXPECT_EQ(WithY(glm::vec2(1, 2), 5), glm::vec2(1, 5));
    EXPECT_EQ(V3::Uniform(2), glm::vec3(2, 2, 2));
    EXPECT_EQ(V2::Uniform(-1), glm::vec2(-1, -1));
}

TEST(ExtensionsTest, Colours)
{
    using namespace Quillon::Data;
    const glm::vec4 red(1, 0, 0, 1);
    EXPECT_EQ(ColorExtensions::WithAlpha(red, 0.5f), glm::vec4(1, 0, 0, 0.5f));
    EXPECT_EQ(ColorExtensions::Transparent(red), glm::vec4(1, 0, 0, 0));
    // All four components are zero, whereas Transparent(red) above keeps its red and loses only
    // its alpha.
    EXPECT_EQ(TRANSPARENT, glm::vec4(0));
}

} // namespace
