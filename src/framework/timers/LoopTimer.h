#pragma once
#include "framework/timers/ProgressTimer.h"

#include <optional>

namespace Quillon::Timers {

// A delay, then a number of loops of one inner timer (0 loops: without end), then a linger. Time that an update
// carries past the end of one phase or loop goes on into the next.
class LoopTimer {
public:
    enum class State : int { DELAY = 0, LOOPS = 1, LINGER = 2, DONE = 3 };

    // Fails with "Invalid delay: " or "Invalid linger: " and the value; loopDelay, duration and loopLinger are
    // checked by the inner timer.
    LoopTimer(int loops, float delay, float loopDelay, float duration, float loopLinger, float linger,
              Data::Curves::CurvePtr curve);

    void Restart();
    void Update(float time);
    // The curve at 0 during the delay, the running loop's value during the loops, the curve at 1 afterwards.
    float GetProgress() const { return loopTimer_.GetProgress(); }
    bool IsDone() const { return state_ == State::DONE; }
    float GetSpillTime() const { return lingerTimer_ ? lingerTimer_->GetSpillTime() : loopTimer_.GetSpillTime(); }

    State GetState() const { return state_; }
    int LoopsRemaining() const { return loopsRemaining_; }

private:
    int loops_;
    std::optional<ProgressTimer> delayTimer_;
    ProgressTimer loopTimer_;
    std::optional<ProgressTimer> lingerTimer_;
    State state_ = State::DELAY;
    int loopsRemaining_ = 0;
};

} // namespace Quillon::Timers
