#pragma once
#include "solver/CompactBoard.h"
#include "solver/Solver.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

namespace Solver {

// A board as it stands in play: one occupant code per cell of the level, the goals not yet reached and the moves
// left on the counter.
struct BoardInPlay {
    std::vector<std::uint8_t> occupants;
    std::uint64_t goals = 0;
    int movesLeft = 0;

    friend bool operator==(const BoardInPlay&, const BoardInPlay&) = default;
};

// What one question may spend: it answers "undecided" rather than go past any of these.
struct SearchBudget {
    std::chrono::milliseconds time{1500};
    std::size_t maxMemoryBytes = std::size_t(256) << 20;
    std::uint64_t maxStates = 4'000'000;
};

enum class Verdict : std::uint8_t {
    FINISHABLE, // `moves` is a shortest way to finish within the moves left
    DEAD_END,   // no way to finish within the moves left
    UNDECIDED,  // the budget ran out first
    CANCELLED,  // the asker no longer wanted the answer
};

struct PlayAnswer {
    Verdict verdict = Verdict::UNDECIDED;
    std::vector<SolverMove> moves;
    std::uint64_t states = 0;
    double milliseconds = 0.0;
};

// Can the level still be finished from `board` within its moves left, and how in the fewest moves? `cancel`, when
// given, is read now and then; once it holds true the search gives up with CANCELLED.
PlayAnswer AskFromBoard(const CompactLevel& level, const BoardInPlay& board, const SearchBudget& budget,
                        const std::atomic<bool>* cancel = nullptr);

} // namespace Solver
