#pragma once
#include "framework/data/curves/Curve.h"

namespace Quillon::Timers {

// One run of delay, duration and linger, advanced by its owner; the progress over the duration is shaped by a
// curve. `time` counts from the end of the delay (negative during it) and is never clamped, so the part of the
// updates past the end (the spill time) can be handed on to the next timer of a chain.
class ProgressTimer {
public:
    using CurvePtr = Data::Curves::CurvePtr;

    // Fails with "Invalid delay: " (delay < 0), "Invalid duration: " (duration <= 0) or "Invalid linger: "
    // (linger < 0), checked in that order, followed by the value.
    ProgressTimer(float delay, float duration, float linger, CurvePtr curve);

    static ProgressTimer Instant(float duration, CurvePtr curve) { return ProgressTimer(0.0f, duration, 0.0f, std::move(curve)); }
    static ProgressTimer Delayed(float delay, float duration, CurvePtr curve) { return ProgressTimer(delay, duration, 0.0f, std::move(curve)); }
    static ProgressTimer Lingering(float duration, float linger, CurvePtr curve) { return ProgressTimer(0.0f, duration, linger, std::move(curve)); }
    static ProgressTimer Custom(float delay, float duration, float linger, CurvePtr curve) { return ProgressTimer(delay, duration, linger, std::move(curve)); }

    float GetLinearProgress() const;
    float GetProgress() const { return curve_->GetValue(GetLinearProgress()); }

    bool IsInDelayPhase() const { return time_ < 0.0f; }
    bool IsInProgress() const { return time_ >= 0.0f && time_ < duration_; }
    bool IsLingering() const { return time_ >= duration_ && time_ < duration_ + linger_; }
    bool IsDone() const { return time_ >= duration_ + linger_; }
    // Positive once done: how far the updates went past the end.
    float GetSpillTime() const { return time_ - (duration_ + linger_); }
    float GetTotalDuration() const { return delay_ + duration_ + linger_; }

    void Restart() { time_ = delay_ == 0.0f ? 0.0f : -delay_; }
    // Not validated: callers pass a duration they have checked.
    void RestartWithNewDuration(float duration)
    {
        duration_ = duration;
        Restart();
    }
    void Update(float deltaTime) { time_ += deltaTime; }
    float UpdateAndGetProgress(float deltaTime)
    {
        Update(deltaTime);
        return GetProgress();
    }

    // A new timer that plays the rest of this run backwards from the current point (this one is unchanged),
    // lingering for this timer's delay, so the whole reversed run is as long as this one.
    ProgressTimer ReversedInPlace() const { return ReversedInPlace(delay_); }
    ProgressTimer ReversedInPlaceWithoutLingering() const { return ReversedInPlace(0.0f); }
    ProgressTimer ReversedInPlace(float linger) const;

    float Delay() const { return delay_; }
    float Duration() const { return duration_; }
    float Linger() const { return linger_; }
    float Time() const { return time_; }
    const CurvePtr& GetCurve() const { return curve_; }

private:
    float delay_;
    float duration_;
    float linger_;
    CurvePtr curve_;
    float time_;
};

} // namespace Quillon::Timers
