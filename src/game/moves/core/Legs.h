#pragma once
#include "game/moves/core/Leg.h"

#include <span>
#include <vector>

namespace Game::Moves::Core {

// Runs one sequence's legs one after another, carrying each leg's spill time into the next in the same frame.
class Legs {
public:
    explicit Legs(LegList legs);

    // True when the last leg has just finished.
    bool Apply(float deltaTime, const Assets::SharedAssets& a);

    const std::vector<Leg*>& GetStartedLegs() const { return startedLegs_; }
    void ClearStartedLegs() { startedLegs_.clear(); }

    // The legs not yet finished; the first one is running.
    std::span<const std::unique_ptr<Leg>> Remaining() const
    {
        return std::span<const std::unique_ptr<Leg>>(legs_).subspan(current_);
    }
    // Every leg of the sequence in playing order, finished ones included.
    const LegList& All() const { return legs_; }

private:
    // Finished legs stay owned here (the started list may still point at them); current_ marks the front.
    LegList legs_;
    std::size_t current_ = 0;
    std::vector<Leg*> startedLegs_;
    bool legJustChanged_ = true;
};

} // namespace Game::Moves::Core
