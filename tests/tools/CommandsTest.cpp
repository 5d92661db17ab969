// The four commands through RunLevelTool: exact output lines, exit codes, and one-line errors for bad input.
#include "ToolTestSupport.h"

#include "tools/LevelTool.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

using ::testing::HasSubstr;
using ::testing::MatchesRegex;

namespace {

// The trailing slash lets tests append a file or folder name directly. The folder itself comes
// from a macro that the build has to define as a string literal.
const std::string FIXTURES = std::string(MEADOWSTEP_TEST_FIXTURES) + "/tools/";

struct ToolRun {
    int code;
    std::string out;
    std::string err;
};

// Runs the tool in this process on string streams, so a test can compare the output text exactly.
// The arguments begin with the command; there is no program name in front.
ToolRun Tool(const std::vector<std::string>& arguments)
{
    ToolTest::Configuration(); // points the resources at the data folder
    std::ostringstream out, err;
    const int code = Tools::RunLevelTool(arguments, out, err);
    return {code, out.str(), err.str()};
}

// getline drops the line ends, so a final newline adds no extra element and empty text gives an
// empty list. A blank line in the middle still counts as an element, which matters where tests
// count lines.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

} // namespace

// The moves share one board and build on each other: 3,3,S can only hatch the egg at 3,2 because
// the beetle's move 1,2,E pushed it there from 2,2.
TEST(Simulate, PrintsEveryMoveWithItsSequencesAndStopsAtTheFirstEnd)
{
    // The snail runs into the caterpillar, which retreats; the beetle pushes an egg; the egg cannot be swiped; the
    // grasshopper hatches the egg, bounces on over the caterpillar and falls. The last move is never played.
    const ToolRun r = Tool({"simulate", FIXTURES + "showcase.json", "--moves", "1,1,E 1,2,E 3,2,N 3,3,S 1,1,N",
                        "--initial-facing", "N", "--moves-left", "5"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Adjacent literals join, so a comma between them, not a line break, starts the next element:
    // four moves and the final line, five in all. The counter goes 5, 4, 3, stays at 3 for the
    // refused swipe and ends at 2. In the final line the grasshopper is gone, the egg at 3,2 has
    // become a snail that faces N as --initial-facing says, and goal 5,1 is still open.
    const std::vector<std::string> expected = {
        R"({"move":"1,1,E","accepted":true,"counts":true,"movesLeft":4,"phase":"ONGOING","sequences":[)"
        R"({"kind":"CharacterSequence","type":"SNAIL","origin":[1,1],"destination":[1,1],"legs":["ROTATION","STOP"]},)"
        R"({"kind":"CharacterSequence","type":"CATERPILLAR","origin":[2,1],"destination":[3,1],"legs":["NOOP","ROTATION","WALK"]}]})",
        R"({"move":"1,2,E","accepted":true,"counts":true,"movesLeft":3,"phase":"ONGOING","sequences":[)"
        R"({"kind":"CharacterSequence","type":"BEETLE","origin":[1,2],"destination":[2,2],"legs":["ROTATION","WALK"]},)"
        R"({"kind":"EggPushSequence","type":"SNAIL","origin":[2,2],"destination":[3,2],"legs":["NOOP","PUSHED"]}]})",
        R"({"move":"3,2,N","accepted":false,"movesLeft":3,"phase":"ONGOING"})",
        R"({"move":"3,3,S","accepted":true,"counts":true,"movesLeft":2,"phase":"DEATH","sequences":[)"
        R"({"kind":"CharacterSequence","type":"GRASSHOPPER","origin":[3,3],"destination":[3,0],)"
        R"("legs":["ROTATION","JUMP_TO_BOUNCE","BOUNCE_TO_BOUNCE","BOUNCE_TO_FALL"]},)"
        R"({"kind":"HatchSequence","type":"SNAIL","origin":[3,2],"destination":[3,2],"legs":["NOOP","HATCH"]}]})",
        R"({"final":true,"phase":"DEATH","movesLeft":2,"characters":[{"x":1,"z":1,"type":"SNAIL","facing":"E"},)"
        R"({"x":2,"z":2,"type":"BEETLE","facing":"E"},{"x":3,"z":1,"type":"CATERPILLAR","facing":"E"},)"
        R"({"x":3,"z":2,"type":"SNAIL","facing":"N"}],"eggs":[],"goals":[[5,1]]})"};
    EXPECT_EQ(Lines(r.out), expected);
}

TEST(Simulate, CounterDefaultsToTheStoredSolutionAndRunsOut)
{
    // Level 1 of the good pack: a snail two cells from its goal, stored solution of two moves.
    const std::string level = FIXTURES + "good/Levels/1/1.json";
    // Without --moves-left the counter starts at 2, the length of the stored solution. Stepping
    // north and back south uses it up, so the third swipe is never played, though it leads towards
    // the goal.
    ToolRun r = Tool({"simulate", level, "--moves", "1,1,N 1,2,S 1,1,E", "--initial-facing", "E"});
    ASSERT_EQ(r.code, 0) << r.err;
    auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_THAT(lines[0], HasSubstr(R"("movesLeft":1,"phase":"ONGOING")"));
    EXPECT_THAT(lines[1], HasSubstr(R"("movesLeft":0,"phase":"OUT_OF_MOVES")"));
    EXPECT_THAT(lines[2], HasSubstr(R"({"final":true,"phase":"OUT_OF_MOVES","movesLeft":0,"characters":[{"x":1,"z":1)"));

    // A blocked move costs nothing; with the counter at 0 every move is refused.
    r = Tool({"simulate", level, "--moves", "1,1,W 1,1,E", "--moves-left", "0"});
    // Both swipes are refused, yet each still gets its line, and the final line makes three. A
    // refusal does not end the run, unlike a phase other than ONGOING.
    lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 3u);
    // A counter given as 0 does not by itself make the phase OUT_OF_MOVES; in the run above that
    // phase came with the move that used up the last one.
    EXPECT_EQ(lines[0], R"({"move":"1,1,W","accepted":false,"movesLeft":0,"phase":"ONGOING"})");

    // No moves at all: only the final line, with the start of the board.
    r = Tool({"simulate", level, "--moves", ""});
    EXPECT_THAT(Lines(r.out), ::testing::ElementsAre(HasSubstr(R"("final":true,"phase":"ONGOING","movesLeft":2)")));
}

TEST(Simulate, CreaturesFileChangesTheMovement)
{
    // As a flyer of distance 2 the snail clears the hole and lands on the goal.
    const std::string level = FIXTURES + "hole.json";
    ToolRun walk = Tool({"simulate", level, "--moves", "1,1,E"});
    EXPECT_THAT(walk.out, HasSubstr(R"("phase":"DEATH")"));
    ToolRun fly = Tool({"simulate", level, "--moves", "1,1,E", "--creatures", FIXTURES + "flying-snail.json"});
    ASSERT_EQ(fly.code, 0) << fly.err;
    EXPECT_THAT(fly.out, HasSubstr(R"("phase":"LEVEL_COMPLETED")"));
    // Distance 2 shows as two FLY legs between take-off and landing; the goal leg comes only after
    // LAND.
    EXPECT_THAT(fly.out, HasSubstr(R"("TAKE_OFF","FLY","FLY","LAND","GOAL_REACHED")"));
}

TEST(Solve, PrintsAShortestSolutionReplayedThroughTheEngine)
{
    ToolRun r = Tool({"solve", FIXTURES + "showcase.json"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The raw string holds a line break, and MatchesRegex must match the whole text, so the output
    // has to be this one object followed by a newline. The numbers stay open here; the next check
    // fixes them for a smaller level.
    EXPECT_THAT(r.out, MatchesRegex(R"(\{"solvable":true,"moves":[0-9]+,"solution":"[0-9NWES, ]+","states":[0-9]+\}
)"));
    r = Tool({"solve", FIXTURES + "good/Levels/1/1.json"});
    EXPECT_EQ(r.out, "{\"solvable\":true,\"moves\":2,\"solution\":\"1,1,E 2,1,E\",\"states\":4}\n");
    // Too few moves allowed, and a board without a way.
    r = Tool({"solve", FIXTURES + "good/Levels/1/1.json", "--max-moves", "1"});
    // One move cannot cover two cells, so the same level becomes unsolvable. The search has then
    // seen three states instead of four.
    EXPECT_EQ(r.out, "{\"solvable\":false,\"states\":3}\n");
    r = Tool({"solve", FIXTURES + "hole.json"});
    // Having no solution is an answer and not an error, so the exit code stays 0.
    EXPECT_EQ(r.code, 0);
    EXPECT_THAT(r.out, HasSubstr(R"({"solvable":false,"states":)"));
}

TEST(Validate, ReportsEveryProblemOnItsOwnLine)
{
    ToolRun r = Tool({"validate", FIXTURES + "good"});
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "");
    r = Tool({"validate", FIXTURES + "broken/Levels/1/1.json"});
    // Code 1 means the levels have problems, which are reported on stdout; code 2 is kept for bad
    // input, as the BadInput cases below check.
    EXPECT_EQ(r.code, 1);
    const auto lines = Lines(r.out);
    EXPECT_GE(lines.size(), 5u);
    for (const auto& line : lines) EXPECT_THAT(line, ::testing::StartsWith(FIXTURES + "broken/Levels/1/1.json: "));
}

TEST(Verify, ReplaysStoredSolutionsAndComparesWithTheShortest)
{
    ToolRun r = Tool({"verify", "--require-optimal", FIXTURES + "good"});
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], FIXTURES + "good/Levels/1/1.json: optimal (2 moves, 4 states)");
    EXPECT_EQ(lines[3], "verified 3 levels: 3 optimal, 0 longer than the shortest, 0 unsolved, 0 invalid");

    // A longer stored solution is fine unless optimality is required.
    r = Tool({"verify", FIXTURES + "longer"});
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_THAT(r.out, HasSubstr("1.json: 2 moves longer than the shortest (4 against 2: 1,1,E 2,1,E)"));
    // Only the option differs from the run before, so it alone turns the 2 extra moves, 4 against
    // 2, into a failure.
    r = Tool({"verify", "--require-optimal", FIXTURES + "longer"});
    EXPECT_EQ(r.code, 1);

    // Invalid levels and stored solutions that fail or end the level early.
    r = Tool({"verify", FIXTURES + "broken"});
    // Invalid or unsolved levels fail the run even without --require-optimal.
    EXPECT_EQ(r.code, 1);
    EXPECT_THAT(r.out, HasSubstr("broken/Levels/1/1.json: invalid"));
    EXPECT_THAT(r.out, HasSubstr("broken/Levels/1/2.json: unsolved: the stored solution fails: move 1 (1,1,W) ends the level with DEATH"));
    EXPECT_THAT(r.out, HasSubstr("broken/Levels/1/3.json: unsolved: the stored solution fails: move 1 (1,1,N) ends the level with OUT_OF_MOVES"));
    EXPECT_THAT(r.out, HasSubstr("broken/Levels/1/4.json: unsolved: no stored solution"));
    EXPECT_THAT(r.out, HasSubstr("verified 4 levels: 0 optimal, 0 longer than the shortest, 3 unsolved, 1 invalid"));
}

// Bad input: one line on stderr naming the file or argument, exit code 2, nothing on stdout.
struct BadInputCase {
    // An argument that starts with @ stands for a path below the fixtures; the test puts the
    // folder in its place.
    std::vector<std::string> arguments;
    std::string message;
};

class BadInput : public ::testing::TestWithParam<BadInputCase> {};

TEST_P(BadInput, IsOneLineOnStandardErrorWithExitCode2)
{
    std::vector<std::string> arguments;
    // A copy, because GetParam returns a const reference to the case and the prefix must be
    // replaced.
    for (auto a : GetParam().arguments) {
        // rfind with position 0 can match only at the very start, so this is a prefix test:
        // "@good" becomes the fixture folder followed by "good", and an @ further in is left
        // alone.
        if (a.rfind("@", 0) == 0) a = FIXTURES + a.substr(1);
        arguments.push_back(a);
    }
    const ToolRun r = Tool(arguments);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    ASSERT_EQ(Lines(r.err).size(), 1u) << r.err;
    EXPECT_THAT(r.err, HasSubstr(GetParam().message));
}

// Each entry becomes a test of its own. Arguments without @ reach the tool as typed, like
// extra.json. Messages are matched as parts of the line, so a short one such as "--max-moves"
// leaves the wording open.
INSTANTIATE_TEST_SUITE_P(
    Tool, BadInput,
    ::testing::Values(
        BadInputCase{{}, "no command given"}, BadInputCase{{"frobnicate"}, "unknown command: frobnicate"},
        BadInputCase{{"simulate", "@showcase.json"}, "option --moves is required"},
        BadInputCase{{"simulate", "--moves", "1,1,E"}, "no level file given"},
        BadInputCase{{"simulate", "@missing.json", "--moves", "1,1,E"}, "missing.json: no such level file"},
        BadInputCase{{"simulate", "@not-json.json", "--moves", "1,1,E"}, "not-json.json: not valid JSON"},
        BadInputCase{{"simulate", "@array.json", "--moves", "1,1,E"}, "array.json: not a level file"},
        BadInputCase{{"simulate", "@broken/Levels/1/1.json", "--moves", "1,1,E"}, "not a playable level"},
        BadInputCase{{"simulate", "@showcase.json", "--moves", "1,1,E  2,1,N"}, "option --moves: Invalid solution move"},
        BadInputCase{{"simulate", "@showcase.json", "--moves", "1,1,n"}, "Couldn't find Direction with name: n"},
        BadInputCase{{"simulate", "@showcase.json", "--moves", "1,1,E", "--initial-facing", "X"}, "--initial-facing"},
        BadInputCase{{"simulate", "@showcase.json", "--moves", "1,1,E", "--moves-left", "-1"}, "--moves-left"},
        BadInputCase{{"simulate", "@showcase.json", "--moves", "1,1,E", "--moves-left"}, "--moves-left needs a value"},
        BadInputCase{{"simulate", "@showcase.json", "--moves", "1,1,E", "--fast"}, "unknown option: --fast"},
        BadInputCase{{"simulate", "@showcase.json", "--moves", "1,1,E", "--creatures", "@missing.json"},
                     "missing.json: no such creatures file"},
        BadInputCase{{"simulate", "@showcase.json", "--moves", "1,1,E", "--creatures", "@bad-creatures.json"},
                     "bad-creatures.json"},
        BadInputCase{{"solve", "@showcase.json", "--max-moves", "many"}, "--max-moves"},
        BadInputCase{{"solve", "@showcase.json", "extra.json"}, "unexpected argument: extra.json"},
        BadInputCase{{"solve", "@on-goal.json"}, "starts on a goal"},
        BadInputCase{{"validate"}, "no level file or folder given"},
        BadInputCase{{"validate", "@nowhere"}, "nowhere: no such file or folder"},
        BadInputCase{{"verify", "--quick", "@good"}, "unknown option: --quick"},
        BadInputCase{{"stats", "--max-moves", "0", "@good"}, "stats: option --max-moves needs a whole number from 1: \"0\""},
        // The codes' own wording, and a code's place is taken by nothing that starts with a dash.
        BadInputCase{{"decode", "MS1-x", "--out"}, "meadowstep-levels decode: --out needs a file"},
        BadInputCase{{"decode", "-x", "--out", "f"}, "meadowstep-levels decode: unknown option -x"},
        BadInputCase{{"encode", "a.json", "b.json"}, "meadowstep-levels encode: one level file at a time"}));
