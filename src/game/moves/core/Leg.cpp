/*
 * Turns elapsed time into progress for one leg and hands it to the animation with the leg's two
 * slots.
 */
#include "game/moves/core/Leg.h"

#include "framework/data/curves/Curve.h"

namespace Game::Moves::Core {

Leg::Leg(std::unique_ptr<Animations::LegAnimation> animation, Slots::Slot& from, Slots::Slot& to, float duration)
    : animation_(std::move(animation)), from_(&from), to_(&to),
      timer_(Quillon::Timers::ProgressTimer::Instant(duration, Quillon::Data::Curves::Curve::LINEAR))
{
}

void Leg::Apply(float time, const Assets::SharedAssets& a)
{
    // The timer moves first, so the animation draws this frame's progress and not the last one's.
    timer_.Update(time);
    animation_->Apply(*from_, *to_, timer_.GetProgress(), a);
}

} // namespace Game::Moves::Core
