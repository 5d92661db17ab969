#include "tools/Commands.h"
#include "tools/LevelFiles.h"
#include "solver/Names.h"

#include <charconv>
#include <limits>

namespace Tools {
using namespace ::Solver;
}

namespace Tools {

namespace {

// Walks a command's arguments; options take their value from the next argument.
class Reader {
public:
    Reader(const std::string& command, const std::vector<std::string>& arguments)
        : command_(command), arguments_(arguments)
    {
    }

    bool Done() const { return index_ >= arguments_.size(); }
    const std::string& Next() { return arguments_[index_++]; }
    const std::string& Value(const std::string& option)
    {
        if (Done()) throw BadInput("meadowstep-levels " + command_ + ": option " + option + " needs a value");
        return Next();
    }
    int Number(const std::string& option, int smallest, int largest = std::numeric_limits<int>::max())
    {
        const std::string& text = Value(option);
        int value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < smallest ||
            value > largest)
            throw BadInput("meadowstep-levels " + command_ + ": option " + option + " needs a whole number from " +
                           std::to_string(smallest) +
                           (largest < std::numeric_limits<int>::max() ? " to " + std::to_string(largest) : "") +
                           ": \"" + text + "\"");
        return value;
    }
    [[noreturn]] void Unknown(const std::string& argument) const
    {
        if (argument.rfind("--", 0) == 0 || (argument.size() > 1 && argument[0] == '-'))
            throw BadInput("meadowstep-levels " + command_ + ": unknown option: " + argument);
        throw BadInput("meadowstep-levels " + command_ + ": unexpected argument: " + argument);
    }
    [[noreturn]] void Missing(const std::string& what) const
    {
        throw BadInput("meadowstep-levels " + command_ + ": " + what + " (see --help)");
    }

private:
    std::string command_;
    const std::vector<std::string>& arguments_;
    std::size_t index_ = 0;
};

bool IsOption(const std::string& argument) { return argument.size() > 1 && argument[0] == '-'; }

} // namespace

SimulateArguments ParseSimulate(const std::vector<std::string>& arguments)
{
    Reader r("simulate", arguments);
    SimulateArguments result;
    bool haveLevel = false, haveMoves = false;
    while (!r.Done()) {
        const std::string& a = r.Next();
        if (a == "--moves") {
            result.moves = r.Value(a);
            haveMoves = true;
        } else if (a == "--creatures") {
            result.creatures = r.Value(a);
        } else if (a == "--initial-facing") {
            const std::string& name = r.Value(a);
            const int d = DirectionIndexForName(name);
            if (d < 0) throw BadInput("meadowstep-levels simulate: option --initial-facing needs N, E, S or W: \"" + name + "\"");
            result.initialFacing = d;
        } else if (a == "--moves-left") {
            result.movesLeft = r.Number(a, 0);
        } else if (!IsOption(a) && !haveLevel) {
            result.level = a;
            haveLevel = true;
        } else {
            r.Unknown(a);
        }
    }
    if (!haveLevel) r.Missing("no level file given");
    if (!haveMoves) r.Missing("option --moves is required");
    return result;
}

SolveArguments ParseSolve(const std::vector<std::string>& arguments)
{
    Reader r("solve", arguments);
    SolveArguments result;
    bool haveLevel = false;
    while (!r.Done()) {
        const std::string& a = r.Next();
        if (a == "--creatures") {
            result.creatures = r.Value(a);
        } else if (a == "--max-moves") {
            result.maxMoves = r.Number(a, 0);
        } else if (a == "--max-memory") {
            result.maxMemoryMb = r.Number(a, 1);
        } else if (!IsOption(a) && !haveLevel) {
            result.level = a;
            haveLevel = true;
        } else {
            r.Unknown(a);
        }
    }
    if (!haveLevel) r.Missing("no level file given");
    return result;
}

VerifyArguments ParseVerify(const std::vector<std::string>& arguments)
{
    Reader r("verify", arguments);
    VerifyArguments result;
    while (!r.Done()) {
        const std::string& a = r.Next();
        if (a == "--require-optimal") result.requireOptimal = true;
        else if (a == "--max-memory") result.maxMemoryMb = r.Number(a, 1);
        else if (!IsOption(a)) result.paths.push_back(a);
        else r.Unknown(a);
    }
    if (result.paths.empty()) r.Missing("no level file or folder given");
    return result;
}

std::vector<std::string> ParseValidate(const std::vector<std::string>& arguments)
{
    Reader r("validate", arguments);
    std::vector<std::string> paths;
    while (!r.Done()) {
        const std::string& a = r.Next();
        if (!IsOption(a)) paths.push_back(a);
        else r.Unknown(a);
    }
    if (paths.empty()) r.Missing("no level file or folder given");
    return paths;
}

StatsArguments ParseStats(const std::vector<std::string>& arguments)
{
    Reader r("stats", arguments);
    StatsArguments result;
    while (!r.Done()) {
        const std::string& a = r.Next();
        if (a == "--table") result.table = true;
        else if (a == "--max-moves") result.maxMoves = r.Number(a, 1);
        else if (a == "--max-memory") result.maxMemoryMb = r.Number(a, 1);
        else if (!IsOption(a)) result.paths.push_back(a);
        else r.Unknown(a);
    }
    if (result.paths.empty()) r.Missing("no level file or folder given");
    return result;
}

DailyArguments ParseDaily(const std::vector<std::string>& arguments)
{
    Reader r("daily", arguments);
    DailyArguments result;
    bool haveDate = false;
    while (!r.Done()) {
        const std::string& a = r.Next();
        if (a == "--threads") {
            result.threads = r.Number(a, 1);
        } else if (!IsOption(a) && !haveDate) {
            result.date = a;
            haveDate = true;
        } else {
            r.Unknown(a);
        }
    }
    if (!haveDate) r.Missing("no date given");
    return result;
}

GenerateArguments ParseGenerate(const std::vector<std::string>& arguments)
{
    Reader r("generate", arguments);
    GenerateArguments result;
    bool haveOut = false;
    while (!r.Done()) {
        const std::string& a = r.Next();
        if (a == "--out") {
            result.out = r.Value(a);
            haveOut = true;
        } else if (a == "--threads") {
            result.threads = r.Number(a, 1, MAX_THREADS);
        } else if (a == "--why") {
            result.why = true;
        } else if (!IsOption(a)) {
            result.recipes.push_back(a);
        } else {
            r.Unknown(a);
        }
    }
    if (result.recipes.empty()) r.Missing("no recipe file given");
    if (!haveOut) r.Missing("option --out is required");
    return result;
}

} // namespace Tools
