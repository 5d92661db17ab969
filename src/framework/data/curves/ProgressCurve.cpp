/*
 * Turns tuned timings into progress timers, forwards or backwards; a reversed timer swaps delay
 * and linger and reads the curve from its end.
 */
#include "framework/data/curves/ProgressCurve.h"

#include "framework/data/curves/EditorCurve.h"

#include <algorithm>

namespace Quillon::Data::Curves {

Timers::ProgressTimer ProgressCurve::CreateTimer() const
{
    return Timers::ProgressTimer::Custom(delay, duration, linger, EditorCurve::Of(curve));
}

Timers::ProgressTimer ProgressCurve::CreateReversedTimer() const
{
    return Timers::ProgressTimer::Custom(linger, duration, delay, EditorCurve::Of(curve)->Reverse());
}

Timers::ProgressTimer ProgressCurve::CreateReversedTimerWithTotalDuration(float reverseDuration) const
{
    // Delay 1, duration 2, linger 0.5 and reverseDuration 5 give 1.5 + 0.5 = 2, so the run lasts 2
    // + 2 + 1 = 5.
    float reverseDelay = std::max(0.0f, reverseDuration - TotalDuration()) + linger;
    return Timers::ProgressTimer::Custom(reverseDelay, duration, delay, EditorCurve::Of(curve)->Reverse());
}

} // namespace Quillon::Data::Curves
