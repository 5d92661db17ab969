/*
 * Plays legs in order within one time budget, so a long frame can finish several of them.
 */
#include "game/moves/core/Legs.h"

namespace Game::Moves::Core {

// Each leg starts once, so this capacity is enough for the whole sequence.
Legs::Legs(LegList legs) : legs_(std::move(legs)) { startedLegs_.reserve(legs_.size()); }

bool Legs::Apply(float deltaTime, const Assets::SharedAssets& a)
{
    while (current_ < legs_.size()) {
        Leg& leg = *legs_[current_];
        if (legJustChanged_) {
            startedLegs_.push_back(&leg);
            legJustChanged_ = false;
        }
        leg.Apply(deltaTime, a);
        if (!leg.IsDone()) return false;
        // If a 0.5 leg gets 0.75 on its first frame, the next leg starts with 0.25.
        deltaTime = leg.GetSpillTime();
        ++current_;
        // True comes only from this call; later calls skip the loop and return false, so
        // Sequence::Apply remembers the result.
        if (current_ == legs_.size()) return true;
        legJustChanged_ = true;
    }
    return false;
}

} // namespace Game::Moves::Core
