#pragma once
#include "solver/CompactBoard.h"
#include "solver/Names.h"
#include "solver/Solver.h"
#include "solver/StateSpace.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace Solver {

inline std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b)
{
    return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

// A swipe as the searches store it: the swiped cell << 2 | the direction.
inline SolverMove MoveOf(const CompactLevel& level, std::uint32_t via)
{
    const int cell = int(via >> 2);
    return {level.X(cell), level.Z(cell), int(via & 3)};
}

// The breadth-first walk over board states that the solver, the explorer and the shortest-solution walk share:
// the start, then every state one counted move further, layer by layer, each state's characters in cell order and
// their swipes N, W, E, S. Swipes that change nothing are skipped. What is done with what the walk meets, and when
// it stops, is the caller's, through a visitor with these members:
//
//   STATE_INDICES  true: Reached is told every new or known successor with its index. False: successors are only
//                  stored, which lets the one-word store (WIDTH 1, which keeps no indices) be used.
//   DEAD_ENDS      true: DeadEnd is told every counted swipe that loses the level (a fall, no character left).
//   bool Solved(state, depth, via)   a swipe from `state` (in layer `depth`) completes the level; true ends the
//                                    walk there, the successors met before it stored
//   void Reached(state, depth, via, child, added)   with STATE_INDICES; `added`: the child was not met before
//   void DeadEnd(state, depth, via)                 with DEAD_ENDS
//   bool Expanded(state)             after each state's swipes, all its successors stored: true ends the walk
//   bool LayerDone(depth)            after each layer: true ends the walk
//
// One state's events come in move order. WIDTH is the key's width in words when known at compile time, else 0.
template <std::size_t WIDTH = 0> class LayeredSearch {
public:
    explicit LayeredSearch(const CompactLevel& level) : level_(level), codec_(level), store_(codec_.Words())
    {
        std::vector<std::uint64_t> key(codec_.Words(), 0);
        codec_.Initial(key.data());
        store_.Add(key.data(), store_.Hash(key.data()), 0, 0);
    }

    const StateStoreOf<WIDTH>& Store() const { return store_; }

    // The moves from the start to the stored state, followed by the swipe `last`.
    std::vector<SolverMove> PathTo(std::size_t state, std::uint32_t last) const
    {
        std::vector<SolverMove> moves{MoveOf(level_, last)};
        for (std::size_t i = state; i != 0; i = store_.Parent(i)) moves.push_back(MoveOf(level_, store_.Via(i)));
        std::reverse(moves.begin(), moves.end());
        return moves;
    }

    // Walks at most `maxMoves` layers from the start. Inlined into each caller, whose visitor's hooks then compile
    // into the loop: out of line, the solver ran a tenth slower.
    template <typename Visitor> [[gnu::always_inline]] inline void Run(int maxMoves, Visitor& visitor);

private:
    const CompactLevel& level_;
    StateCodec codec_;
    StateStoreOf<WIDTH> store_;
};

template <std::size_t WIDTH>
template <typename Visitor>
void LayeredSearch<WIDTH>::Run(int maxMoves, Visitor& visitor)
{
    // Locals, so that the compiler need not read them again after every key written (which could overlap a member,
    // as far as it can tell).
    const CompactLevel& level = level_;
    StateStoreOf<WIDTH>& store = store_;
    StateCodec& codec = codec_;
    // The width as the compiler sees it: a constant in the fixed-width cases.
    const std::size_t words = WIDTH ? WIDTH : codec.Words();
    std::vector<std::uint8_t> occ(std::size_t(level.CellCount()), Occupant::EMPTY);
    std::vector<int> characters;
    std::vector<std::uint64_t> parentKey(words, 0);
    // One state's successors, stored together once all are planned, their slots prefetched as they come.
    const std::size_t mostSuccessors = std::max<std::size_t>(codec.Creatures(), 1) * DIRECTION_COUNT;
    std::vector<std::uint64_t> batchKeys(mostSuccessors * words), batchHashes(mostSuccessors);
    std::vector<std::uint32_t> batchVia(mostSuccessors);
    std::size_t batchSize = 0;
    int depth = 0;
    auto flush = [&](std::size_t parent) {
        for (std::size_t i = 0; i < batchSize; ++i) {
            if constexpr (Visitor::STATE_INDICES) {
                const auto [child, added] =
                    store.Insert(&batchKeys[i * words], batchHashes[i], std::uint32_t(parent), batchVia[i]);
                visitor.Reached(parent, depth, batchVia[i], child, added);
            } else {
                store.Add(&batchKeys[i * words], batchHashes[i], std::uint32_t(parent), batchVia[i]);
            }
        }
        batchSize = 0;
    };
    auto deadEnd = [&](std::size_t parent, std::uint32_t via) {
        if constexpr (Visitor::DEAD_ENDS) {
            flush(parent);
            visitor.DeadEnd(parent, depth, via);
        }
    };
    SwipeOutcome out;
    LoneStep step;

    std::size_t layerStart = 0, layerEnd = 1;
    for (; depth < maxMoves && layerStart < layerEnd; ++depth) {
        for (std::size_t index = layerStart; index < layerEnd; ++index) {
            // A copy: storing successors may move the stored keys.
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
                            if (visitor.Solved(index, depth, std::uint32_t(cell << 2 | d))) return;
                            continue;
                        }
                        if (step.fatalFall || (step.leaves && characterCount == 1)) {
                            if (step.counts) deadEnd(index, std::uint32_t(cell << 2 | d));
                            continue;
                        }
                        if (!step.counts) continue; // it changed nothing: not a move
                        codec.Place(lifted, step.leaves ? -1 : step.destination, occ[std::size_t(cell)],
                                     step.goalsAfter, successor);
                    } else {
                        level.Swipe(occ.data(), goals, cell, d, out);
                        if (out.goalsAfter == 0) {
                            flush(index);
                            if (visitor.Solved(index, depth, std::uint32_t(cell << 2 | d))) return;
                            continue;
                        }
                        if (out.fatalFall || characterCount + out.charactersDelta == 0) {
                            if (out.counts) deadEnd(index, std::uint32_t(cell << 2 | d));
                            continue;
                        }
                        if (!out.counts) continue;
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
            if (visitor.Expanded(index)) return;
        }
        if (visitor.LayerDone(depth)) return;
        layerStart = layerEnd;
        layerEnd = store.Size();
    }
}

} // namespace Solver
