#include "solver/Solver.h"

#include "solver/LayeredSearch.h"
#include "solver/Names.h"

#include <algorithm>

namespace Solver {

std::string SolutionText(const std::vector<SolverMove>& moves)
{
    std::string text;
    for (const auto& m : moves) {
        if (!text.empty()) text += ' ';
        text += std::to_string(m.x) + "," + std::to_string(m.z) + "," + DIRECTION_LETTERS[m.direction];
    }
    return text;
}

namespace {
template <typename Store> SolveResult& Measured(SolveResult& result, const Store& store)
{
    result.states = store.Size();
    result.keyBytes = store.Words() * 8;
    result.bytesPerState = store.BytesPerState();
    result.bytesHeld = store.BytesHeld();
    return result;
}
} // namespace

std::string ExhaustedText(const SolveResult& result, const SolveOptions& options)
{
    std::string text = "the search stopped undecided after " + std::to_string(result.states) + " states";
    if (result.cancelled)
        text += " (called off)";
    else if (result.outOfTime)
        text += " (time budget of " + std::to_string(options.timeBudget.count()) + " ms used up)";
    else if (result.outOfMemory)
        text += " (memory limit of " + std::to_string(options.maxMemoryBytes >> 20) + " MB reached: "
                + std::to_string(result.bytesHeld >> 10) + " KB held, the next growth would pass it)";
    else if (result.interrupted)
        text += " (stopped from outside)";
    else
        text += " (state limit of " + std::to_string(options.maxStates) + " reached)";
    return text;
}

namespace {

// The solver's part of the walk: stop at the first completing swipe, or once a budget is spent.
template <std::size_t WIDTH> class ShortestMoves {
public:
    static constexpr bool STATE_INDICES = false;
    static constexpr bool DEAD_ENDS = false;

    ShortestMoves(const LayeredSearch<WIDTH>& search, const SolveOptions& options, SolveResult& result)
        : search_(search), options_(options), result_(result),
          deadline_(std::chrono::steady_clock::now() + options.timeBudget)
    {
    }

    bool Solved(std::size_t state, int, std::uint32_t via)
    {
        result_.solvable = true;
        result_.moves = search_.PathTo(state, via);
        return true;
    }
    bool Expanded(std::size_t state)
    {
        const auto& store = search_.Store();
        if (options_.interrupt && (state & 4095) == 0 && options_.interrupt()) {
            result_.exhausted = result_.interrupted = true;
            return true;
        }
        if (store.Size() >= options_.maxStates) {
            result_.exhausted = true;
            return true;
        }
        if (CalledOff()) return true;
        // The next growth of the store (its table doubling beside the old one, its lists moving) must fit under
        // the cap, so the search stops before it rather than during it.
        if (store.NextPeakBytes() > options_.maxMemoryBytes) {
            result_.exhausted = result_.outOfMemory = true;
            return true;
        }
        return false;
    }
    bool LayerDone(int) { return false; }

private:
    // Asked every few hundred states: a clock read or an atomic load per state would show in the search's speed.
    static constexpr std::size_t POLL_EVERY = 256;

    bool CalledOff()
    {
        if (--untilPoll_ != 0) return false;
        untilPoll_ = POLL_EVERY;
        if (options_.cancel && options_.cancel->load(std::memory_order_relaxed)) {
            result_.exhausted = result_.cancelled = true;
            return true;
        }
        if (options_.timeBudget.count() > 0 && std::chrono::steady_clock::now() >= deadline_) {
            result_.exhausted = result_.outOfTime = true;
            return true;
        }
        return false;
    }

    const LayeredSearch<WIDTH>& search_;
    const SolveOptions& options_;
    SolveResult& result_;
    const std::chrono::steady_clock::time_point deadline_;
    std::size_t untilPoll_ = POLL_EVERY;
};

template <std::size_t WIDTH> SolveResult SolveWith(const CompactLevel& level, const SolveOptions& options)
{
    SolveResult result;
    LayeredSearch<WIDTH> search(level);
    if (level.InitialGoals() == 0 && level.GoalCount() == 0) {
        // Nothing to reach: the first move that the driver accepts completes the level.
        const auto& initial = level.InitialOccupants();
        for (int cell = 0; cell < level.CellCount(); ++cell)
            if (Occupant::IsCharacter(initial[std::size_t(cell)]))
                for (int d = 0; d < DIRECTION_COUNT; ++d)
                    if (level.Neighbor(cell, d) >= 0) {
                        result.solvable = true;
                        result.moves = {MoveOf(level, std::uint32_t(cell << 2 | d))};
                        return Measured(result, search.Store());
                    }
        return Measured(result, search.Store());
    }
    ShortestMoves<WIDTH> visitor(search, options, result);
    search.Run(options.maxMoves, visitor);
    return Measured(result, search.Store());
}

} // namespace

SolveResult Solve(const CompactLevel& level, const SolveOptions& options)
{
    // The key's width known at compile time for the common boards: up to 11 creatures with 8 goals in two words.
    switch (StateCodec(level).Words()) {
    case 1: return SolveWith<1>(level, options);
    case 2: return SolveWith<2>(level, options);
    case 3: return SolveWith<3>(level, options);
    case 4: return SolveWith<4>(level, options);
    default: return SolveWith<0>(level, options);
    }
}

} // namespace Solver
