/*
 * Makes the level for one date and prints it as a level file, but only once the move engine has
 * replayed its solution. The level alone goes to out and all messages go to err, so out can be
 * sent straight into a file. Returns 0 on success, 1 when no candidate gave a level and 3 when the
 * replay disagrees.
 */
#include "solver/Daily.h"

#include "solver/Symmetry.h"
#include "tools/Commands.h"
#include "tools/GameConfiguration.h"
#include "tools/LevelFiles.h"

#include <chrono>
#include <ostream>

namespace Tools {

int Daily(const DailyArguments& arguments, std::ostream& out, std::ostream& err)
{
    // A malformed date is refused before the configuration is loaded or any level is made.
    const auto date = ParseDate(arguments.date);
    if (!date) throw BadInput("meadowstep-levels daily: needs a date as YYYY-MM-DD: \"" + arguments.date + "\"");
    const Recipe recipe = DailyRecipe();
    const GameConfiguration configuration = GameConfiguration::Load();
    const auto start = std::chrono::steady_clock::now();
    const DailyRun run = MakeDailyLevel(recipe, *date, configuration.Compact(), arguments.threads);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    if (!run.level) {
        err << "daily " << DateText(*date) << ": no level from " << run.candidates << " candidates\n";
        return 1;
    }
    // The game plays what the compact model solved; the move engine must agree.
    const auto& moves = run.level->measures.exploration.solution;
    // The counter starts at exactly the number of solution moves, so the replay has none to spare.
    const std::string failure = ReplayFailure(run.level->blueprint, configuration, moves, int(moves.size()));
    if (!failure.empty()) {
        err << "daily " << DateText(*date) << ": the move engine disagrees: " << failure << '\n';
        return 3;
    }
    out << LevelFileText(run.level->blueprint);
    err << "daily " << DateText(*date) << ": candidate " << run.level->candidate << " of " << run.candidates << ", "
        << run.level->measures.exploration.shortest << " moves, decisions " << run.level->measures.shape.shortest.decisions
        << ", made in " << ms << " ms\n";
    return 0;
}

} // namespace Tools
