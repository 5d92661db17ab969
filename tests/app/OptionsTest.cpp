/*
 * Checks how command lines are turned into options or into an error text. Parse puts a program
 * name in front of a test's arguments and hands them to the parser, whose result carries both the
 * error and the options. Bad lines are recognised by a part of their error, good ones by an empty
 * error and the values read. No state is shared, so the tests can run in any order.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

App::ParseResult Parse(std::vector<const char*> args)
{
    // The first entry of an argument list is the program's own name, not an option. The list is
    // taken by value, so the insertion leaves the caller's cases as they were, and an empty list
    // still gives an argument count of 1.
    args.insert(args.begin(), "meadowstep");
    return App::ParseOptions(static_cast<int>(args.size()), args.data());
}

} // namespace

TEST(OptionsTest, RefusesMalformedRepeatedAndMissingValues)
{
    struct Case {
        std::vector<const char*> args;
        const char* errorPart;
    };
    // Several values sit just past a limit. 2147483648 is one more than a 32-bit int holds, while
    // 99999999 fits in one and so has to be refused by a lower bound on frames. 2027 is not a leap
    // year, so its 29 February does not exist. An option's name is not taken as the value of the
    // option before it, and -h counts as --help when repeats are looked for.
    const std::vector<Case> cases = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "--headless"}, "--frames needs a value"},
        {{"--frames", ""}, "--frames needs a value"},
        {{"--frames", "0"}, "--frames needs a whole number"},
        {{"--frames", "-3"}, "--frames needs a whole number"},
        {{"--frames", "2147483648"}, "--frames needs a whole number"},
        {{"--frames", "99999999"}, "--frames needs a whole number"},
        {{"--frames", "12abc"}, "--frames needs a whole number"},
        {{"--size", "12"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "0x100"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "100x99999"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "100x100x3"}, "--size needs WIDTHxHEIGHT"},
        {{"--level", "1"}, "--level needs PACK-LEVEL"},
        {{"--level", "1-0"}, "--level needs PACK-LEVEL"},
        {{"--level", "1-2147483648"}, "--level needs PACK-LEVEL"},
        {{"--level", "-1-2"}, "--level needs PACK-LEVEL"},
        {{"--autoplay", "some"}, "--autoplay needs PACK-LEVEL or all"},
        {{"--daily-date", "2027-02-29"}, "--daily-date needs a date as YYYY-MM-DD"},
        {{"--daily-date", "2027-1-5"}, "--daily-date needs a date as YYYY-MM-DD"},
        {{"--seed", "0"}, "--seed needs a whole number from 1"},
        {{"--headless", "--headless"}, "--headless is given more than once"},
        {{"--data-dir", "a", "--data-dir", "b"}, "--data-dir is given more than once"},
        {{"-h", "--help"}, "--help is given more than once"},
        {{"--nope"}, "unknown option '--nope'"},
        {{"stray"}, "unknown option 'stray'"},
        // Two things to do at once: refused, not one of them quietly done.
        {{"--dump-progress", "--autoplay", "1-1"}, "--dump-progress and --autoplay cannot be used together"},
        {{"--autoplay", "all", "--script", "-"}, "--autoplay and --script cannot be used together"},
        {{"--script", "-", "--profile"}, "--script and --profile cannot be used together"},
        {{"--headless", "--screenshot", "a.png"}, "--screenshot needs a window"},
        {{"--screenshot", "a.png", "--script", "-"}, "--screenshot and --script cannot be used together"},
    };
    for (const Case& c : cases) {
        const auto result = Parse(c.args);
        // A line that was wrongly accepted has an empty error, in which the expected part cannot
        // be found, so it fails here as well.
        EXPECT_NE(result.error.find(c.errorPart), std::string::npos)
            << c.args.front() << " gave '" << result.error << "'";
    }
}

TEST(OptionsTest, ReadsGoodValuesAndDefaults)
{
    const auto result = Parse({"--headless", "--level", "2-14", "--size", "800x600", "--frames", "30", "--data-dir", "d"});
    ASSERT_EQ(result.error, "");
    EXPECT_TRUE(result.options.headless);
    EXPECT_EQ(result.options.level, "2-14");
    EXPECT_EQ(result.options.width, 800);
    EXPECT_EQ(result.options.height, 600);
    EXPECT_EQ(result.options.frames, 30);
    EXPECT_EQ(result.options.dataDir, "d");
    // With no arguments at all, frames keeps its default of 60, which differs from the 30 given
    // above.
    EXPECT_EQ(Parse({}).options.frames, 60);
    // The icon is drawn into the screenshot file.
    EXPECT_EQ(Parse({"--portrait", "ladybug", "--screenshot", "icon.png"}).error, "");
    EXPECT_NE(App::Usage().find("--dump-progress"), std::string::npos);
    // The test's fixed day is read, and kept out of the help.
    EXPECT_EQ(Parse({"--daily-date", "2028-02-29"}).options.dailyDate, "2028-02-29");
    EXPECT_EQ(App::Usage().find("--daily-date"), std::string::npos);
    EXPECT_EQ(Parse({"--seed", "7"}).options.seed, 7u);
}
