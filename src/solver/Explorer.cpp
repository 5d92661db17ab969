#include "solver/Explorer.h"

#include "solver/LayeredSearch.h"

#include <algorithm>
#include <cmath>

namespace Solver {

double Exploration::Difficulty() const
{
    if (!solvable) return 0.0;
    return shortest + 2.0 * std::log10(double(std::max<std::uint64_t>(states, 1))) + 5.0 * DeadEndShare() -
           std::log2(double(std::max<std::uint64_t>(shortestSolutions, 1)));
}

namespace {

// The explorer's part of the walk. Per state: the number of shortest swipe sequences reaching it, its depth, and
// the set of first moves (as the depth-1 states they lead to) that some shortest sequence to it starts with. The
// layer that first solves is walked to its end, so that every shortest solution is counted.
class Measuring {
public:
    static constexpr bool STATE_INDICES = true;
    static constexpr bool DEAD_ENDS = true;

    Measuring(const LayeredSearch<>& search, const ExploreOptions& options, Exploration& result)
        : search_(search), options_(options), result_(result)
    {
    }

    bool Solved(std::size_t state, int depth, std::uint32_t via)
    {
        if (!result_.solvable) {
            solvedFrom_ = state;
            solvedVia_ = via;
        }
        result_.solvable = true;
        result_.shortestSolutions = SaturatingAdd(result_.shortestSolutions, paths_[state]);
        if (depth == 0) {
            firstMoveTarget_.push_back(0);
            firstMoveSolves_.push_back(true);
        } else {
            for (std::size_t w = 0; w < maskWords_; ++w) liveMask_[w] |= masks_[state * maskWords_ + w];
        }
        return false;
    }
    void Reached(std::size_t state, int depth, std::uint32_t, std::size_t child, bool added)
    {
        if (added) {
            paths_.push_back(paths_[state]);
            depth_.push_back(std::uint16_t(depth + 1));
            if (depth > 0) {
                masks_.resize(masks_.size() + maskWords_);
                std::copy_n(masks_.begin() + std::ptrdiff_t(state * maskWords_), maskWords_,
                            masks_.end() - std::ptrdiff_t(maskWords_));
            }
        } else if (depth_[child] == depth + 1) {
            paths_[child] = SaturatingAdd(paths_[child], paths_[state]);
            if (depth > 0)
                for (std::size_t w = 0; w < maskWords_; ++w) masks_[child * maskWords_ + w] |= masks_[state * maskWords_ + w];
        }
        if (depth == 0) {
            firstMoveTarget_.push_back(child);
            firstMoveSolves_.push_back(false);
        }
    }
    void DeadEnd(std::size_t, int depth, std::uint32_t)
    {
        if (depth == 0) {
            firstMoveTarget_.push_back(0);
            firstMoveSolves_.push_back(false);
        }
    }
    bool Expanded(std::size_t)
    {
        const auto& store = search_.Store();
        if (store.Size() < options_.maxStates && !store.OverBudget(options_.maxBytes)) return false;
        result_.exhausted = true;
        result_.solvable = false;
        return true;
    }
    bool LayerDone(int depth)
    {
        if (depth == 0) {
            // Each depth-1 state is its own first move; the masks start here.
            const std::size_t size = search_.Store().Size(), first = size - 1;
            maskWords_ = (first + 63) / 64;
            masks_.assign(size * maskWords_, 0);
            for (std::size_t s = 1; s <= first; ++s) masks_[s * maskWords_ + (s - 1) / 64] |= 1ull << ((s - 1) % 64);
            liveMask_.assign(maskWords_, 0);
        }
        return result_.solvable;
    }

    // Once the walk is over: the counts of first moves and one shortest solution.
    void Finish()
    {
        result_.states = search_.Store().Size();
        if (result_.exhausted) return;
        result_.firstMoves = int(firstMoveTarget_.size());
        if (!result_.solvable) return;
        result_.shortest = depth_.size() > solvedFrom_ ? depth_[solvedFrom_] + 1 : 1;
        for (std::size_t i = 0; i < firstMoveTarget_.size(); ++i) {
            const std::size_t s = firstMoveTarget_[i];
            const bool live = firstMoveSolves_[i] ||
                              (s > 0 && maskWords_ > 0 && (liveMask_[(s - 1) / 64] >> ((s - 1) % 64) & 1) != 0);
            result_.liveFirstMoves += live;
        }
        result_.solution = search_.PathTo(solvedFrom_, solvedVia_);
    }

private:
    const LayeredSearch<>& search_;
    const ExploreOptions& options_;
    Exploration& result_;
    std::vector<std::uint64_t> paths_{1};
    std::vector<std::uint16_t> depth_{0};
    std::size_t maskWords_ = 0;
    std::vector<std::uint64_t> masks_;
    std::vector<std::uint64_t> liveMask_;
    std::vector<std::size_t> firstMoveTarget_; // per counted first swipe: its depth-1 state, or 0 for a dead one
    std::vector<bool> firstMoveSolves_;
    std::size_t solvedFrom_ = 0;
    std::uint32_t solvedVia_ = 0;
};

} // namespace

Exploration Explore(const CompactLevel& level, const ExploreOptions& options)
{
    Exploration result;
    if (level.GoalCount() == 0) return result; // nothing to walk towards: not a level the measures describe
    LayeredSearch<> search(level);
    Measuring visitor(search, options, result);
    search.Run(options.maxMoves, visitor);
    visitor.Finish();
    return result;
}

} // namespace Solver
