/*
 * Moves a button between its hidden and shown poses, either at once or over successive updates.
 * The optional animation exists only while a transition is under way, and its presence tells a new
 * request whether to reverse or start afresh.
 */
#include "framework/ui/TransitionButton.h"

#include "engine/SceneObject.h"

namespace Quillon::UI::Core {

void TransitionButton::Awake()
{
    DisableableButton::Awake();
    // The initial pose follows the enabled flag without playing an animation.
    ApplyPoseAtOnce(isEnabled);
    state = State::NONE;
}

void TransitionButton::ApplyPoseAtOnce(bool shown)
{
    // Fresh and not kept: they only place the button.
    Transformations pose = transformationsDefinition.Instantiate(GetSceneObject(), nullptr, false, 0.0f);
    // Bypasses timer and curve, so delays do not hold the pose back.
    pose.SetProgress(shown ? 1.0f : 0.0f);
}

void TransitionButton::SetVisibleInstant(bool visible)
{
    SetEnabled(visible);
    ApplyPoseAtOnce(visible);
    // A stopped animation would otherwise be turned around by the next show or hide and play the wrong way.
    transformations.reset();
    state = State::NONE;
}

void TransitionButton::ShowAnimating()
{
    // A repeated show leaves a running one undisturbed, since the flag is already set when it
    // starts.
    if (isEnabled) return;
    state = State::TURNING_ON;
    SetEnabled(true);
    if (transformations)
        transformations = transformations->ReversedInPlace();
    else
        transformations = transformationsDefinition.Instantiate(GetSceneObject(), nullptr, false, 0.0f);
}

void TransitionButton::HideAnimating()
{
    if (!isEnabled) return;
    state = State::TURNING_OFF;
    SetEnabled(false);
    if (transformations)
        transformations = transformations->ReversedInPlace();
    else
        transformations = transformationsDefinition.Instantiate(GetSceneObject(), nullptr, true, 0.0f);
}

void TransitionButton::Update(float deltaTime)
{
    if (state == State::NONE || !transformations) return;
    transformations->Update(deltaTime);
    if (transformations->IsDone()) {
        // The last update has already written the end pose, so the animation can go.
        transformations.reset();
        state = State::NONE;
    }
}

} // namespace Quillon::UI::Core
