/*
 * Answers whether a board in mid-play can still be finished, by solving it as a level of its own.
 * The budget and the cancel flag reach the solver through its options, and its result is then
 * sorted into a verdict.
 */
#include "solver/PlaySearch.h"

namespace Solver {

PlayAnswer AskFromBoard(const CompactLevel& level, const BoardInPlay& board, const SearchBudget& budget,
                        const std::atomic<bool>* cancel)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point started = Clock::now();
    // Counted from entry, so preparing the board also uses up the time budget.
    const Clock::time_point deadline = started + budget.time;
    PlayAnswer answer;
    if (cancel && cancel->load(std::memory_order_relaxed)) {
        answer.verdict = Verdict::CANCELLED;
        return answer;
    }
    const CompactLevel standing = level.AsItStands(board.occupants, board.goals);
    SolveOptions options;
    options.maxMoves = board.movesLeft;
    options.maxStates = budget.maxStates;
    options.maxMemoryBytes = budget.maxMemoryBytes;
    bool timedOut = false;
    // Cancellation is tested first and leaves timedOut false, which is how the verdict below tells
    // a cancelled search from a late one.
    options.interrupt = [&] {
        if (cancel && cancel->load(std::memory_order_relaxed)) return true;
        timedOut = Clock::now() >= deadline;
        return timedOut;
    };
    const SolveResult result = Solve(standing, options);
    answer.states = result.states;
    answer.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    if (result.solvable) {
        answer.verdict = Verdict::FINISHABLE;
        answer.moves = result.moves;
    } else if (!result.exhausted) {
        // Only a search that ended within its limits proves there is no way.
        answer.verdict = Verdict::DEAD_END;
    } else if (result.interrupted && !timedOut) {
        answer.verdict = Verdict::CANCELLED;
    } else {
        answer.verdict = Verdict::UNDECIDED;
    }
    return answer;
}

} // namespace Solver
