#pragma once
#include "solver/CompactBoard.h"
#include "solver/Solver.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Solver {

// The measures of a level's difficulty, from one breadth-first walk over all states within its shortest solution.
struct Exploration {
    bool solvable = false;
    // The walk stopped at its state limit before it could decide.
    bool exhausted = false;
    int shortest = 0;                    // moves of a shortest solution
    std::uint64_t shortestSolutions = 0; // distinct swipe sequences of that length that solve it (saturates)
    std::uint64_t states = 0;            // distinct states reachable within `shortest` moves (within the limit if unsolvable)
    int firstMoves = 0;                  // swipes from the start that count as a move
    int liveFirstMoves = 0;              // those after which the level can still be solved in `shortest` moves
    std::vector<SolverMove> solution;    // one shortest solution

    double DeadEndShare() const { return firstMoves == 0 ? 0.0 : 1.0 - double(liveFirstMoves) / firstMoves; }
    // moves + 2 log10(states) + 5 dead-end share - log2(shortest solutions); see the tool's help.
    double Difficulty() const;
};

struct ExploreOptions {
    int maxMoves = 100;
    std::uint64_t maxStates = 40'000'000;
    // The search also stops undecided before its stored states would take more memory than this.
    std::uint64_t maxBytes = std::uint64_t(4) << 30;
};

// The same states, moves and order as Solve: its `solution` is the one Solve finds.
Exploration Explore(const CompactLevel& level, const ExploreOptions& options = {});

} // namespace Solver
