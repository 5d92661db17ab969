/*
 * Drives a timer and hands its progress to the subclass, then switches itself off and performs the
 * end action once the timer is done.
 */
#include "framework/animation/LoopableAnimation.h"

#include "framework/data/curves/EditorCurve.h"

namespace Quillon::Animation {

void LoopableAnimation::Awake()
{
    SetStartValues();
    state_ = initialState;
}

void LoopableAnimation::EnsureTimer()
{
    // The timing fields are read only when the timer is first built; Restart rewinds that same
    // timer and does not read them again.
    if (!timer_)
        timer_.emplace(loops, delay, loopDelay, duration, loopLinger, linger, Data::Curves::EditorCurve::Of(curve));
}

void LoopableAnimation::Restart(bool applyImmediately)
{
    EnsureTimer();
    timer_->Restart();
    state_ = State::ACTIVE;
    if (applyImmediately) DoUpdate(0.0f);
}

void LoopableAnimation::DoUpdate(float time)
{
    EnsureTimer();
    if (state_ == State::INACTIVE) return;
    timer_->Update(time);
    DoSpecificUpdate(timer_->GetProgress());
    if (timer_->IsDone()) {
        state_ = State::INACTIVE;
        PerformEndAction(*this, endAction);
    }
}

} // namespace Quillon::Animation
