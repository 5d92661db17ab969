#pragma once
#include "solver/CompactBoard.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Solver {

struct SolverMove {
    int x;
    int z;
    int direction; // index in N, W, E, S order
};

// "x,z,D x,z,D ..."
std::string SolutionText(const std::vector<SolverMove>& moves);

struct SolveResult {
    bool solvable = false;
    // The search stopped at its state or memory limit before it could decide.
    bool exhausted = false;
    // It was the memory limit that stopped it (SolveOptions::maxMemoryBytes).
    bool outOfMemory = false;
    std::vector<SolverMove> moves; // one shortest solution
    std::uint64_t states = 0;      // distinct board states stored (the start and every state play can go on from)
    std::size_t keyBytes = 0;      // one state's key
    double bytesPerState = 0.0;    // everything the search held, per stored state
    std::size_t bytesHeld = 0;     // everything the search held at its end
    // `SolveOptions::interrupt` said stop before the search could decide.
    bool interrupted = false;
    // The search was called off (SolveOptions::cancel) or ran out of time (SolveOptions::timeBudget) before it
    // could decide; exhausted is set too.
    bool cancelled = false;
    bool outOfTime = false;
};

struct SolveOptions {
    int maxMoves = 100;
    std::uint64_t maxStates = 40'000'000;
    // The stored states, their table and their parents stay below this; the search stops undecided rather than
    // go past it.
    std::size_t maxMemoryBytes = std::size_t(4) << 30;
    // Asked now and then (every few thousand states); true stops the search undecided. Empty: never asked.
    std::function<bool()> interrupt;
    // Polled as the search goes: once it reads true the search stops undecided. A search the player waits on
    // (the editor's verdict) is called off this way when the board changes under it.
    const std::atomic<bool>* cancel = nullptr;
    // Zero: no time limit. Otherwise the search stops undecided once this much time has gone.
    std::chrono::milliseconds timeBudget{0};
};

// "the search stopped undecided after N states (limit of M MB of states reached)" and the like.
std::string ExhaustedText(const SolveResult& result, const SolveOptions& options);

// Breadth-first search over board states (creature positions and kinds, unreached goals) for the fewest counted
// moves that complete the level. A move that ends the level otherwise (a fall, no character left) is a dead end;
// moves that change nothing are skipped. Characters are tried in cell order (x, then z), directions N, W, E, S.
SolveResult Solve(const CompactLevel& level, const SolveOptions& options = {});

} // namespace Solver
