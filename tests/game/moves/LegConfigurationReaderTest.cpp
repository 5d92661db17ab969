// The leg configuration data: the shipped file reads and carries the right leg types; bad data is named.
#include "engine/Error.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "game/moves/configuration/LegConfigurationReader.h"

#include <gtest/gtest.h>

namespace {

using Game::Moves::Configuration::LegConfigurationReader;
using Game::Moves::Core::LegType;

// Returns a newly parsed copy on each call, so a test can damage its copy without touching
// another's.
Engine::Json Shipped()
{
    Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA);
    return Engine::JsonText::Parse(Engine::Resources::LoadTextOrFail(LegConfigurationReader::RESOURCE), "legs");
}

TEST(LegConfigurationReader, ShippedFileReadsWithTypesOfTheirNames)
{
    Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA);
    auto lc = LegConfigurationReader::Load();
    EXPECT_EQ(lc->walk.type, LegType::WALK);
    EXPECT_EQ(lc->groundToFall.type, LegType::GROUND_TO_FALL);
    EXPECT_EQ(lc->bounceToFall.type, LegType::BOUNCE_TO_FALL);
    EXPECT_EQ(lc->pushed.type, LegType::PUSHED);
    EXPECT_EQ(lc->crawlToStop.type, LegType::CRAWL_TO_STOP);
    EXPECT_EQ(lc->hatch.legType, LegType::HATCH);
    EXPECT_GT(lc->characterRotationDuration, 0.0f);
    EXPECT_GE(lc->retreatTravelDistance, 1);
    // Shapes that make moves read: a stop leans out and comes back, a fall drops below the board and shrinks,
    // a goal flip ends turned over.
    EXPECT_GT(lc->stop.translationXz.Evaluate(0.35f), 0.1f);
    EXPECT_NEAR(lc->stop.translationXz.Evaluate(1.0f), 0.0f, 1e-5f);
    // fallScaleCurve is read by height, not by time: the height at the end of the fall is fed into
    // it. Below -1 the creature must have shrunk under 0.2, while at height 0 it keeps its full
    // size.
    float bottom = lc->groundToFall.translationY.Evaluate(1.0f);
    EXPECT_LT(bottom, -1.0f);
    EXPECT_LT(lc->fallScaleCurve.Evaluate(bottom), 0.2f);
    EXPECT_NEAR(lc->fallScaleCurve.Evaluate(0.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(lc->goalReachedTileRotationCurve.Evaluate(1.0f), 1.0f, 1e-5f);
    EXPECT_GT(lc->jump.translationY.Evaluate(0.5f), 0.3f);
    EXPECT_GT(lc->fly.translationY.Evaluate(0.5f), 0.3f);
}

// One fault to put into the shipped data. The name becomes part of the test's name, so it must be
// unique and hold only letters and digits.
struct BadCase {
    const char* name;
    const char* member;       // changed member ("a.b" for a nested one)
    const char* replacement;  // JSON text; empty: removed
    const char* expectedText; // part of the message
};

class LegConfigurationErrors : public ::testing::TestWithParam<BadCase> {};

// Changes one member of otherwise good data, so the error can only come from that change.
TEST_P(LegConfigurationErrors, AreNamed)
{
    const BadCase& c = GetParam();
    Engine::Json json = Shipped();
    std::string member = c.member;
    Engine::Json* target = &json;
    // For "walk.translationY" the target becomes the "walk" object and the member "translationY".
    // The target is looked up first because the next line cuts the prefix off. Only the first dot
    // splits, so one level of nesting is supported.
    if (auto dot = member.find('.'); dot != std::string::npos) {
        target = &json[member.substr(0, dot)];
        member = member.substr(dot + 1);
    }
    // A replacement is parsed as JSON, so a text value needs its own quotes inside the C++ string.
    if (*c.replacement == '\0')
        target->erase(member);
    else
        (*target)[member] = Engine::Json::parse(c.replacement);
    try {
        LegConfigurationReader::FromJson(json, "legs.json");
        FAIL() << "expected a DataError";
    } catch (const Engine::DataError& e) {
        // The message must carry the source label given to FromJson as well as the member at
        // fault.
        EXPECT_NE(std::string(e.what()).find("legs.json: "), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.expectedText), std::string::npos) << e.what();
    }
}

// Texts are matched as substrings, so a row may give just the start of a message, as TextDuration
// does.
const BadCase BAD[] = {
    {"MissingDuration", "standardFallDuration", "", "standardFallDuration is missing"},
    {"ZeroDuration", "characterRotationDuration", "0", "characterRotationDuration must be a number greater than 0"},
    {"TextDuration", "goalReachedAnimationDuration", "\"fast\"", "goalReachedAnimationDuration must be"},
    {"BadRetreatDistance", "retreatTravelDistance", "0", "retreatTravelDistance must be a whole number"},
    {"MissingLeg", "jumpToFall", "", "jumpToFall is missing"},
    {"MissingCurve", "walk.translationY", "", "walk.translationY is missing"},
    {"BadCurve", "fly.translationXz", "\"up\"", "fly.translationXz is not a curve"},
    {"WrongType", "walk.type", "\"STOP\"", "walk.type must be WALK"},
    {"HatchWithoutDuration", "hatch.duration", "", "hatch.duration is missing"},
};

INSTANTIATE_TEST_SUITE_P(Data, LegConfigurationErrors, ::testing::ValuesIn(BAD),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LegConfigurationReader, MatchingTypeIsAccepted)
{
    Engine::Json json = Shipped();
    json["walk"]["type"] = "WALK";
    // A type may be given as a number as well as by name; a refusal would throw and fail the test.
    json["hatch"]["legType"] = 20;
    EXPECT_EQ(LegConfigurationReader::FromJson(json, "legs.json").walk.type, LegType::WALK);
}

} // namespace
