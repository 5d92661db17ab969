/*
 * Turns the argument strings of each command into the values its function takes. A Parse function
 * describes its options with Flag, Text and Number and its operands with One or Each, and Read
 * runs the engine's parser over that table. Handlers report by returned text, where empty means
 * success, and Read throws the parser's error as BadInput. What must be present is checked by the
 * Parse functions after reading. ParseCode brings its own wording and operand handler.
 */
#include "tools/Commands.h"
#include "tools/LevelFiles.h"
#include "engine/CommandLineTable.h"
#include "solver/Names.h"

#include <limits>

namespace Tools {
using namespace ::Solver;
}

namespace Tools {

namespace {

template <class Arguments>
using Option = Engine::CommandOption<Arguments>;

// A lone "-" is an operand by this test, and so is an empty argument, while "-5" is taken for an
// option.
bool IsOption(const std::string& argument) { return argument.size() > 1 && argument[0] == '-'; }

// The level tool's wording: every message names the command, and an option's value is the next argument,
// whatever it looks like.
Engine::CommandLineRules ToolRules()
{
    Engine::CommandLineRules rules;
    rules.looksLikeOption = IsOption;
    rules.missingValue = [](const std::string& option, const char*) { return "option " + option + " needs a value"; };
    // Uses the same test as the parser, so "-x" is called an unknown option and "x" an unexpected
    // argument.
    rules.unknown = [](const std::string& argument) {
        return (IsOption(argument) ? "unknown option: " : "unexpected argument: ") + argument;
    };
    return rules;
}

// Reads one command's arguments by its table; a fault is BadInput naming the command.
template <class Arguments>
Engine::CommandLineOutcome Read(const std::string& command, std::vector<Option<Arguments>> options,
                                std::function<std::string(Arguments&, const std::string&)> operand,
                                const std::vector<std::string>& arguments, Arguments& result,
                                Engine::CommandLineRules rules = ToolRules())
{
    // The outcome goes back to the caller because the result alone cannot tell an option left out
    // from one given its default value. ParseSimulate and ParseGenerate ask it for their required
    // options.
    Engine::CommandLineTable<Arguments> table{std::move(options), std::move(operand), std::move(rules)};
    Engine::CommandLineOutcome outcome = Engine::ParseCommandLine(table, arguments, result);
    // Handlers and rules leave the command out of their texts, and it is put in front here once:
    // "meadowstep-levels solve: option --max-moves needs a value".
    if (!outcome.error.empty()) throw BadInput("meadowstep-levels " + command + ": " + outcome.error);
    return outcome;
}

// For what the option table cannot express: an operand or option that must be there. It never
// returns, so callers go on as if the value were present.
[[noreturn]] void Missing(const std::string& command, const std::string& what)
{
    throw BadInput("meadowstep-levels " + command + ": " + what + " (see --help)");
}

template <class Arguments>
Option<Arguments> Flag(const char* name, bool Arguments::*field)
{
    // A flag has no value, so the place where Text puts the value's name stays null.
    return {name, nullptr, nullptr, nullptr, Engine::SetsFlag(field)};
}

// Field is a parameter of its own so that the same helper fills a plain string, as for --out, and
// an optional one, as for --creatures.
template <class Arguments, class Field>
Option<Arguments> Text(const char* name, const char* valueName, Field Arguments::*field)
{
    return {name, nullptr, valueName, nullptr, Engine::KeepsValue(field)};
}

// Both limits are allowed values. A number that is refused leaves the field as it was, and an
// upper limit equal to the largest int counts as no limit in the message.
template <class Arguments, class Field>
Option<Arguments> Number(const char* name, Field Arguments::*field, int smallest,
                         int largest = std::numeric_limits<int>::max())
{
    // The handler runs after Number has returned, so it captures by copy. Of name only the pointer
    // is copied, so the text must live on, as the string literals passed here do.
    return {name, nullptr, "N", nullptr, [=](Arguments& a, const std::string& text) {
                const auto value = Engine::ParseWholeNumber(text, smallest, largest);
                // With smallest 1 and no upper limit, "0" gives: option --threads needs a whole
                // number from 1: "0". A smaller upper limit adds " to " and that limit.
                if (!value)
                    return "option " + std::string(name) + " needs a whole number from " + std::to_string(smallest) +
                           (largest < std::numeric_limits<int>::max() ? " to " + std::to_string(largest) : "") +
                           ": \"" + text + "\"";
                a.*field = *value;
                // Written as a std::string because the lambda's return type is deduced and both
                // returns must have the same type.
                return std::string();
            }};
}

// The one operand a command takes (a level file, a date); a second is refused.
template <class Arguments>
std::function<std::string(Arguments&, const std::string&)> One(std::string Arguments::*field, bool& given)
{
    // given is the caller's variable, held by reference, so it must outlive the parsing. A
    // separate flag is used instead of testing the field for empty, so an empty operand also
    // counts as the one allowed.
    return [field, &given](Arguments& a, const std::string& value) {
        if (given) return "unexpected argument: " + value;
        a.*field = value;
        given = true;
        return std::string();
    };
}

// Accepts any number of operands and keeps them in the order given, repeats included. It cannot
// notice that there were none, so the callers test the list afterwards.
template <class Arguments>
std::function<std::string(Arguments&, const std::string&)> Each(std::vector<std::string> Arguments::*field)
{
    return [field](Arguments& a, const std::string& value) {
        (a.*field).push_back(value);
        return std::string();
    };
}

} // namespace

SimulateArguments ParseSimulate(const std::vector<std::string>& arguments)
{
    using A = SimulateArguments;
    A result;
    bool haveLevel = false;
    const auto given = Read<A>("simulate",
                               {Text("--moves", "MOVES", &A::moves), Text("--creatures", "FILE", &A::creatures),
                                {"--initial-facing", nullptr, "N|E|S|W", nullptr,
                                 [](A& a, const std::string& name) {
                                     // A negative index means the name is no direction. The field
                                     // is set only after that test, so it stays empty unless a
                                     // valid direction was given.
                                     const int d = DirectionIndexForName(name);
                                     if (d < 0) return "option --initial-facing needs N, E, S or W: \"" + name + "\"";
                                     a.initialFacing = d;
                                     return std::string();
                                 }},
                                Number("--moves-left", &A::movesLeft, 0)},
                               One(&A::level, haveLevel), arguments, result);
    if (!haveLevel) Missing("simulate", "no level file given");
    // Asks whether the option was given, not whether moves is empty, so --moves "" is not reported
    // as missing.
    if (!given.Given("--moves")) Missing("simulate", "option --moves is required");
    return result;
}

SolveArguments ParseSolve(const std::vector<std::string>& arguments)
{
    using A = SolveArguments;
    A result;
    bool haveLevel = false;
    // The outcome is dropped because no option is required here: those left out keep the defaults
    // of SolveArguments. A limit of 0 moves is accepted, but memory starts at 1.
    Read<A>("solve",
            {Text("--creatures", "FILE", &A::creatures), Number("--max-moves", &A::maxMoves, 0),
             Number("--max-memory", &A::maxMemoryMb, 1)},
            One(&A::level, haveLevel), arguments, result);
    if (!haveLevel) Missing("solve", "no level file given");
    return result;
}

VerifyArguments ParseVerify(const std::vector<std::string>& arguments)
{
    using A = VerifyArguments;
    A result;
    // With --require-optimal left out the flag stays false, and the memory limit keeps its
    // default.
    Read<A>("verify", {Flag("--require-optimal", &A::requireOptimal), Number("--max-memory", &A::maxMemoryMb, 1)},
            Each(&A::paths), arguments, result);
    if (result.paths.empty()) Missing("verify", "no level file or folder given");
    return result;
}

std::vector<std::string> ParseValidate(const std::vector<std::string>& arguments)
{
    // The handlers write through member pointers, so even a single list needs a struct around it.
    // It stays local because only the paths leave the function.
    struct A {
        std::vector<std::string> paths;
    } result;
    // The option table is empty, so an argument that IsOption accepts is refused as unknown.
    Read<A>("validate", {}, Each(&A::paths), arguments, result);
    if (result.paths.empty()) Missing("validate", "no level file or folder given");
    return result.paths;
}

StatsArguments ParseStats(const std::vector<std::string>& arguments)
{
    using A = StatsArguments;
    A result;
    // Here --max-moves starts at 1, unlike in ParseSolve, where 0 is allowed.
    Read<A>("stats",
            {Flag("--table", &A::table), Number("--max-moves", &A::maxMoves, 1),
             Number("--max-memory", &A::maxMemoryMb, 1)},
            Each(&A::paths), arguments, result);
    if (result.paths.empty()) Missing("stats", "no level file or folder given");
    return result;
}

DailyArguments ParseDaily(const std::vector<std::string>& arguments)
{
    using A = DailyArguments;
    A result;
    bool haveDate = false;
    // The date is kept as plain text; Daily checks its form, so a malformed one passes here.
    Read<A>("daily", {Number("--threads", &A::threads, 1)}, One(&A::date, haveDate), arguments, result);
    if (!haveDate) Missing("daily", "no date given");
    return result;
}

GenerateArguments ParseGenerate(const std::vector<std::string>& arguments)
{
    using A = GenerateArguments;
    A result;
    // 0 threads stands for one per processor but cannot be typed, since the range starts at 1.
    // Leaving the option out is the way to get it.
    const auto given = Read<A>("generate",
                               {Text("--out", "LEVELS", &A::out), Number("--threads", &A::threads, 1, MAX_THREADS),
                                Flag("--why", &A::why)},
                               Each(&A::recipes), arguments, result);
    if (result.recipes.empty()) Missing("generate", "no recipe file given");
    if (!given.Given("--out")) Missing("generate", "option --out is required");
    return result;
}

// encode FILE, decode CODE --out FILE: a code never starts with '-', so everything that does is an option, "-"
// included.
CodeArguments ParseCode(const std::vector<std::string>& arguments, bool decoding)
{
    using A = CodeArguments;
    const std::string command = decoding ? "decode" : "encode";
    Engine::CommandLineRules rules;
    rules.looksLikeOption = [](const std::string& a) { return !a.empty() && a[0] == '-'; };
    rules.missingValue = [](const std::string& option, const char*) { return option + " needs a file"; };
    rules.unknown = [](const std::string& argument) { return "unknown option " + argument; };
    std::vector<Option<A>> options;
    // encode has an empty table, so --out is an unknown option there.
    if (decoding) options.push_back(Text("--out", "FILE", &A::out));
    A result;
    const auto operand = [decoding](A& a, const std::string& value) {
        // The input itself shows whether an operand was taken. An empty operand therefore does not
        // count, and when nothing else follows it ends in the "give a code" or "give a level file"
        // message below.
        if (!a.input.empty()) return std::string("one ") + (decoding ? "code" : "level file") + " at a time";
        a.input = value;
        return std::string();
    };
    // Arguments has to be named, since the compiler cannot deduce it from a lambda; once it is
    // named, the lambda converts to the std::function that Read takes.
    Read<A>(command, std::move(options), operand, arguments, result, std::move(rules));
    if (result.input.empty())
        throw BadInput(decoding ? "meadowstep-levels decode: give a code (and --out FILE)"
                                : "meadowstep-levels encode: give a level file");
    // Only decode writes a file, so only it needs a name for one. For encode out is still empty
    // here.
    if (decoding && result.out.empty()) throw BadInput("meadowstep-levels decode: --out FILE is needed");
    return result;
}

} // namespace Tools
