#pragma once
#include "engine/Json.h"
#include "engine/KeyframeCurve.h"
#include "framework/timers/LoopTimer.h"

namespace Quillon::Data::Curves {

// A keyframe curve with the timing of a loop timer, as tuned in the data. loops = 0 loops without end.
struct LoopableCurve {
    Engine::KeyframeCurve curve = Engine::KeyframeCurve::Linear();
    int loops = 0;
    float delay = 0.0f;
    float loopDelay = 0.0f;
    float duration = 1.0f;
    float loopLinger = 0.0f;
    float linger = 0.0f;

    Timers::LoopTimer CreateTimer() const;
};

MEADOW_JSON_RECORD(LoopableCurve, curve, loops, delay, loopDelay, duration, loopLinger, linger)

} // namespace Quillon::Data::Curves
