#pragma once
#include "solver/CompactBoard.h"
#include "solver/Solver.h"

#include <cstdint>
#include <vector>

namespace Solver {

// Every shortest solution of a level at once, as the graph of the positions they pass through, and what a player
// meets along them: how many sensible moves each position offers and how many of those still lead to a solution
// in time.
struct ShortestSolutions {
    bool solvable = false;
    bool exhausted = false; // the walk stopped at its state limit before it could decide
    int shortest = 0;
    std::uint64_t count = 0; // distinct shortest swipe sequences (saturates)
    // Every shortest solution when there are at most `sampleSize` of them (complete), otherwise as many drawn
    // evenly among them with a fixed seed; the first is the first in move order.
    std::vector<std::vector<SolverMove>> sample;
    bool complete = false;
    // Bits of choice: -log2 of the chance that a player who picks among the sensible moves (those that change
    // something and keep every creature on the board) at random plays a shortest solution.
    double decisions = 0.0;
    // Along the first solution: positions with more than one move that still solves in time, and the sensible
    // moves that do not (a trap: nobody falls, yet the level can no longer be solved in the moves left).
    int forks = 0;
    int traps = 0;
};

struct ShortestOptions {
    int maxMoves = 100;
    std::uint64_t maxStates = 2'000'000;
    // The walk also stops undecided before its states and moves would take more memory than this.
    std::uint64_t maxBytes = std::uint64_t(2) << 30;
    std::size_t sampleSize = 64;
};

ShortestSolutions FindShortestSolutions(const CompactLevel& level, const ShortestOptions& options = {});

} // namespace Solver
