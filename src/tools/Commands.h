/*
 * Sets out what passes between command-line reading and the commands. A Parse function makes an
 * argument struct, or for validate a list of paths, and the command of the same name takes it,
 * writes to the streams it is handed and returns an int status. Default values apply when an
 * option is left out, and optional fields keep "not given" apart from a given value.
 */
#pragma once
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace Tools {

// The parsed command lines; a bad one is BadInput naming the argument.
struct SimulateArguments {
    std::string level;
    std::string moves;
    std::optional<std::string> creatures;
    std::optional<int> initialFacing; // direction index N, W, E, S
    // Empty is not the same as 0, which ParseSimulate accepts as a counter value.
    std::optional<int> movesLeft;
};

struct SolveArguments {
    std::string level;
    std::optional<std::string> creatures;
    // The default when --max-moves is left out; ParseSolve accepts 0 and up.
    int maxMoves = 100;
    int maxMemoryMb = 4096; // the search's states stay under this
};

struct VerifyArguments {
    bool requireOptimal = false;
    // ParseVerify refuses an empty list, so a parsed one holds at least one path.
    std::vector<std::string> paths;
    int maxMemoryMb = 4096;
};

SimulateArguments ParseSimulate(const std::vector<std::string>& arguments);
SolveArguments ParseSolve(const std::vector<std::string>& arguments);
VerifyArguments ParseVerify(const std::vector<std::string>& arguments);
struct StatsArguments {
    bool table = false;
    int maxMoves = 100;
    std::vector<std::string> paths;
};

struct GenerateArguments {
    std::vector<std::string> recipes;
    // The root folder: Generate puts each pack in a subfolder named by its number.
    std::string out;
    int threads = 0; // 0: one per processor
    bool why = false; // say why candidates were turned away
};

struct DailyArguments {
    // Still unchecked text; Daily parses it and refuses a malformed date.
    std::string date;
    int threads = 4;
};

DailyArguments ParseDaily(const std::vector<std::string>& arguments);
int Daily(const DailyArguments& arguments, std::ostream& out, std::ostream& err);
// encode FILE, decode CODE --out FILE
struct CodeArguments {
    // A level file for Encode, the code itself for Decode.
    std::string input;
    // The level file Decode writes; it stays empty for Encode, which prints to its stream.
    std::string out;
};
CodeArguments ParseCode(const std::vector<std::string>& arguments, bool decoding);
int Encode(const CodeArguments& arguments, std::ostream& out, std::ostream& err);
int Decode(const CodeArguments& arguments, std::ostream& out, std::ostream& err);

StatsArguments ParseStats(const std::vector<std::string>& arguments);
GenerateArguments ParseGenerate(const std::vector<std::string>& arguments);
std::vector<std::string> ParseValidate(const std::vector<std::string>& arguments);

int Validate(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err);
int Simulate(const SimulateArguments& arguments, std::ostream& out);
int Solve(const SolveArguments& arguments, std::ostream& out, std::ostream& err);
int Verify(const VerifyArguments& arguments, std::ostream& out, std::ostream& err);
int Stats(const StatsArguments& arguments, std::ostream& out, std::ostream& err);
int Generate(const GenerateArguments& arguments, std::ostream& out, std::ostream& err);

} // namespace Tools
