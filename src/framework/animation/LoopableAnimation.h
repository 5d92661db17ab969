#pragma once
#include "engine/Component.h"
#include "engine/KeyframeCurve.h"
#include "framework/animation/AnimationEndAction.h"
#include "framework/timers/LoopTimer.h"

#include <optional>

namespace Quillon::Animation {

// Animates its own scene object along a curve: a delay, a number of loops (0: without end) each with its own
// delay and linger, a final linger, then the end action. Configure the fields before the component wakes (in
// the template that builds the object): the start values are captured then.
class LoopableAnimation : public Engine::Component {
public:
    enum class State : std::int32_t { ACTIVE = 0, INACTIVE = 1 };

    int loops = 0;
    // Maps the loop's linear progress (0..1) to the value handed to the animation.
    Engine::KeyframeCurve curve = Engine::KeyframeCurve::Linear();
    float delay = 0.0f;
    float loopDelay = 0.0f;
    float duration = 1.0f;
    float loopLinger = 0.0f;
    float linger = 0.0f;
    AnimationEndAction endAction = AnimationEndAction::NONE;
    State initialState = State::ACTIVE;

    // Rewinds and activates; with applyImmediately the first pose is applied in the same frame.
    void Restart(bool applyImmediately);
    // Stops advancing; the timer keeps its place.
    void Pause() { state_ = State::INACTIVE; }
    void Resume() { state_ = State::ACTIVE; }
    State GetState() const { return state_; }
    // Empty until the first update or restart.
    const std::optional<Timers::LoopTimer>& Timer() const { return timer_; }

    // Advances by a time step and applies the pose (what each frame does with its delta time).
    void DoUpdate(float time);

protected:
    // Captures the object's current values; called once, when the component wakes.
    virtual void SetStartValues() = 0;
    // Applies the animation at a curve value.
    virtual void DoSpecificUpdate(float progress) = 0;

    void Awake() override;
    void Update(float deltaTime) override { DoUpdate(deltaTime); }

private:
    void EnsureTimer();

    std::optional<Timers::LoopTimer> timer_;
    State state_ = State::ACTIVE;
};

} // namespace Quillon::Animation
