#include "solver/Solver.h"

#include "solver/Names.h"
#include "solver/StateSpace.h"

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

template <std::size_t WIDTH> SolveResult SolveWith(const CompactLevel& level, const SolveOptions& options)
{
    SolveResult result;
    StateCodec codec(level);
    StateStoreOf<WIDTH> store(codec.Words());
    // The width as the compiler sees it: a constant in the fixed-width cases.
    const std::size_t words = WIDTH ? WIDTH : codec.Words();
    std::vector<std::uint64_t> key(words, 0);
    codec.Initial(key.data());
    store.Add(key.data(), store.Hash(key.data()), 0, 0);
    const auto& initial = level.InitialOccupants();

    std::vector<std::uint8_t> occ(std::size_t(level.CellCount()), Occupant::EMPTY);
    std::vector<int> characters;
    std::vector<std::uint64_t> parentKey(words, 0);
    // One state's successors, inserted together once all are planned, their slots prefetched as they come.
    const std::size_t mostSuccessors = std::max<std::size_t>(codec.Creatures(), 1) * DIRECTION_COUNT;
    std::vector<std::uint64_t> batchKeys(mostSuccessors * words), batchHashes(mostSuccessors);
    std::vector<std::uint32_t> batchVia(mostSuccessors);
    std::size_t batchSize = 0;
    auto flush = [&](std::size_t parent) {
        for (std::size_t i = 0; i < batchSize; ++i)
            store.Add(&batchKeys[i * words], batchHashes[i], std::uint32_t(parent), batchVia[i]);
        batchSize = 0;
    };
    SwipeOutcome out;
    LoneStep step;

    auto finish = [&](std::size_t index, int cell, int direction) {
        std::vector<SolverMove> moves{{level.X(cell), level.Z(cell), direction}};
        for (std::size_t i = index; i != 0; i = store.Parent(i)) {
            const std::uint32_t via = store.Via(i);
            const int c = int(via >> 2);
            moves.push_back({level.X(c), level.Z(c), int(via & 3)});
        }
        std::reverse(moves.begin(), moves.end());
        result.solvable = true;
        result.moves = std::move(moves);
        return Measured(result, store);
    };

    if (level.InitialGoals() == 0 && level.GoalCount() == 0) {
        // Nothing to reach: the first move that the driver accepts completes the level.
        for (int cell = 0; cell < level.CellCount(); ++cell)
            if (Occupant::IsCharacter(initial[std::size_t(cell)]))
                for (int d = 0; d < DIRECTION_COUNT; ++d)
                    if (level.Neighbor(cell, d) >= 0) return finish(0, cell, d);
        return Measured(result, store);
    }

    // Asked every few hundred states: a clock read or an atomic load per state would show in the search's speed.
    constexpr std::size_t POLL_EVERY = 256;
    const auto deadline = std::chrono::steady_clock::now() + options.timeBudget;
    std::size_t untilPoll = POLL_EVERY;
    auto calledOff = [&] {
        if (--untilPoll != 0) return false;
        untilPoll = POLL_EVERY;
        if (options.cancel && options.cancel->load(std::memory_order_relaxed)) {
            result.exhausted = result.cancelled = true;
            return true;
        }
        if (options.timeBudget.count() > 0 && std::chrono::steady_clock::now() >= deadline) {
            result.exhausted = result.outOfTime = true;
            return true;
        }
        return false;
    };

    std::size_t layerStart = 0, layerEnd = 1;
    for (int depth = 0; depth < options.maxMoves && layerStart < layerEnd; ++depth) {
        for (std::size_t index = layerStart; index < layerEnd; ++index) {
            // A copy: inserting successors may move the stored keys.
            const std::uint64_t* stored = store.Key(index);
            for (std::size_t w = 0; w < words; ++w) parentKey[w] = stored[w];
            const std::uint64_t goals = codec.Goals(parentKey.data());
            const std::size_t count = codec.Decode(parentKey.data(), occ.data(), characters);
            const int characterCount = int(characters.size());
            for (int cell : characters) {
                const CreatureMovement& movement = level.Settings().For(Occupant::Type(occ[std::size_t(cell)]));
                const StateCodec::Lifted lifted = codec.Lift(parentKey.data(), count, cell);
                for (int d = 0; d < DIRECTION_COUNT; ++d) {
                    if (level.Neighbor(cell, d) < 0) continue;
                    std::uint64_t* successor = &batchKeys[batchSize * words];
                    if (level.SwipeAlone(occ.data(), goals, cell, d, movement, step)) {
                        // The common case, without the lists of a general outcome.
                        if (step.goalsAfter == 0) {
                            flush(index);
                            return finish(index, cell, d);
                        }
                        if (step.fatalFall || (step.leaves && characterCount == 1)) continue;
                        if (!step.counts) continue; // it changed nothing
                        codec.Place(lifted, step.leaves ? -1 : step.destination, occ[std::size_t(cell)],
                                    step.goalsAfter, successor);
                    } else {
                        level.Swipe(occ.data(), goals, cell, d, out);
                        if (out.goalsAfter == 0) {
                            flush(index);
                            return finish(index, cell, d);
                        }
                        if (out.fatalFall || characterCount + out.charactersDelta == 0) continue;
                        if (!out.counts) continue; // it changed nothing
                        codec.Successor(parentKey.data(), count, out, successor);
                    }
                    batchHashes[batchSize] = store.Hash(successor);
                    // Asked for now, the slot has arrived by the time the state's other swipes are planned.
                    store.Prefetch(batchHashes[batchSize]);
                    batchVia[batchSize] = std::uint32_t(cell << 2 | d);
                    ++batchSize;
                }
            }
            flush(index);
            codec.Clear(occ.data());
            if (options.interrupt && (index & 4095) == 0 && options.interrupt()) {
                result.exhausted = result.interrupted = true;
                return Measured(result, store);
            }
            if (store.Size() >= options.maxStates) {
                result.exhausted = true;
                return Measured(result, store);
            }
            if (calledOff()) return Measured(result, store);
            // The next growth of the store (its table doubling beside the old one, its lists moving) must fit
            // under the cap, so the search stops before it rather than during it.
            if (store.NextPeakBytes() > options.maxMemoryBytes) {
                result.exhausted = result.outOfMemory = true;
                return Measured(result, store);
            }
        }
        layerStart = layerEnd;
        layerEnd = store.Size();
    }
    return Measured(result, store);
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
