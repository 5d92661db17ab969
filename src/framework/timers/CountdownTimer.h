#pragma once
#include <algorithm>

namespace Quillon::Timers {

// A plain countdown. timeLeft may go below 0 by at most one update; the getters report at least 0.
class CountdownTimer {
public:
    explicit CountdownTimer(float duration) : latestDuration(duration), timeLeft(duration) {}

    void StartWithDuration(float duration) { latestDuration = timeLeft = duration; }
    void Restart() { timeLeft = latestDuration; }
    void Update(float time)
    {
        if (timeLeft > 0.0f) timeLeft -= time;
    }
    bool IsDone() const { return timeLeft <= 0.0f; }
    void EnsureTimeLeftAtLeast(float minimumTimeLeft) { timeLeft = std::max(timeLeft, minimumTimeLeft); }
    float GetTimeLeft() const { return std::max(timeLeft, 0.0f); }
    // latestDuration must be positive when a fraction is asked for.
    float GetFractionLeft() const { return GetTimeLeft() / latestDuration; }

    float latestDuration;
    float timeLeft;
};

} // namespace Quillon::Timers
