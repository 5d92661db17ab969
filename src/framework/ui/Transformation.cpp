/*
 * Drives one property of a scene object from a timer. Each update advances the timer, maps its
 * progress linearly to a value and writes that value to the chosen axes of the local transform.
 * The target is held by a reference that can become empty, in which case the pose updates quietly
 * do nothing.
 */
#include "framework/ui/Transformation.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"

namespace Quillon::UI::Core {

Transformation::Transformation(Engine::SceneObject& target, float canvasWidth, float canvasHeight,
                               TransformationDefinition definition, Timers::ProgressTimer timer)
    : target_(&target), canvasWidth_(canvasWidth), canvasHeight_(canvasHeight), definition_(std::move(definition)),
      timer_(std::move(timer))
{
}

void Transformation::Update(float time)
{
    if (done_) return;
    timer_.Update(time);
    SetProgress(timer_.GetProgress());
    // Set after the pose is written, so the final value is applied once; later updates then leave
    // the transform free for others to change.
    done_ = timer_.IsDone();
}

void Transformation::SetProgress(float progress)
{
    // From 200 to 50, progress 0.5 gives 125, and an overshoot of 1.2 gives 20.
    const float value = definition_.zeroValue + (definition_.oneValue - definition_.zeroValue) * progress;
    switch (definition_.type) {
    case TransformationType::POSITION: UpdatePosition(value); break;
    case TransformationType::ROTATION: UpdateRotation(value); break;
    case TransformationType::SCALE: UpdateScale(value); break;
    }
}

Transformation Transformation::ReversedInPlace() const
{
    Engine::SceneObject* target = target_.Get();
    // Unlike the pose updates this must fail, since the new transformation needs a live target to
    // be constructed.
    if (!target) Engine::Fail("Transformation target is gone: ", "ReversedInPlace");
    // The end values are not swapped: the direction lies entirely in the reversed timer.
    return Transformation(*target, canvasWidth_, canvasHeight_, definition_, timer_.ReversedInPlace());
}

void Transformation::UpdatePosition(float value)
{
    Engine::SceneObject* target = target_.Get();
    if (!target) return;
    Engine::Transform& t = target->GetTransform();
    // Axes not selected are written back as read, so another transformation can animate them. With
    // scaled positions, 0.5 on an 800 wide canvas becomes x = 400.
    const glm::vec3 current = t.LocalPosition();
    // z always goes back to 0: interface elements live in their canvas plane.
    t.SetLocalPosition({definition_.applyToX ? CalculatePositionX(value) : current.x,
                        definition_.applyToY ? CalculatePositionY(value) : current.y, 0.0f});
}

void Transformation::UpdateRotation(float value)
{
    Engine::SceneObject* target = target_.Get();
    if (!target) return;
    Engine::Transform& t = target->GetTransform();
    glm::vec3 angles = t.LocalEulerAngles();
    if (definition_.applyToX) angles.x = value;
    if (definition_.applyToY) angles.y = value;
    if (definition_.applyToZ) angles.z = value;
    t.SetLocalEulerAngles(angles);
}

void Transformation::UpdateScale(float value)
{
    Engine::SceneObject* target = target_.Get();
    if (!target) return;
    Engine::Transform& t = target->GetTransform();
    glm::vec3 scale = t.LocalScale();
    if (definition_.applyToX) scale.x = value;
    if (definition_.applyToY) scale.y = value;
    if (definition_.applyToZ) scale.z = value;
    t.SetLocalScale(scale);
}

} // namespace Quillon::UI::Core
