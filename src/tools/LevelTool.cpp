/*
 * Dispatches a command line to one of the tool's commands and turns the result, or an exception,
 * into an exit code. The first argument picks a row of a table, and that row's function parses the
 * remaining arguments and runs the command with the caller's streams. Requests for help are
 * answered before the table is searched. Parsing and running both happen inside one try block, so
 * commands can throw on bad input and leave the message and the exit code to the handlers here.
 */
#include "tools/LevelTool.h"

#include "engine/Error.h"
#include "tools/Commands.h"
#include "tools/LevelFiles.h"

#include <exception>
#include <ostream>

namespace Tools {

namespace {

// The help text, printed exactly as it stands, line breaks included. As a raw string it needs no
// escapes for its quotes, but it would end at the first closing parenthesis directly followed by a
// double quote, so the text must not contain that pair. Nothing ties the option names and defaults
// listed here to the parsers; a change there has to be repeated here by hand.
constexpr const char* USAGE = R"(Usage: meadowstep-levels COMMAND ...

  validate PATH...                 check level files (folders are searched recursively)
  simulate LEVEL.json --moves "X,Z,D X,Z,D ..." [--creatures FILE] [--initial-facing N|E|S|W] [--moves-left N]
                                   play moves through the move engine, one JSON line per move and a final line
  solve LEVEL.json [--creatures FILE] [--max-moves N] [--max-memory MB]
                                   find a shortest solution (breadth-first over board states, holding at most
                                   MB megabytes of them, 4096 unless given)
  verify [--require-optimal] [--max-memory MB] PATH...
                                   validate, replay each stored solution and compare it with a shortest one
  stats [--table] [--max-moves N] [--max-memory MB] PATH...
                                   one JSON line of difficulty measures per level, then one summary line per pack
                                   (median, smallest and largest of each measure); --table prints the summaries
                                   as a table instead; a walk stopped at its limits says "solvable": null
  generate RECIPE.json... --out LEVELS [--threads N (1 to 256)] [--why]
                                   make levels from each recipe (LEVELS/<pack>/<level>.json), solved, measured
                                   and in rising decisions; the same recipe always makes the same levels; --why
                                   counts the reasons candidates were turned away

  daily YYYY-MM-DD [--threads N]  print the daily puzzle of that date: the level the game makes for every player
                                   that day, from recipes/daily.json and the date's seed

  encode LEVEL.json                the level's code, as the game's Share button makes it
  decode CODE --out LEVEL.json     the level of a code, written with a shortest solution found by the solver

validate also rejects a level whose board repeats another's, moved, mirrored or turned.

Difficulty measures, walked breadth-first over board states within the shortest solution's length:
  moves               length of a shortest solution (the level's move allowance)
  shortestSolutions   distinct swipe sequences of that length that solve the level
  states              distinct board states reachable within that many moves
  deadEndShare        share of the first moves after which the level can no longer be solved in time
  difficulty          moves + 2 log10(states) + 5 deadEndShare - log2(shortestSolutions):
                      longer, wider and more treacherous levels rate higher, levels that many orders solve lower
  decisions           the difficulty by decisions rather than length: -log2 of the chance that a player who picks
                      at random among the sensible moves of each position (those that change something and let
                      nobody fall) plays a shortest solution. A position with one right move among four costs 2,
                      a forced move nothing, a position where every sensible move still solves in time nothing
  forks, traps        along one shortest solution: positions with more than one move that still solves in time,
                      and sensible moves after which it no longer can
Over every shortest solution (all of them, or 64 drawn evenly when there are more; solutionsChecked says how many):
  topShare            the largest share of a solution's swipes made by one creature (an egg and its hatchling
                      are one creature)
  longestStepRun      the most single-tile moves one creature makes in a row
  features            what every shortest solution shows, with the fewest times: HATCH (an egg hatches), PUSH
                      (a beetle moves a row), BOUNCE (a jumper or flyer bounces off a creature), RETREAT (a
                      caterpillar backs away), CRAWL (a cockroach goes over a wall)
  decoration          creatures and eggs that nothing needs: without one, every checked solution still works and
                      none is shorter

A recipe is a JSON object: "pack", "seed", "firstLevel" (the first level number it writes; files outside its numbers are kept)
and "stages", each making "levels" levels from at most "attempts" candidates of "width" x "height" tiles with
"holes" missing (the board stays in one piece) and at most "maxAcross" tiles across the screen (x - z;
9 unless given), "walls" (of them "rimWalls" on the board's rim), "goals",
"characters" and "eggs" (objects of kind names and counts), kept when "moves", "states",
"maxShortestSolutions", "minDeadEndShare" and "difficulty" fit, the solution moves every kind in
"solutionMoves" and "decisions" fits. Every shortest solution must show "features" (a list, each once, or an
object of features and counts, as {"CRAWL": 2}), and keep the rules: no creature makes more than "maxShare"
(0.6) of the swipes in a solution of "shareFromMoves" (6) moves or more, none takes more than "maxStepRun" (4)
single steps in a row, and no creature or egg is decoration unless "decoration" is true. "pointerCount" sets the
tutorial pointer's moves; "hintStretches" asks for that many hints one after another along the solution. Counts
and windows are a number or a pair [min, max]. Each stage's levels come in rising decisions.

Level files and recipes are read as the game reads them: regular files of at most 16 MB.

Exit codes: 0 fine, 1 a level is invalid, unsolved or not optimal (verify --require-optimal), 2 bad input
(also: no level files where some were to be checked, an output folder that cannot be written), 3 the solver's
board model and the move engine disagree.
)";

using Args = std::vector<std::string>;

// The commands: each reads its own arguments (Arguments.cpp) and runs.
struct Command {
    // Compared with the first argument as a whole and case-sensitively; there are no
    // abbreviations.
    const char* name;
    // A plain function pointer, so the lambdas in the table must stay without captures to convert
    // to it. The arguments it receives no longer include the command name, and its return value
    // becomes the exit code unchanged.
    int (*run)(const Args& arguments, std::ostream& out, std::ostream& err);
};

// Adapts commands with different argument types to one signature: each row parses into its own
// type and hands the result straight to the command. Simulate takes no error stream, so its row
// leaves that parameter unnamed. Encode and decode share one parser, and the flag tells it which
// of the two is being read. A new command needs a row here and its lines in USAGE.
const Command COMMANDS[] = {
    {"validate", [](const Args& a, std::ostream& out, std::ostream& err) { return Validate(ParseValidate(a), out, err); }},
    {"simulate", [](const Args& a, std::ostream& out, std::ostream&) { return Simulate(ParseSimulate(a), out); }},
    {"solve", [](const Args& a, std::ostream& out, std::ostream& err) { return Solve(ParseSolve(a), out, err); }},
    {"verify", [](const Args& a, std::ostream& out, std::ostream& err) { return Verify(ParseVerify(a), out, err); }},
    {"stats", [](const Args& a, std::ostream& out, std::ostream& err) { return Stats(ParseStats(a), out, err); }},
    {"daily", [](const Args& a, std::ostream& out, std::ostream& err) { return Daily(ParseDaily(a), out, err); }},
    {"generate", [](const Args& a, std::ostream& out, std::ostream& err) { return Generate(ParseGenerate(a), out, err); }},
    {"encode", [](const Args& a, std::ostream& out, std::ostream& err) { return Encode(ParseCode(a, false), out, err); }},
    {"decode", [](const Args& a, std::ostream& out, std::ostream& err) { return Decode(ParseCode(a, true), out, err); }},
};

} // namespace

// Checks run in a fixed order: no command, help among the later arguments, help as the command,
// then the table. For "solve a.json --max-moves 5" the command is "solve" and the other three
// strings go to its parser.
int RunLevelTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    try {
        // Thrown inside the try block on purpose of flow: it reaches the BadInput handler below
        // and ends as one line on err and exit code 2.
        if (arguments.empty()) throw BadInput("meadowstep-levels: no command given (see --help)");
        const std::string& command = arguments[0];
        // Stepping one past begin() is valid because the empty list has already been turned away.
        const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
        // Help wins wherever it stands after the command, before the command name is looked up and
        // before any option is parsed. So "solve a.json --help" prints the usage without opening
        // the level.
        for (const auto& a : rest)
            if (a == "--help" || a == "-h") {
                // Help that was asked for is a normal result: it goes to out, not err, and counts
                // as success.
                out << USAGE;
                return 0;
            }
        // Covers help in first place, which the loop above does not see because it walks rest. The
        // bare word "help" counts in this position alone; later on it is passed to the command as
        // an ordinary argument.
        if (command == "--help" || command == "-h" || command == "help") {
            out << USAGE;
            return 0;
        }
        // The names in the table are distinct, so the order of the rows has no effect on which
        // command runs.
        for (const Command& c : COMMANDS)
            if (command == c.name) return c.run(rest, out, err);
        throw BadInput("meadowstep-levels: unknown command: " + command + " (see --help)");
    } catch (const BadInput& e) {
        // Handlers are tried from top to bottom, so the specific ones must stay above
        // std::exception; a base class placed first would catch their errors and report them as
        // internal ones with code 3.
        err << e.what() << '\n';
        return 2;
    } catch (const Engine::DataError& e) {
        // Catches data errors that a command did not turn into BadInput itself. They count as bad
        // input too and get the same exit code.
        err << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        // A fault of the game's code, not of the input; still one line and no crash.
        err << "meadowstep-levels: internal error: " << e.what() << '\n';
        // The same code that Solve and Verify return when the board model and the move engine
        // disagree; the "internal error" text tells the two cases apart.
        return 3;
    }
}

// Converts the arguments of main for the overload above, which does the work. argv[0] is the
// program name and is skipped, so a call without arguments gives an empty list and ends in the "no
// command given" message.
int RunLevelTool(int argc, char** argv, std::ostream& out, std::ostream& err)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return RunLevelTool(arguments, out, err);
}

} // namespace Tools
