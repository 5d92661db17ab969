#pragma once
#include "engine/Json.h"
#include "engine/KeyframeCurve.h"
#include "framework/timers/ProgressTimer.h"

namespace Quillon::Data::Curves {

// A keyframe curve with its timing, as tuned in the data; makes the timers that play it.
struct ProgressCurve {
    Engine::KeyframeCurve curve = Engine::KeyframeCurve::Linear();
    float delay = 0.0f;
    float duration = 1.0f;
    float linger = 0.0f;

    float TotalDuration() const { return delay + duration + linger; }
    Timers::ProgressTimer CreateTimer() const;
    // The same run backwards: the old linger becomes the delay and the old delay the linger.
    Timers::ProgressTimer CreateReversedTimer() const;
    // As CreateReversedTimer, with the delay stretched so that the reversed run ends no earlier than
    // reverseDuration after its start.
    Timers::ProgressTimer CreateReversedTimerWithTotalDuration(float reverseDuration) const;
};

MEADOW_JSON_RECORD(ProgressCurve, curve, delay, duration, linger)

} // namespace Quillon::Data::Curves
