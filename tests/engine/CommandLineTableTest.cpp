/*
 * Runs one small option table through the command line parser under a strict and a loose set of
 * rules, then checks the help text and the whole number parser. The table's handlers write into a
 * Parsed value and return an error text, where an empty string means success. The rules also
 * supply the wording of the errors, so the expected messages below come from the lambdas in Table.
 */
#include "engine/CommandLineTable.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct Parsed {
    bool quiet = false;
    std::string out;
    std::vector<std::string> files;
};

// Strict refuses repeats and option-like values and takes no operands; loose allows all three. The
// options themselves are the same in both.
Engine::CommandLineTable<Parsed> Table(bool strict)
{
    Engine::CommandLineTable<Parsed> table;
    table.options = {
        {"--quiet", "-q", nullptr, "say less",
         [](Parsed& p, const std::string&) {
             p.quiet = true;
             return std::string();
         }},
        {"--out", nullptr, "FILE", nullptr,
         [](Parsed& p, const std::string& v) {
             // Lets a case show that an error returned by a handler reaches the outcome.
             if (v == "bad") return std::string("--out refuses bad");
             p.out = v;
             return std::string();
         }},
    };
    // With no operand handler set, a stray word has nowhere to go and is reported through the
    // unknown rule.
    if (!strict)
        table.operand = [](Parsed& p, const std::string& v) {
            p.files.push_back(v);
            return std::string();
        };
    table.rules.refuseRepeats = strict;
    table.rules.valueNotAnOption = strict;
    // The length check makes a lone "-" an operand, as the loose case with "x" and "-" expects.
    table.rules.looksLikeOption = [](const std::string& a) { return a.size() > 1 && a[0] == '-'; };
    table.rules.missingValue = [](const std::string& o, const char* v) { return o + " needs " + v; };
    table.rules.unknown = [](const std::string& a) { return "unknown " + a; };
    table.rules.repeated = [](const std::string& o) { return o + " twice"; };
    return table;
}

} // namespace

TEST(CommandLineTableTest, StrictAndLooseRulesReadTheSameTable)
{
    struct Case {
        bool strict;
        std::vector<std::string> args;
        std::string error;
        std::string out;
        std::vector<std::string> files;
    };
    // In strict mode "-q" and "--quiet" count as the same option, and the message uses the long
    // name. In loose mode "--quiet" after "--out" is taken as its value, and a second "--out"
    // replaces the first.
    const std::vector<Case> cases = {
        {true, {"--out", "a", "-q"}, "", "a", {}},
        {true, {"-q", "--quiet"}, "--quiet twice", "", {}},
        {true, {"--out", "--quiet"}, "--out needs FILE", "", {}},
        {true, {"--out", ""}, "--out needs FILE", "", {}},
        {true, {"--out"}, "--out needs FILE", "", {}},
        {true, {"--out", "bad"}, "--out refuses bad", "", {}},
        // Without operands, a stray word is an unknown option too.
        {true, {"a.txt"}, "unknown a.txt", "", {}},
        {false, {"--out", "--quiet"}, "", "--quiet", {}},
        {false, {"--out", "a", "x", "--out", "b", "-"}, "", "b", {"x", "-"}},
        {false, {"x", "--nope", "y"}, "unknown --nope", "", {"x"}},
        {false, {"--out"}, "--out needs FILE", "", {}},
    };
    for (const Case& c : cases) {
        Parsed parsed;
        const auto outcome = Engine::ParseCommandLine(Table(c.strict), c.args, parsed);
        EXPECT_EQ(outcome.error, c.error) << c.args.front();
        // The parsed values are compared only for cases that expect no error.
        if (!c.error.empty()) continue;
        EXPECT_EQ(parsed.out, c.out) << c.args.front();
        EXPECT_EQ(parsed.files, c.files) << c.args.front();
        // Each case that succeeds passes "--out", so this holds for all that get here.
        EXPECT_EQ(outcome.Given("--out"), true) << c.args.front();
        // A "--quiet" swallowed as the value of "--out" must not count as given.
        EXPECT_EQ(outcome.Given("--quiet"), parsed.quiet) << c.args.front();
    }
}

TEST(CommandLineTableTest, HelpAlignsLinesAndLeavesOutHiddenOptions)
{
    using Option = Engine::CommandOption<Parsed>;
    const auto none = [](Parsed&, const std::string&) { return std::string(); };
    const std::vector<Option> options = {
        {"--a", nullptr, nullptr, "one\ntwo", none},
        {"--hidden", nullptr, "N", nullptr, none},
        {"--very-long-name", nullptr, "VALUE", "past the column", none},
    };
    // Descriptions start at column 10: "  --a" takes five characters and gets five spaces, and a
    // second line is indented by ten. A name that runs past the column is followed by two spaces,
    // and an option without a description is left out.
    EXPECT_EQ(Engine::OptionHelp(options, 10), "  --a     one\n"
                                               "          two\n"
                                               "  --very-long-name VALUE  past the column\n");
}

TEST(CommandLineTableTest, WholeNumbersOnlyWithinBounds)
{
    const int most = std::numeric_limits<int>::max();
    EXPECT_EQ(Engine::ParseWholeNumber("7", 1, 10), 7);
    EXPECT_EQ(Engine::ParseWholeNumber("10", 1, 10), 10);
    EXPECT_EQ(Engine::ParseWholeNumber("0", 0, most), 0);
    // "11" and "0" break the bounds, "2147483648" is one more than a 32-bit int holds, and the
    // rest are not plain digits throughout.
    for (const char* bad : {"", "11", "0", "-3", "+3", "3x", " 3", "2147483648"})
        EXPECT_EQ(Engine::ParseWholeNumber(bad, 1, 10), std::nullopt) << bad;
}
