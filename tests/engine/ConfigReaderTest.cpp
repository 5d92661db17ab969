/*
 * Feeds the config reader members that are each wrong in one way and checks that the resulting
 * DataError names the file and the path of the member. The second test covers members nobody asked
 * for: reads mark a member as known, and RefuseUnknown throws for what is left, so it has to come
 * after the reads. A nested object has its own reader, with its own record of what was asked.
 */
#include "engine/ConfigReader.h"
#include "engine/Error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using Engine::ConfigReader;
using ::testing::HasSubstr;

TEST(ConfigReader, EveryBadValueNamesTheFileAndMember)
{
    const Engine::Json json = Engine::Json::parse(R"({"size": [1, "2"], "zero": 0, "negative": -1.1, "huge": 1e300,
        "half": 2.5, "big": 1000000000, "flag": 1, "name": 3, "color": [1, 0.5, 2], "nested": {"fps": 0}, "list": []})");
    const ConfigReader config(json, "config/x.json");
    // Each read is wrapped in a lambda so that it throws inside the try block below and not while
    // the table is being built.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { config.Floats("size", 2); }, "member \"size[1]\" is not a number"},
        {[&] { config.Floats("size", 3); }, "member \"size\" must be an array of 3 numbers"},
        {[&] { config.Positive("zero"); }, "member \"zero\" must be greater than 0"},
        {[&] { config.Positive("negative"); }, "member \"negative\" is -1.1, outside 0.0.."},
        {[&] { config.Float("huge"); }, "member \"huge\" is 1e+300, outside"},
        {[&] { config.Int("half", 0, 10); }, "member \"half\" is not a whole number"},
        {[&] { config.Int("big", 1, 16); }, "member \"big\" is 1000000000, outside 1..16"},
        {[&] { config.Bool("flag"); }, "member \"flag\" is not true or false"},
        {[&] { config.String("name"); }, "member \"name\" is not a string"},
        {[&] { config.Color("color"); }, "member \"color[2]\" is 2, outside 0.0..1.0"},
        {[&] { config.Object("nested").IntOr("fps", 60, 1, 1000); }, "member \"nested.fps\" is 0, outside 1..1000"},
        {[&] { config.Object("list"); }, "member \"list\" is not a JSON object"},
        {[&] { config.Float("absent"); }, "member \"absent\" is missing"},
        {[] { ConfigReader::ParseObject("[1]", "config/y.json"); }, "config/y.json: the file is not a JSON object"},
        {[] { ConfigReader::ParseObject("{", "config/y.json"); }, "config/y.json: not valid JSON"},
    };
    for (const auto& [read, message] : cases) {
        try {
            read();
            // Reached only when the read did not throw, which means that the bad value was
            // accepted.
            ADD_FAILURE() << message;
        } catch (const Engine::DataError& e) {
            EXPECT_THAT(e.what(), HasSubstr(message));
            // The file name must lead the message; both names used in the table begin with this
            // folder.
            EXPECT_THAT(e.what(), ::testing::StartsWith("config/"));
        }
    }
    // A fallback is used for an absent member only. The "nested.fps" case above is present but out
    // of range, and it throws instead of becoming 60.
    EXPECT_EQ(config.IntOr("missing", 7, 0, 10), 7);
    // Bounds are inclusive: 0 is accepted in 0..1.
    EXPECT_EQ(config.Int("zero", 0, 1), 0);
    EXPECT_FLOAT_EQ(config.Float("half", 0.0f, 3.0f), 2.5f);
}

// A misspelt member is refused, naming the file and the member, once the reader has read what it knows; a
// member only asked about (Has, a fallback) counts as known.
TEST(ConfigReader, AMemberTheReaderNeverAskedForIsRefusedAsUnknown)
{
    const Engine::Json json = Engine::Json::parse(R"({"bobDistance": 3, "speed": 2, "nested": {"bobDistanse": 4}})");
    const ConfigReader config(json, "config/screens/x.json");
    // Only this member has been asked for so far, so "speed" is still unknown.
    config.Float("bobDistance");
    try {
        config.RefuseUnknown();
        ADD_FAILURE() << "taken";
    } catch (const Engine::DataError& e) {
        EXPECT_THAT(e.what(), HasSubstr("config/screens/x.json: member \"speed\" is unknown"));
    }
    // Taking the object marks "nested" as known to the outer reader, and the fallback read below
    // does the same for "speed" while still returning the stored 2.
    const ConfigReader nested = config.Object("nested");
    EXPECT_FLOAT_EQ(config.FloatOr("speed", 1.0f), 2.0f);
    // The outer reader passes although "nested" holds a misspelt member, because only the inner
    // reader answers for that one.
    EXPECT_NO_THROW(config.RefuseUnknown());
    try {
        nested.RefuseUnknown();
        ADD_FAILURE() << "taken";
    } catch (const Engine::DataError& e) {
        EXPECT_THAT(e.what(), HasSubstr("config/screens/x.json: member \"nested.bobDistanse\" is unknown"));
    }
}
