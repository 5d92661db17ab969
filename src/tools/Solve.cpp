/*
 * Runs two commands on top of the solver: one finds a shortest solution for a level, the other
 * checks the stored solutions of many levels against a shortest one. Both build a compact board
 * from the blueprint for the search and use the move engine, through ReplayFailure, as a second
 * opinion on the moves. An empty text from ReplayFailure means the replay worked. When the two
 * models contradict each other, the exit code is 3, unless verify also met unreadable input, which
 * takes precedence.
 */
#include "engine/Json.h"
#include "framework/data/Direction.h"
#include "game/solutions/SolutionFactory.h"
#include "tools/Commands.h"
#include "tools/GameConfiguration.h"
#include "tools/LevelFiles.h"
#include "solver/Names.h"
#include "tools/Validator.h"

#include <ostream>

namespace Tools {
using namespace ::Solver;
}

namespace Tools {

namespace {

// Replaces each direction by its index in Direction::ALL. The search for the index has no end
// test, so it relies on the direction being one of that list.
std::vector<SolverMove> ToSolverMoves(const Game::Solutions::Solution& solution)
{
    std::vector<SolverMove> moves;
    for (const auto& m : solution.moves) {
        int d = 0;
        while (!Quillon::Data::Spatial::Direction::ALL[std::size_t(d)]->Is(*m.direction)) ++d;
        moves.push_back({m.x, m.z, d});
    }
    return moves;
}

// A character on a goal leaves with it on a move that does not count; counted moves cannot describe that.
void RequireNoCharacterOnGoal(const Game::Levels::LevelBlueprint& blueprint, const std::string& path)
{
    // Built with default options because it serves just to look up cells and goals; no move is
    // searched on it.
    const CompactLevel probe = CompactLevel::FromBlueprint(blueprint, {});
    for (const auto& c : blueprint.characters)
        if (probe.GoalIndex(probe.Cell(c.x, c.z)) >= 0)
            throw BadInput(path + ": character (" + std::to_string(c.x) + ", " + std::to_string(c.z) +
                           ") starts on a goal; the solver cannot count such a level's moves");
}

} // namespace

int Solve(const SolveArguments& arguments, std::ostream& out, std::ostream& err)
{
    const auto blueprint = ReadPlayableLevel(arguments.level);
    RequireNoCharacterOnGoal(blueprint, arguments.level);
    const GameConfiguration configuration = GameConfiguration::Load(arguments.creatures);
    const CompactLevel level = CompactLevel::FromBlueprint(blueprint, configuration.Compact());
    SolveOptions options;
    options.maxMoves = arguments.maxMoves;
    // Megabytes to bytes. The cast comes before the shift because 4096 << 20 is 4294967296, too
    // large for a 32-bit int.
    options.maxMemoryBytes = std::size_t(arguments.maxMemoryMb) << 20;
    const SolveResult result = Solver::Solve(level, options);
    // Tested before solvable, since a search stopped at its limits proves nothing either way. No
    // JSON line is written in this case.
    if (result.exhausted) {
        err << arguments.level << ": " << ExhaustedText(result, options) << "\n";
        return 1;
    }
    Engine::Json line = Engine::Json::object();
    line["solvable"] = result.solvable;
    if (result.solvable) {
        // The solution is printed after the move engine has confirmed it, with its own length
        // passed as the move count.
        const std::string failure =
            ReplayFailure(blueprint, configuration, result.moves, int(result.moves.size()));
        if (!failure.empty()) {
            err << arguments.level << ": the solver's board model and the move engine disagree on "
                << SolutionText(result.moves) << ": " << failure << '\n';
            return 3;
        }
        line["moves"] = result.moves.size();
        line["solution"] = SolutionText(result.moves);
    }
    // Written with or without a solution; an unsolvable level's line holds just this and
    // "solvable".
    line["states"] = result.states;
    out << line.dump() << '\n';
    return 0;
}

// Takes each file through the same steps: validate, replay the stored solution, search for a
// shorter one. The first step that fails decides the verdict and moves on to the next file, so one
// bad level does not stop the run. The exit code is worked out at the end from the counters and
// flags.
int Verify(const VerifyArguments& arguments, std::ostream& out, std::ostream& err)
{
    const auto files = CollectLevelFiles(arguments.paths, true);
    const GameConfiguration configuration = GameConfiguration::Load();
    int optimal = 0, longer = 0, unsolved = 0, invalid = 0;
    bool bad = false, disagreement = false;
    for (const auto& file : files) {
        const std::string name = file.string();
        Validation v;
        try {
            v = ValidateLevelFile(file);
        } catch (const BadInput& e) {
            err << e.what() << '\n';
            // Such a file enters none of the four counters, though it is part of the total in the
            // summary line.
            bad = true;
            continue;
        }
        if (!v.Valid()) {
            for (const auto& problem : v.problems) out << name << ": " << problem << '\n';
            out << name << ": invalid\n";
            ++invalid;
            continue;
        }
        const auto& blueprint = *v.blueprint;
        const auto stored = Game::Solutions::SolutionFactory::Create(blueprint.metadata.solutionString);
        if (!stored) {
            out << name << ": unsolved: no stored solution\n";
            ++unsolved;
            continue;
        }
        const std::vector<SolverMove> moves = ToSolverMoves(*stored);
        const int length = stored->GetMoveCount();
        if (const std::string failure = ReplayFailure(blueprint, configuration, moves, length); !failure.empty()) {
            out << name << ": unsolved: the stored solution fails: " << failure << '\n';
            ++unsolved;
            continue;
        }
        // The stored solution bounds the search: only a shorter one matters.
        const CompactLevel level = CompactLevel::FromBlueprint(blueprint, configuration.Compact());
        SolveOptions options;
        // Since the stored solution has just been replayed, a search up to its length ought to
        // find something.
        options.maxMoves = length;
        options.maxMemoryBytes = std::size_t(arguments.maxMemoryMb) << 20;
        const SolveResult shortest = Solver::Solve(level, options);
        if (!shortest.solvable) {
            out << name << ": " << (shortest.exhausted ? ExhaustedText(shortest, options) : "the solver finds no solution")
                << " of at most " << length << " moves, though the stored one works\n";
            // Running into a limit is no contradiction, but a completed search without a result is
            // one. The |= keeps a disagreement noted for an earlier file.
            disagreement |= !shortest.exhausted;
            ++unsolved;
            continue;
        }
        const int best = int(shortest.moves.size());
        // The stored solution, already replayed, is itself a shortest one, so the solver's moves
        // need no replay.
        if (best == length) {
            out << name << ": optimal (" << length << (length == 1 ? " move, " : " moves, ") << shortest.states
                << (shortest.states == 1 ? " state)\n" : " states)\n");
            ++optimal;
            continue;
        }
        // A shorter solution is believed after the move engine has confirmed it. With 12 stored
        // moves against 10, the line below then reports 2 moves longer.
        if (const std::string failure = ReplayFailure(blueprint, configuration, shortest.moves, best); !failure.empty()) {
            out << name << ": the solver's board model and the move engine disagree on " << SolutionText(shortest.moves)
                << ": " << failure << '\n';
            disagreement = true;
            ++unsolved;
            continue;
        }
        out << name << ": " << (length - best) << (length - best == 1 ? " move" : " moves") << " longer than the shortest ("
            << length << " against " << best << ": " << SolutionText(shortest.moves) << ")\n";
        ++longer;
    }
    out << "verified " << files.size() << (files.size() == 1 ? " level: " : " levels: ") << optimal << " optimal, "
        << longer << " longer than the shortest, " << unsolved << " unsolved, " << invalid << " invalid\n";
    // The order sets the precedence: unreadable input outranks a disagreement, which outranks
    // invalid or unsolved levels. Longer solutions matter here with requireOptimal alone.
    if (bad) return 2;
    if (disagreement) return 3;
    if (invalid || unsolved || (arguments.requireOptimal && longer)) return 1;
    return 0;
}

} // namespace Tools
