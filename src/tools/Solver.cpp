/*
 * Finds a shortest solution by breadth-first search over board states packed into keys of 64-bit
 * words. The store keeps states in order of insertion, each with the index of its parent and the
 * swipe that led to it, so it serves as the search queue and as the record for rebuilding the
 * path. A state is decoded, its swipes are tried, and the successors go into the store as one
 * batch.
 */
#include "tools/Solver.h"

#include "tools/Names.h"
#include "tools/StateSpace.h"

#include <algorithm>

namespace Tools {

std::string SolutionText(const std::vector<SolverMove>& moves)
{
    std::string text;
    for (const auto& m : moves) {
        if (!text.empty()) text += ' ';
        text += std::to_string(m.x) + "," + std::to_string(m.z) + "," + DIRECTION_LETTERS[m.direction];
    }
    return text;
}

SolveResult Solve(const CompactLevel& level, const SolveOptions& options)
{
    SolveResult result;
    StateCodec codec(level);
    const std::size_t words = codec.Words();
    StateStore store(words);
    std::vector<std::uint64_t> key(words, 0);
    codec.Initial(key.data());
    // The start gets index 0, which is where the walk back through the parents stops.
    store.Insert(key.data(), store.Hash(key.data()), 0, 0);
    const auto& initial = level.InitialOccupants();

    std::vector<std::uint8_t> occ(std::size_t(level.CellCount()), Occupant::EMPTY);
    std::vector<int> characters;
    std::vector<std::uint64_t> parentKey(words, 0);
    // One state's successors, inserted together after their slots have been prefetched.
    std::vector<std::uint64_t> batchKeys, batchHashes;
    std::vector<std::uint32_t> batchVia;
    auto flush = [&](std::size_t parent) {
        for (std::size_t i = 0; i < batchHashes.size(); ++i) store.Prefetch(batchHashes[i]);
        for (std::size_t i = 0; i < batchHashes.size(); ++i)
            store.Insert(&batchKeys[i * words], batchHashes[i], std::uint32_t(parent), batchVia[i]);
        batchKeys.clear();
        batchHashes.clear();
        batchVia.clear();
    };
    SwipeOutcome out;

    // The last swipe is passed in because the winning state is never stored. The rest is collected
    // from the end to the start and then reversed.
    auto finish = [&](std::size_t index, int cell, int direction) {
        std::vector<SolverMove> moves{{level.X(cell), level.Z(cell), direction}};
        for (std::size_t i = index; i != 0; i = store.Parent(i)) {
            const std::uint32_t via = store.Via(i);
            // Undoes the packing cell << 2 | d: cell 13 with direction 2 is stored as 54, and 54
            // >> 2 is 13, 54 & 3 is 2.
            const int c = int(via >> 2);
            moves.push_back({level.X(c), level.Z(c), int(via & 3)});
        }
        std::reverse(moves.begin(), moves.end());
        result.solvable = true;
        result.moves = std::move(moves);
        result.states = store.Size();
        return result;
    };

    if (level.InitialGoals() == 0 && level.GoalCount() == 0) {
        // Nothing to reach: the first move that the driver accepts completes the level.
        for (int cell = 0; cell < level.CellCount(); ++cell)
            if (Occupant::IsCharacter(initial[std::size_t(cell)]))
                for (int d = 0; d < DIRECTION_COUNT; ++d)
                    if (level.Neighbor(cell, d) >= 0) return finish(0, cell, d);
        result.states = store.Size();
        return result;
    }

    // The range from layerStart up to layerEnd holds the states of one depth. If the start yields
    // five new states, the next range is 1 to 6.
    std::size_t layerStart = 0, layerEnd = 1;
    for (int depth = 0; depth < options.maxMoves && layerStart < layerEnd; ++depth) {
        for (std::size_t index = layerStart; index < layerEnd; ++index) {
            // A copy: inserting successors may move the stored keys.
            std::copy(store.Key(index), store.Key(index) + words, parentKey.begin());
            const std::uint64_t goals = codec.Goals(parentKey.data());
            const std::size_t count = codec.Decode(parentKey.data(), occ.data(), characters);
            const int characterCount = int(characters.size());
            for (int cell : characters) {
                for (int d = 0; d < DIRECTION_COUNT; ++d) {
                    if (level.Neighbor(cell, d) < 0) continue;
                    level.Swipe(occ.data(), goals, cell, d, out);
                    // Layers are searched in order of depth, so the first win is a shortest one.
                    // It is tested before the falls below, so a swipe that reaches the last goal
                    // wins even if no character remains.
                    if (out.goalsAfter == 0) {
                        // Stores the siblings found so far, so that the reported state count
                        // includes them.
                        flush(index);
                        return finish(index, cell, d);
                    }
                    if (out.fatalFall || characterCount + out.charactersDelta == 0) continue;
                    if (!out.counts) continue; // it changed nothing
                    codec.Successor(parentKey.data(), count, out, key.data());
                    batchKeys.insert(batchKeys.end(), key.begin(), key.end());
                    batchHashes.push_back(store.Hash(key.data()));
                    batchVia.push_back(std::uint32_t(cell << 2 | d));
                }
            }
            flush(index);
            // Resets the shared board buffer for the next Decode.
            codec.Clear(parentKey.data(), occ.data());
            // Checked after a whole batch, so the store can pass maxStates by one state's
            // successors.
            if (store.Size() >= options.maxStates || store.OverBudget(options.maxBytes)) {
                result.exhausted = true;
                result.states = store.Size();
                return result;
            }
        }
        layerStart = layerEnd;
        layerEnd = store.Size();
    }
    // Reached when a layer added no state or maxMoves was used up; exhausted stays unset in both
    // cases.
    result.states = store.Size();
    return result;
}

} // namespace Tools
