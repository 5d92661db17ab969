#pragma once
#include <functional>

namespace Game::Coins {

// One timed step of the coin display: a duration and the easing of its progress. Advanced by the owner.
class CoinStep {
public:
    using Curve = std::function<float(float)>;

    CoinStep() = default;
    CoinStep(float stepDuration, Curve easing);

    void Restart() { time = 0.0f; }
    void Update(float deltaTime) { time += deltaTime; }
    float GetLinearProgress() const;
    // The eased progress; a curve may overshoot 1 on the way.
    float GetProgress() const { return curve ? curve(GetLinearProgress()) : GetLinearProgress(); }
    bool IsDone() const { return time >= duration; }

private:
    float duration = 1.0f;
    Curve curve;
    float time = 0.0f;
};

} // namespace Game::Coins
