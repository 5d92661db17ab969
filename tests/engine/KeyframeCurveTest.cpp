/*
 * Checks curve evaluation with cubic Hermite segments, the handling of keys and the JSON forms. A
 * key is written as time, value, in tangent, out tangent; a segment uses the out tangent of its
 * left key and the in tangent of its right key. Expected values are worked out by hand from the
 * Hermite basis.
 */
#include "engine/Error.h"
#include "engine/Json.h"
#include "engine/KeyframeCurve.h"

#include <gtest/gtest.h>

using Engine::Keyframe;
using Engine::KeyframeCurve;

namespace {

TEST(KeyframeCurveTest, HermiteBetweenKeys)
{
    // With flat tangents the curve is 3t² - 2t³, so t = 0.25 gives 0.1875 - 0.03125 = 0.15625.
    KeyframeCurve flat({{0, 0, 0, 0}, {1, 1, 0, 0}});  // flat tangents: smoothstep
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.75f), 0.84375f);

    KeyframeCurve straight({{0, 0, 1, 1}, {1, 1, 1, 1}});
    for (float t : {0.1f, 0.25f, 0.6f, 0.9f}) EXPECT_NEAR(straight.Evaluate(t), t, 1e-6f) << t;

    // The out tangent's weight is t³ - 2t² + t, which is 0.125 at the middle; times 2 gives 0.25.
    // The in tangent's weight, t³ - t², is -0.125 there, hence the -0.25 below.
    KeyframeCurve bump({{0, 0, 0, 2}, {1, 0, 0, 0}});  // only the out tangent lifts it
    EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 0.25f);
    KeyframeCurve dip({{0, 0, 0, 0}, {1, 0, 2, 0}});  // an in tangent of 2 arrives from below
    EXPECT_FLOAT_EQ(dip.Evaluate(0.5f), -0.25f);
}

TEST(KeyframeCurveTest, TangentsAreSlopesScaledByTheKeyInterval)
{
    // A slope of 1 over an interval of 4 stays the line y = t.
    KeyframeCurve wide({{0, 0, 1, 1}, {4, 4, 1, 1}});
    EXPECT_NEAR(wide.Evaluate(1), 1, 1e-5f);
    EXPECT_NEAR(wide.Evaluate(3), 3, 1e-5f);
    // A slope of 3 over an interval of 0.5: 0.5 * h10 * 3 at the middle.
    KeyframeCurve narrow({{1, 0, 0, 3}, {1.5f, 0, 0, 0}});
    EXPECT_FLOAT_EQ(narrow.Evaluate(1.25f), 0.125f * 0.5f * 3);
}

TEST(KeyframeCurveTest, ThreeKeysUseTheirOwnSegment)
{
    // The middle of each segment is the mean of its two values: (0 + 2) / 2 = 1 and (2 + 1) / 2 =
    // 1.5.
    KeyframeCurve peak({{0, 0, 0, 0}, {0.5f, 2, 0, 0}, {1, 1, 0, 0}});
    EXPECT_FLOAT_EQ(peak.Evaluate(0.5f), 2);
    EXPECT_FLOAT_EQ(peak.Evaluate(0.25f), 1);
    EXPECT_FLOAT_EQ(peak.Evaluate(0.75f), 1.5f);
}

TEST(KeyframeCurveTest, ClampedOutsideConstantForOneKeyZeroWhenEmpty)
{
    // The steep tangents show that the curve is held and not extended past its ends: following the
    // slope of 5 from time 2 to 7 would give 24, not -1.
    KeyframeCurve curve({{0.5f, 3, 5, 5}, {2, -1, 5, 5}});
    EXPECT_FLOAT_EQ(curve.Evaluate(-10), 3);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 3);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), -1);
    EXPECT_FLOAT_EQ(curve.Evaluate(7), -1);
    EXPECT_FLOAT_EQ(curve.StartTime(), 0.5f);
    EXPECT_FLOAT_EQ(curve.EndTime(), 2);

    KeyframeCurve one({{1, 4, 9, 9}});
    for (float t : {-1.0f, 1.0f, 3.0f}) EXPECT_FLOAT_EQ(one.Evaluate(t), 4) << t;
    EXPECT_FLOAT_EQ(KeyframeCurve::Constant(2.5f).Evaluate(100), 2.5f);

    KeyframeCurve empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(one.IsEmpty());
    EXPECT_FLOAT_EQ(empty.Evaluate(0.5f), 0);
}

TEST(KeyframeCurveTest, KeysAreKeptInTimeOrderAndCopiesShareThem)
{
    // The keys are given in reverse, and evaluation relies on them being sorted.
    KeyframeCurve curve({{1, 10, 0, 0}, {0, 0, 0, 0}});
    EXPECT_FLOAT_EQ(curve.Keys().front().time, 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5);

    KeyframeCurve copy = curve;
    // Equal addresses prove that the copy shares the key storage, so WithKey has to build a new
    // curve and leave this one at two keys.
    EXPECT_EQ(&copy.Keys(), &curve.Keys());
    KeyframeCurve more = curve.WithKey({0.5f, 100, 0, 0});
    EXPECT_EQ(curve.KeyCount(), 2u);
    EXPECT_EQ(more.KeyCount(), 3u);
    EXPECT_FLOAT_EQ(more.Evaluate(0.5f), 100);

    EXPECT_FLOAT_EQ(KeyframeCurve::Linear().Evaluate(0.3f), 0.3f);
    // From 2 down to -2 over one unit of time: 2 - 4 * 0.25 = 1.
    EXPECT_NEAR(KeyframeCurve::Linear(2, -2).Evaluate(0.25f), 1, 1e-6f);
}

TEST(KeyframeCurveTest, ReadsBothJsonForms)
{
    // The second key leaves out outTangent, which must read as 0 to equal the compact form.
    auto objects = KeyframeCurve::FromJson(Engine::Json::parse(
        R"({"keys":[{"time":0,"value":0,"inTangent":0,"outTangent":1},{"time":1,"value":1,"inTangent":1}]})"));
    auto compact = KeyframeCurve::FromJson(Engine::Json::parse("[[0, 0, 0, 1], [1, 1, 1, 0]]"));
    EXPECT_EQ(objects, compact);
    EXPECT_EQ(objects.Keys()[1], (Keyframe{1, 1, 1, 0}));

    // Pairs get zero tangents, so they ease between keys and do not form straight lines.
    auto pairs = KeyframeCurve::FromJson(Engine::Json::parse("[[0, 2], [1, 4]]"));
    EXPECT_EQ(pairs.Keys()[0], (Keyframe{0, 2, 0, 0}));

    EXPECT_TRUE(KeyframeCurve::FromJson(Engine::Json::parse("[]")).IsEmpty());
    EXPECT_TRUE(KeyframeCurve::FromJson(Engine::Json::parse(R"({"keys": []})")).IsEmpty());
}

TEST(KeyframeCurveTest, BadJsonIsADataError)
{
    // All of these are valid JSON, so the DataError comes from FromJson and not from the parser.
    // Array keys need two or four numbers, object keys need both time and value, and 1e39 is too
    // large for a float.
    const char* bad[] = {
        "3",
        R"({"points": []})",
        R"({"keys": 1})",
        "[[0]]",
        "[[0, 1, 2]]",
        R"([[0, "one"]])",
        R"([{"time": 0}])",
        R"([{"value": 0}])",
        "[1, 2]",
        "[[0, 1e39]]",
    };
    for (const char* text : bad) EXPECT_THROW(KeyframeCurve::FromJson(Engine::Json::parse(text)), Engine::DataError) << text;
}

// Shows a curve as a member of a JSON record; the defaults here are what an absent member leaves
// in place, so a missing curve stays empty.
struct Tuning {
    float duration = 1;
    KeyframeCurve curve;
};
MEADOW_JSON_RECORD(Tuning, duration, curve)

TEST(KeyframeCurveTest, TravelsAsARecordMemberAndRoundTrips)
{
    auto tuning = Engine::Json::parse(R"({"duration": 2, "curve": [[0, 0, 0, 0], [1, 3, 0, 0]]})").get<Tuning>();
    EXPECT_FLOAT_EQ(tuning.curve.Evaluate(1), 3);

    Engine::Json written = tuning;
    // Writing uses the object form with "keys", even though the curve was read from the compact
    // one.
    EXPECT_EQ(written["curve"]["keys"][1]["value"], 3.0);
    auto back = written.get<Tuning>();
    EXPECT_EQ(back.curve, tuning.curve);

    auto missing = Engine::Json::parse(R"({"duration": 2})").get<Tuning>();
    EXPECT_TRUE(missing.curve.IsEmpty());

    // The conversion must also work with the plain nlohmann type, not only with Engine::Json.
    nlohmann::json plain = tuning.curve;
    EXPECT_EQ(plain.get<KeyframeCurve>(), tuning.curve);
}

} // namespace
