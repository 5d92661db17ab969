/*
 * Builds a new, independent loop timer per call from the tuned timings and the wrapped keyframe
 * curve.
 */
#include "framework/data/curves/LoopableCurve.h"

#include "framework/data/curves/EditorCurve.h"

namespace Quillon::Data::Curves {

Timers::LoopTimer LoopableCurve::CreateTimer() const
{
    return Timers::LoopTimer(loops, delay, loopDelay, duration, loopLinger, linger, EditorCurve::Of(curve));
}

} // namespace Quillon::Data::Curves
