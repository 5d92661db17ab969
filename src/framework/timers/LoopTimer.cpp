/*
 * Chains an optional delay, a repeated inner timer and an optional linger into one state machine.
 * Update gives the time to the current phase; when the delay or the last loop ends, the spill time
 * goes on through a recursive call, so one long update can cross several phases. Restart resets
 * the timers, the counter and the state together, and a phase of zero length has no timer and is
 * skipped.
 */
#include "framework/timers/LoopTimer.h"

#include "engine/Error.h"

#include <limits>

namespace Quillon::Timers {
namespace {
// Checks linger along with delay because it runs while delayTimer_ is initialised, before the
// inner timer is built, so these two values are rejected first.
float ValidatedDelay(float delay, float linger)
{
    if (delay < 0.0f) Engine::Fail("Invalid delay: ", delay);
    if (linger < 0.0f) Engine::Fail("Invalid linger: ", linger);
    return delay;
}
} // namespace

LoopTimer::LoopTimer(int loops, float delay, float loopDelay, float duration, float loopLinger, float linger,
                     Data::Curves::CurvePtr curve)
    : loops_(loops),
      delayTimer_(ValidatedDelay(delay, linger) > 0.0f
                      ? std::optional<ProgressTimer>(ProgressTimer::Instant(delay, Data::Curves::Curve::LINEAR))
                      : std::nullopt),
      loopTimer_(ProgressTimer::Custom(loopDelay, duration, loopLinger, std::move(curve))),
      lingerTimer_(linger > 0.0f ? std::optional<ProgressTimer>(ProgressTimer::Instant(linger, Data::Curves::Curve::LINEAR))
                                 : std::nullopt)
{
    Restart();
}

void LoopTimer::Restart()
{
    loopsRemaining_ = loops_;
    if (delayTimer_) delayTimer_->Restart();
    loopTimer_.Restart();
    if (lingerTimer_) lingerTimer_->Restart();
    state_ = delayTimer_ ? State::DELAY : State::LOOPS;
}

void LoopTimer::Update(float time)
{
    switch (state_) {
    case State::DELAY:
        delayTimer_->Update(time);
        if (delayTimer_->IsDone()) {
            state_ = State::LOOPS;
            Update(delayTimer_->GetSpillTime());
        }
        break;
    case State::LOOPS:
        loopTimer_.Update(time);
        if (loops_ == 0) {
            while (loopTimer_.IsDone()) {
                // With loops of 1 s and a first update of 2.5 s, the spills are 1.5 and 0.5, which
                // leaves the timer 0.5 s into its third loop.
                float spill = loopTimer_.GetSpillTime();
                loopTimer_.Restart();
                loopTimer_.Update(spill);
            }
        } else {
            while (loopTimer_.IsDone()) {
                // A negative count holds the end for ever; keep the counter from running off the bottom.
                if (loopsRemaining_ > std::numeric_limits<int>::min()) --loopsRemaining_;
                // Leaving before the restart keeps the last loop finished, so the progress holds
                // its end value and the spill is still there for the linger.
                if (loopsRemaining_ <= 0) break;
                float spill = loopTimer_.GetSpillTime();
                loopTimer_.Restart();
                loopTimer_.Update(spill);
            }
        }
        if (loops_ >= 1 && loopsRemaining_ == 0) {
            if (lingerTimer_) {
                state_ = State::LINGER;
                Update(loopTimer_.GetSpillTime());
            } else {
                state_ = State::DONE;
            }
        }
        break;
    case State::LINGER:
        lingerTimer_->Update(time);
        if (lingerTimer_->IsDone()) state_ = State::DONE;
        break;
    case State::DONE:
        break;
    }
}

} // namespace Quillon::Timers
