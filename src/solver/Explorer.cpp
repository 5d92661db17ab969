#include "solver/Explorer.h"

#include "solver/Names.h"
#include "solver/StateSpace.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Solver {

double Exploration::Difficulty() const
{
    if (!solvable) return 0.0;
    return shortest + 2.0 * std::log10(double(std::max<std::uint64_t>(states, 1))) + 5.0 * DeadEndShare() -
           std::log2(double(std::max<std::uint64_t>(shortestSolutions, 1)));
}

namespace {

std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b)
{
    return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

} // namespace

Exploration Explore(const CompactLevel& level, const ExploreOptions& options)
{
    Exploration result;
    if (level.GoalCount() == 0) return result; // nothing to walk towards: not a level the measures describe
    StateCodec codec(level);
    const std::size_t words = codec.Words();
    StateStore store(words);
    std::vector<std::uint64_t> key(words, 0), parentKey(words, 0);
    codec.Initial(key.data());
    store.Insert(key.data(), store.Hash(key.data()), 0, 0);

    // Per state: the number of shortest swipe sequences reaching it, its depth, and the set of first moves
    // (as the depth-1 states they lead to) that some shortest sequence to it starts with.
    std::vector<std::uint64_t> paths{1};
    std::vector<std::uint16_t> depth{0};
    std::size_t maskWords = 0;
    std::vector<std::uint64_t> masks;
    std::vector<std::uint64_t> liveMask;
    std::vector<std::size_t> firstMoveTarget; // per counted first swipe: its depth-1 state, or 0 for a dead one
    std::vector<bool> firstMoveSolves;

    std::vector<std::uint8_t> occ(std::size_t(level.CellCount()), Occupant::EMPTY);
    std::vector<int> characters;
    SwipeOutcome out;
    LoneStep step;
    std::size_t solvedFrom = 0;
    std::uint32_t solvedVia = 0;

    std::size_t layerStart = 0, layerEnd = 1;
    for (int d = 0; d < options.maxMoves && layerStart < layerEnd && !result.solvable; ++d) {
        for (std::size_t index = layerStart; index < layerEnd; ++index) {
            std::copy(store.Key(index), store.Key(index) + words, parentKey.begin());
            const std::uint64_t goals = codec.Goals(parentKey.data());
            const std::size_t count = codec.Decode(parentKey.data(), occ.data(), characters);
            const int characterCount = int(characters.size());
            for (int cell : characters) {
                const CreatureMovement& movement = level.Settings().For(Occupant::Type(occ[std::size_t(cell)]));
                for (int dir = 0; dir < DIRECTION_COUNT; ++dir) {
                    if (level.Neighbor(cell, dir) < 0) continue;
                    // A lone step without the lists of a general outcome, as the solver takes it.
                    const bool lone = level.SwipeAlone(occ.data(), goals, cell, dir, movement, step);
                    if (!lone) level.Swipe(occ.data(), goals, cell, dir, out);
                    const std::uint64_t goalsAfter = lone ? step.goalsAfter : out.goalsAfter;
                    const bool fatalFall = lone ? step.fatalFall : out.fatalFall;
                    const int charactersDelta = lone ? -int(step.leaves) : out.charactersDelta;
                    const bool counts = lone ? step.counts : out.counts;
                    const std::uint32_t via = std::uint32_t(cell << 2 | dir);
                    if (goalsAfter == 0) {
                        if (!result.solvable) {
                            solvedFrom = index;
                            solvedVia = via;
                        }
                        result.solvable = true;
                        result.shortestSolutions = SaturatingAdd(result.shortestSolutions, paths[index]);
                        if (d == 0) {
                            firstMoveTarget.push_back(0);
                            firstMoveSolves.push_back(true);
                        } else {
                            for (std::size_t w = 0; w < maskWords; ++w) liveMask[w] |= masks[index * maskWords + w];
                        }
                        continue;
                    }
                    const bool dead = fatalFall || characterCount + charactersDelta == 0;
                    if (!counts) continue; // it changed nothing: not a move
                    if (dead) {
                        if (d == 0) {
                            firstMoveTarget.push_back(0);
                            firstMoveSolves.push_back(false);
                        }
                        continue;
                    }
                    if (lone)
                        codec.Step(parentKey.data(), count, cell, step.leaves ? -1 : step.destination,
                                   occ[std::size_t(cell)], step.goalsAfter, key.data());
                    else
                        codec.Successor(parentKey.data(), count, out, key.data());
                    const auto [child, added] = store.Insert(key.data(), store.Hash(key.data()), std::uint32_t(index), via);
                    if (added) {
                        paths.push_back(paths[index]);
                        depth.push_back(std::uint16_t(d + 1));
                        if (d > 0) {
                            masks.resize(masks.size() + maskWords);
                            std::copy_n(masks.begin() + std::ptrdiff_t(index * maskWords), maskWords,
                                        masks.end() - std::ptrdiff_t(maskWords));
                        }
                    } else if (depth[child] == d + 1) {
                        paths[child] = SaturatingAdd(paths[child], paths[index]);
                        if (d > 0)
                            for (std::size_t w = 0; w < maskWords; ++w)
                                masks[child * maskWords + w] |= masks[index * maskWords + w];
                    }
                    if (d == 0) {
                        firstMoveTarget.push_back(child);
                        firstMoveSolves.push_back(false);
                    }
                }
            }
            codec.Clear(occ.data());
            if (store.Size() >= options.maxStates || store.OverBudget(options.maxBytes)) {
                result.exhausted = true;
                result.solvable = false;
                result.states = store.Size();
                return result;
            }
        }
        if (d == 0) {
            // Each depth-1 state is its own first move; the masks start here.
            const std::size_t first = store.Size() - 1;
            maskWords = (first + 63) / 64;
            masks.assign(store.Size() * maskWords, 0);
            for (std::size_t s = 1; s <= first; ++s) masks[s * maskWords + (s - 1) / 64] |= 1ull << ((s - 1) % 64);
            liveMask.assign(maskWords, 0);
        }
        layerStart = layerEnd;
        layerEnd = store.Size();
    }
    result.states = store.Size();
    result.firstMoves = int(firstMoveTarget.size());
    if (!result.solvable) return result;
    result.shortest = depth.size() > solvedFrom ? depth[solvedFrom] + 1 : 1;
    for (std::size_t i = 0; i < firstMoveTarget.size(); ++i) {
        const std::size_t s = firstMoveTarget[i];
        const bool live = firstMoveSolves[i] ||
                          (s > 0 && maskWords > 0 && (liveMask[(s - 1) / 64] >> ((s - 1) % 64) & 1) != 0);
        result.liveFirstMoves += live;
    }
    std::vector<SolverMove> moves{{level.X(int(solvedVia >> 2)), level.Z(int(solvedVia >> 2)), int(solvedVia & 3)}};
    for (std::size_t i = solvedFrom; i != 0; i = store.Parent(i)) {
        const std::uint32_t via = store.Via(i);
        moves.push_back({level.X(int(via >> 2)), level.Z(int(via >> 2)), int(via & 3)});
    }
    std::reverse(moves.begin(), moves.end());
    result.solution = std::move(moves);
    return result;
}

} // namespace Solver
