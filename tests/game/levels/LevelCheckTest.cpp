/*
 * Checks which whole levels are accepted and how a refused one is reported. One small valid level
 * is the base: Replace swaps a piece of its text, ErrorOf parses the result and turns the outcome
 * into a string, and the tests compare that string with the expected message. The base has to pass
 * unchanged, since a refusal proves something about the swapped piece only if the rest is good.
 * The last test covers the upper limits, which are themselves still allowed.
 */
#include "engine/Error.h"
#include "engine/Json.h"
#include "game/levels/LevelCheck.h"
#include "game/levels/LevelReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Game::Levels;
using ::testing::HasSubstr;

namespace {

// A good level: a snail walks east onto the goal.
const std::string GOOD = R"({"platforms": [{"x": 1, "z": 1, "goal": false}, {"x": 2, "z": 1, "goal": false},
  {"x": 3, "z": 1, "goal": true}, {"x": 2, "z": 2, "goal": false}],
  "walls": [{"x1": 2, "z1": 1, "x2": 2, "z2": 2}],
  "characters": [{"x": 1, "z": 1, "type": 0}], "eggs": [{"x": 2, "z": 2, "characterType": 4}],
  "metadata": {"solutionString": "1,1,E", "pointerCount": 1}})";

std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    // Only the first match is swapped, so a pattern needs enough text to pick its spot. The egg
    // case starts at "eggs": [ because the bare {"x": 2, "z": 2 would hit the platform at index 3
    // first.
    const auto at = text.find(from);
    // A pattern missing from the base level would leave it valid and make the later mismatch
    // puzzling, so the miss is recorded here. ADD_FAILURE does not stop the test; the text goes
    // back unchanged.
    if (at == std::string::npos) ADD_FAILURE() << "no " << from;
    else text.replace(at, from.size(), to);
    return text;
}

std::string ErrorOf(const std::string& text)
{
    try {
        // The parsed level is dropped, as only the throw matters. An exception of another type is
        // not caught here and fails the calling test.
        LevelReader::Parse(text, "Levels/3/7");
    } catch (const Engine::DataError& e) {
        return e.what();
    }
    return "no error";
}

std::string Moves(int count)
{
    std::string text;
    // The space goes before each move but the first, so Moves(2) gives "1,1,E 1,1,E" with nothing
    // trailing.
    for (int i = 0; i < count; ++i) text += (i ? " " : "") + std::string("1,1,E");
    return text;
}

} // namespace

TEST(LevelCheck, AGoodLevelReads)
{
    EXPECT_EQ(ErrorOf(GOOD), "no error");
    EXPECT_TRUE(LevelProblems(LevelReader::FromJson(Engine::Json::parse(GOOD), "good")).empty());
}

// Each of these once crashed, hung, overflowed or was played wrongly; now each is a data error naming the file
// and the member.
TEST(LevelCheck, CraftedLevelsAreRefusedNamingTheFileAndMember)
{
    struct Case {
        std::string from, to, message;
    };
    // The duplicate cases insert their extra entry at the front, which shifts the original by one,
    // and the later entry is the one named: platform (3, 1) moves from index 2 to 3, hence
    // platforms[3]. The extra wall has its ends swapped, so the case also shows that direction
    // does not make a wall different.
    const std::vector<Case> cases = {
        // A platform on the outer column: the move engine would follow a missing neighbour.
        {R"({"x": 1, "z": 1, "goal": false}, {"x": 2)", R"({"x": 0, "z": 1, "goal": false}, {"x": 2)",
         "member \"platforms\": the level is not standardised: its smallest platform x is 0"},
        {R"("characters": [{"x": 1, "z": 1)", R"("characters": [{"x": 0, "z": 1)",
         "member \"characters[0]\": character (0, 1) is not on a platform"},
        {R"("x2": 2, "z2": 2)", R"("x2": 3, "z2": 2)", "member \"walls[0]\": wall (2, 1)-(3, 2) does not lie between edge neighbours"},
        {R"("x2": 2, "z2": 2)", R"("x2": 2, "z2": 1)", "member \"walls[0]\": wall (2, 1)-(2, 1) does not lie between edge neighbours"},
        // Sizes that overflowed the grid or asked for millions of cells.
        {R"({"x": 2, "z": 2, "goal": false})", R"({"x": 2147483647, "z": 2, "goal": false})",
         "member \"platforms[3]\" lies beyond the largest board (coordinates up to 198)"},
        {R"({"x": 2, "z": 2, "goal": false})", R"({"x": 3000, "z": 3000, "goal": false})",
         "member \"platforms[3]\" lies beyond the largest board"},
        {R"({"x": 2, "z": 2, "goal": false})", R"({"x": 199, "z": 2, "goal": false})", "lies beyond the largest board"},
        {R"("goal": true)", R"("goal": false)", "member \"platforms\": the level has no goal"},
        {R"("characters": [{"x": 1, "z": 1, "type": 0}])", R"("characters": [])",
         "member \"characters\": the level has no character"},
        {R"("eggs": [{"x": 2, "z": 2)", R"("eggs": [{"x": 1, "z": 1)", "member \"eggs[0]\": cell (1, 1) holds more than one creature"},
        {R"("walls": [)", R"("walls": [{"x1": 2, "z1": 2, "x2": 2, "z2": 1}, )", "member \"walls[1]\": wall (2, 1)-(2, 2) is listed more than once"},
        {R"("platforms": [)", R"("platforms": [{"x": 3, "z": 1, "goal": false}, )",
         "member \"platforms[3]\": platform (3, 1) is listed more than once"},
        {R"("1,1,E")", R"("5,1,E")", "member \"metadata.solutionString\": move 1 names cell (5, 1), which is not on the board"},
        {R"("1,1,E")", R"("2147483647,2147483647,E")", "move 1 names cell (2147483647, 2147483647)"},
        {R"("1,1,E")", R"("2147483648,1,E")", "the solution does not parse"},
        {R"("1,1,E")", R"("1,1,N,N")", "move 1 \"1,1,N,N\" has more than three fields"},
        {R"("1,1,E")", "\"" + Moves(20000) + "\"", "the solution has 20000 moves (at most 999)"},
        {R"("pointerCount": 1)", R"("pointerCount": 2)", "member \"metadata.pointerCount\": pointerCount 2 is not from 0 to 1"},
    };
    for (const Case& c : cases) {
        const std::string text = Replace(GOOD, c.from, c.to);
        const std::string error = ErrorOf(text);
        // The prefix is tested apart from the message because some cases give only the tail of the
        // text. The label is cut to 80 characters since the case with 20000 moves is about 120000
        // characters long.
        EXPECT_THAT(error, ::testing::StartsWith("Levels/3/7: member \"")) << c.to.substr(0, 80);
        EXPECT_THAT(error, HasSubstr(c.message)) << c.to.substr(0, 80);
    }
}

TEST(LevelCheck, TheLargestBoardIsAllowedAndSolutionsMayUseTheWholeGrid)
{
    // The grid reaches one cell past the largest platform coordinate, so 198 gives cells 0 to 199,
    // the 200 by 200 size used below.
    const std::string big = Replace(GOOD, R"("platforms": [)", R"("platforms": [{"x": 198, "z": 198, "goal": false}, )");
    EXPECT_EQ(ErrorOf(big), "no error");
    EXPECT_TRUE(SolutionProblems("0,0,N 199,199,S", 200, 200).empty());
    EXPECT_EQ(SolutionProblems("200,0,N", 200, 200).size(), 1u);
    EXPECT_TRUE(SolutionProblems(Moves(MAX_SOLUTION_MOVES), 3, 3).empty());
}
