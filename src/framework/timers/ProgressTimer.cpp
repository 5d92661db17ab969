/*
 * Validates a timer's phases, maps its time to linear progress and builds reversed copies.
 */
#include "framework/timers/ProgressTimer.h"

#include "engine/Error.h"

#include <algorithm>

namespace Quillon::Timers {

ProgressTimer::ProgressTimer(float delay, float duration, float linger, CurvePtr curve)
    : delay_(delay), duration_(duration), linger_(linger), curve_(std::move(curve)), time_(0.0f)
{
    if (delay < 0.0f) Engine::Fail("Invalid delay: ", delay);
    if (duration <= 0.0f) Engine::Fail("Invalid duration: ", duration);
    if (linger < 0.0f) Engine::Fail("Invalid linger: ", linger);
    if (!curve_) Engine::Fail("Invalid curve: ", "null");
    Restart();
}

float ProgressTimer::GetLinearProgress() const
{
    if (time_ <= 0.0f) return 0.0f;
    if (time_ >= duration_) return 1.0f;
    return time_ / duration_;
}

ProgressTimer ProgressTimer::ReversedInPlace(float linger) const
{
    // Delay and linger swap ends, and the part still to run is skipped in the copy. With delay 1,
    // duration 2, linger 1 and time 0.5, elapsed is 1.5, so the copy moves from -1 to 1.5: linear
    // progress 0.25 becomes 0.75.
    ProgressTimer reversed(linger_, duration_, linger, curve_->Reverse());
    float total = delay_ + duration_ + linger_;
    float elapsed = std::clamp(delay_ + time_, 0.0f, total);
    reversed.time_ += total - elapsed;
    return reversed;
}

} // namespace Quillon::Timers
