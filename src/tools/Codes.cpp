/*
 * Converts between level files and level codes. Encode prints the code of a playable level file.
 * Decode checks the level held in a code, has the solver find its solution, writes the level as
 * JSON and prints the file's path. Bad input leaves either of them as an exception, while a
 * returned 1 means Decode wrote the level without a solution.
 */
#include "tools/Commands.h"

#include "engine/Error.h"
#include "engine/FileSystem.h"
#include "engine/Json.h"
#include "game/editor/LevelCode.h"
#include "game/levels/LevelCheck.h"
#include "game/levels/LevelReader.h"
#include "tools/GameConfiguration.h"
#include "tools/LevelFiles.h"
#include "tools/LevelTool.h"

#include <filesystem>

namespace Tools {

using Game::Editor::LevelCode;

int Encode(const CodeArguments& arguments, std::ostream& out, std::ostream&)
{
    const Game::Levels::LevelBlueprint level = ReadPlayableLevel(arguments.input);
    // Both end tiles count, hence the 1: tiles from x = 2 to x = 5 are 5 - 2 + 1 = 4 wide.
    const int width = level.GetPlatformMaxX() - level.GetPlatformMinX() + 1;
    const int depth = level.GetPlatformMaxZ() - level.GetPlatformMinZ() + 1;
    // Tested before encoding, so an oversized level is refused with its file name and nothing is
    // printed.
    if (width > LevelCode::MAX_SIDE || depth > LevelCode::MAX_SIDE || level.walls.size() > 255)
        throw BadInput(arguments.input + ": too large for a code (at most " + std::to_string(LevelCode::MAX_SIDE) + " x " +
                       std::to_string(LevelCode::MAX_SIDE) + " tiles and 255 walls)");
    out << LevelCode::Encode(level) << '\n';
    return 0;
}

int Decode(const CodeArguments& arguments, std::ostream& out, std::ostream& err)
{
    std::string why;
    auto code = LevelCode::Decode(arguments.input, &why);
    if (!code) throw BadInput("meadowstep-levels decode: " + why);
    Game::Levels::LevelBlueprint level = code->blueprint;
    // Comes before the solver, which thus gets only levels that LevelProblems has passed. Only the
    // first problem is reported.
    if (const auto problems = Game::Levels::LevelProblems(level); !problems.empty())
        throw BadInput("meadowstep-levels decode: the code's level breaks a rule: " + problems.front());
    // The code holds no solution: the solver finds a shortest one for the file.
    const GameConfiguration configuration = GameConfiguration::Load();
    SolveOptions options;
    // Bounds the search by the game's own limit on solution length.
    options.maxMoves = Game::Levels::MAX_SOLUTION_MOVES;
    const SolveResult result = Solver::Solve(CompactLevel::FromBlueprint(level, configuration.Compact()), options);
    int status = 0;
    if (result.solvable) {
        level.metadata.solutionString = SolutionText(result.moves);
    } else {
        // A search that ran out is worded apart from a level that has no solution. In both cases
        // the file is still written.
        err << arguments.input << ": "
            << (result.exhausted ? ExhaustedText(result, options) : std::string("the level cannot be solved"))
            << "; written without a solution\n";
        status = 1;
    }
    // The path is printed only after the write has succeeded, so a name on out means the file is
    // there.
    const std::string failure =
        Engine::FileSystem::WriteFileAtomically(arguments.out, Game::Levels::LevelReader::ToJson(level).dump(2) + "\n");
    if (!failure.empty()) throw BadInput(arguments.out + ": cannot write: " + failure);
    out << arguments.out << '\n';
    return status;
}

} // namespace Tools
