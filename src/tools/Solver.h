#pragma once
#include "tools/CompactBoard.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tools {

struct SolverMove {
    int x;
    int z;
    int direction; // index in N, W, E, S order
};

// "x,z,D x,z,D ..."
std::string SolutionText(const std::vector<SolverMove>& moves);

struct SolveResult {
    bool solvable = false;
    // The search stopped at its state limit before it could decide.
    bool exhausted = false;
    std::vector<SolverMove> moves; // one shortest solution
    std::uint64_t states = 0;      // distinct board states stored (the start and every state play can go on from)
};

struct SolveOptions {
    int maxMoves = 100;
    std::uint64_t maxStates = 40'000'000;
    // The search also stops undecided before its stored states would take more memory than this.
    std::uint64_t maxBytes = std::uint64_t(4) << 30;
};

// Breadth-first search over board states (creature positions and kinds, unreached goals) for the fewest counted
// moves that complete the level. A move that ends the level otherwise (a fall, no character left) is a dead end;
// moves that change nothing are skipped. Characters are tried in cell order (x, then z), directions N, W, E, S.
SolveResult Solve(const CompactLevel& level, const SolveOptions& options = {});

} // namespace Tools
