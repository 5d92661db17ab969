#pragma once
#include "engine/Ref.h"
#include "framework/timers/ProgressTimer.h"
#include "framework/ui/TransformationDefinition.h"

namespace Engine {
class SceneObject;
}

namespace Quillon::UI::Core {

// One running animation of one property of an element's local transform.
class Transformation {
public:
    Transformation(Engine::SceneObject& target, float canvasWidth, float canvasHeight,
                   TransformationDefinition definition, Timers::ProgressTimer timer);

    // Advances the timer and applies the pose; a done transformation ignores further updates.
    void Update(float time);
    // The pose of the first instant (also during a delay).
    void SetStartValues() { Update(0.0f); }
    // Applies the value at the given curve output, unclamped.
    void SetProgress(float progress);
    bool IsDone() const { return timer_.IsDone(); }
    // Continues backwards from where it stands, as a new transformation.
    Transformation ReversedInPlace() const;

    float CalculatePositionX(float value) const { return definition_.scaledPositions ? canvasWidth_ * value : value; }
    float CalculatePositionY(float value) const { return definition_.scaledPositions ? canvasHeight_ * value : value; }

    const Timers::ProgressTimer& Timer() const { return timer_; }
    const TransformationDefinition& Definition() const { return definition_; }
    Engine::SceneObject* Target() const { return target_.Get(); }

private:
    void UpdatePosition(float value);
    void UpdateRotation(float value);
    void UpdateScale(float value);

    Engine::Ref<Engine::SceneObject> target_;
    float canvasWidth_;
    float canvasHeight_;
    TransformationDefinition definition_;
    Timers::ProgressTimer timer_;
    bool done_ = false;
};

} // namespace Quillon::UI::Core
