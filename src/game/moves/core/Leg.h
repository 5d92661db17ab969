#pragma once
#include "framework/timers/ProgressTimer.h"
#include "game/moves/animations/LegAnimation.h"
#include "game/moves/core/LegType.h"

#include <memory>
#include <vector>

namespace Game::Moves::Core {

// One timed piece of a creature's travel between two cells (equal for legs on the spot).
class Leg {
public:
    // The duration must be greater than 0; the timer rejects anything else.
    Leg(std::unique_ptr<Animations::LegAnimation> animation, Slots::Slot& from, Slots::Slot& to, float duration);

    LegType Type() const { return animation_->Type(); }
    void Apply(float time, const Assets::SharedAssets& a);
    bool IsDone() const { return timer_.IsDone(); }
    float GetSpillTime() const { return timer_.GetSpillTime(); }
    float GetDuration() const { return timer_.GetTotalDuration(); }

    Slots::Slot& From() const { return *from_; }
    Slots::Slot& To() const { return *to_; }
    Animations::LegAnimation& Animation() const { return *animation_; }
    const Quillon::Timers::ProgressTimer& Timer() const { return timer_; }

private:
    std::unique_ptr<Animations::LegAnimation> animation_;
    Slots::Slot* from_;
    Slots::Slot* to_;
    Quillon::Timers::ProgressTimer timer_;
};

using LegList = std::vector<std::unique_ptr<Leg>>;

} // namespace Game::Moves::Core
