// The checks of `validate`, one broken level file per case, each written to a Levels/<pack>/<level>.json tree.
#include "ToolTestSupport.h"

#include "tools/LevelFiles.h"
#include "tools/Validator.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// A valid level: a snail two cells west of its goal, with a wall north of the goal and an egg beside it.
const char* GOOD = R"({
  "platforms": [{"x": 1, "z": 1, "goal": false}, {"x": 2, "z": 1, "goal": false}, {"x": 3, "z": 1, "goal": true},
                {"x": 2, "z": 2, "goal": false}],
  "walls": [{"x1": 3, "z1": 1, "x2": 3, "z2": 2}],
  "characters": [{"x": 1, "z": 1, "type": 0}],
  "eggs": [{"x": 2, "z": 2, "characterType": 4}],
  "metadata": {"solutionString": "1,1,E 2,1,E", "pointerCount": 2}
})";

// Runs the level file validator on real files in a temporary folder, since part of what it checks
// is the path itself and the neighbouring files. The fixture gives each test an empty root before
// it starts and deletes it afterwards; tests write level texts below that root and pass the
// resulting paths to the validator. Broken levels are made from one good text by a single
// replacement, so each case differs from a valid file in one place. Content and path mistakes are
// expected as listed problems, while unreadable or non-level files are expected to throw.
class LevelTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and test name keep tests running in parallel out of each other's folders.
        // A parameterised name contains a slash, as in ReportsTheProblem/Type, which simply makes
        // the root one folder deeper.
        root = fs::temp_directory_path() / ("meadowstep-validate-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left; stray level files
        // would change the results of the gap checks.
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path Write(const std::string& relative, const std::string& text)
    {
        const fs::path path = root / relative;
        fs::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is returned.
        std::ofstream(path) << text;
        return path;
    }

    fs::path root;
};

// Replaces the first occurrence only. A missing pattern fails the test and returns the text
// unchanged, so a case cannot silently run on the good level after that text is edited.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// One mistake: the text to replace in the good level, its replacement, and a part of the problem
// it must cause. The name becomes part of the test name, so it may hold only letters, digits and
// underscores.
struct Case {
    const char* name;
    std::string from;
    std::string to;
    std::string message;
};

class ValidatorCase : public LevelTree, public ::testing::WithParamInterface<Case> {};

} // namespace

TEST_F(LevelTree, AGoodLevelHasNoProblem)
{
    const auto v = Tools::ValidateLevelFile(Write("Levels/1/1.json", GOOD));
    EXPECT_TRUE(v.Valid()) << ::testing::PrintToString(v.problems);
}

TEST_P(ValidatorCase, ReportsTheProblem)
{
    const auto v = Tools::ValidateLevelFile(Write("Levels/1/1.json", Replace(GOOD, GetParam().from, GetParam().to)));
    // One mistake can cause several problems, so the expected one only has to be among them.
    EXPECT_THAT(v.problems, ::testing::Contains(HasSubstr(GetParam().message)))
        << ::testing::PrintToString(v.problems);
}

// Replacements keep the JSON well formed: NoPlatform, for instance, moves the old list to an
// unused member instead of cutting it out. WallTwice repeats the wall with its ends swapped, so
// direction must not matter. The pointer cases show the limit to be the number of moves: 2 for the
// good solution, 0 for an empty one.
INSTANTIATE_TEST_SUITE_P(
    Validate, ValidatorCase,
    ::testing::Values(
        Case{"Type", R"("type": 0)", R"("type": 9)", "is not a creature kind (0..8): 9"},
        Case{"MemberType", R"("goal": true)", R"("goal": 1)", "member \"platforms[2].goal\" is not a boolean"},
        Case{"MissingList", R"("walls": [{"x1": 3, "z1": 1, "x2": 3, "z2": 2}],)", "", "member \"walls\" is missing"},
        Case{"UnknownMember", R"("goal": true})", R"("goal": true, "gaol": 1})", "\"platforms[2].gaol\" is unknown"},
        Case{"NoPlatform", R"("platforms": [)", R"("platforms": [], "unused": [)", "at least one platform"},
        Case{"NotStandardised", R"({"x": 1, "z": 1, "goal": false}, )", "", "not standardised: its smallest platform x is 2"},
        Case{"OutsideGrid", R"("x": 1, "z": 1, "type": 0)", R"("x": 9, "z": 1, "type": 0)", "lies outside the board"},
        Case{"CharacterOffPlatform", R"("x": 1, "z": 1, "type": 0)", R"("x": 1, "z": 2, "type": 0)",
             "character (1, 2) is not on a platform"},
        Case{"EggOffPlatform", R"("x": 2, "z": 2, "characterType")", R"("x": 3, "z": 2, "characterType")",
             "egg (3, 2) is not on a platform"},
        Case{"TwoCreatures", R"("x": 2, "z": 2, "characterType")", R"("x": 1, "z": 1, "characterType")",
             "cell (1, 1) holds more than one creature"},
        Case{"CharacterOnGoal", R"("x": 1, "z": 1, "type": 0)", R"("x": 3, "z": 1, "type": 0)", "starts on a goal"},
        Case{"WallNotNeighbours", R"("x2": 3, "z2": 2)", R"("x2": 2, "z2": 2)", "does not lie between edge neighbours"},
        Case{"WallTwice", R"("walls": [)", R"("walls": [{"x1": 3, "z1": 2, "x2": 3, "z2": 1}, )", "is listed more than once"},
        Case{"PlatformTwice", R"("platforms": [)", R"("platforms": [{"x": 2, "z": 1, "goal": true}, )",
             "platform (2, 1) is listed more than once"},
        Case{"BadSolution", "1,1,E 2,1,E", "1,1,E 2,1", "the solution does not parse"},
        Case{"BadDirection", "1,1,E 2,1,E", "1,1,E 2,1,e", "Couldn't find Direction with name: e"},
        Case{"TooManyPointers", R"("pointerCount": 2)", R"("pointerCount": 3)", "pointerCount 3 is not from 0 to 2"},
        Case{"NegativePointers", R"("pointerCount": 2)", R"("pointerCount": -1)", "pointerCount -1 is not from 0 to 2"},
        Case{"PointersWithoutSolution", R"("solutionString": "1,1,E 2,1,E")", R"("solutionString": "")",
             "pointerCount 2 is not from 0 to 0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelTree, ThePathNamesPackAndLevelNumberedWithoutGaps)
{
    Write("Levels/1/1.json", GOOD);
    Write("Levels/1/2.json", GOOD);
    EXPECT_TRUE(Tools::ValidateLevelFile(root / "Levels/1/2.json").Valid());

    // Levels 1 and 2 exist by now, so adding level 4 leaves exactly level 3 open.
    const auto gap = Tools::ValidateLevelFile(Write("Levels/1/4.json", GOOD));
    EXPECT_THAT(gap.problems, ::testing::ElementsAre("the levels of pack 1 have a gap: Levels/1/3.json is missing"));
    // Pack 1 still lacks level 3 here, yet only the missing pack is reported for a file in pack 3.
    const auto packGap = Tools::ValidateLevelFile(Write("Levels/3/1.json", GOOD));
    EXPECT_THAT(packGap.problems, ::testing::ElementsAre("the packs have a gap: Levels/2/1.json is missing"));
    // The wrong forms are a leading zero, pack zero, a word for a number, another folder name, no
    // folders and another extension. Each must give this one problem alone, with no gap reported
    // beside it.
    for (const char* wrong : {"Levels/1/01.json", "Levels/0/1.json", "Levels/1/one.json", "Stages/1/1.json", "1.json",
                              "Levels/1/1.txt"})
        EXPECT_THAT(Tools::ValidateLevelFile(Write(wrong, GOOD)).problems,
                    ::testing::ElementsAre(HasSubstr("is not of the form Levels/<pack>/<level>.json")))
            << wrong;
}

TEST_F(LevelTree, FilesThatAreNoLevelsAreBadInput)
{
    // Nothing has been written yet, so this file does not exist. The next two are cut-off JSON and
    // valid JSON that is a string instead of an object.
    EXPECT_THROW(Tools::ValidateLevelFile(root / "Levels/1/1.json"), Tools::BadInput);
    EXPECT_THROW(Tools::ValidateLevelFile(Write("Levels/1/1.json", "{ \"platforms\": ")), Tools::BadInput);
    EXPECT_THROW(Tools::ValidateLevelFile(Write("Levels/1/1.json", "\"a level\"")), Tools::BadInput);
}

TEST_F(LevelTree, FoldersAreSearchedInNaturalOrder)
{
    // Written out of order, with a text file that the search must leave out.
    for (const char* name : {"Levels/2/1.json", "Levels/1/10.json", "Levels/1/2.json", "Levels/1/1.json", "Levels/1/notes.txt"})
        Write(name, GOOD);
    std::vector<std::string> found;
    for (const auto& path : Tools::CollectLevelFiles({(root / "Levels").string()}))
        found.push_back(path.lexically_relative(root).generic_string());
    EXPECT_THAT(found, ::testing::ElementsAre("Levels/1/1.json", "Levels/1/2.json", "Levels/1/10.json", "Levels/2/1.json"));
    // Runs of digits compare as numbers, so 9 comes before 10 although the character 9 sorts after
    // 1. A text that is the start of another comes first.
    EXPECT_TRUE(Tools::NaturalLess("a9", "a10"));
    EXPECT_FALSE(Tools::NaturalLess("a10", "a9"));
    EXPECT_TRUE(Tools::NaturalLess("a", "ab"));
}
