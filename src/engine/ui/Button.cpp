/*
 * Turns pointer events and interactability into a state, and the state into a tint that fades on
 * the target graphic. The pointer handlers only set flags; Update works out the state anew each
 * time and starts a fade when its tint has changed. Clicks run separately through Click, whether
 * they come from the pointer or from code.
 */
#include "engine/ui/Button.h"

#include "engine/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace Engine::UI {

void Button::Awake()
{
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyTint(true);
}

void Button::OnEnable()
{
    // Clears what was left from before the button was disabled, so it does not come back looking
    // hovered or pressed.
    hovered_ = false;
    pressed_ = false;
    ApplyTint(true);
}

void Button::SetInteractable(bool interactable)
{
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    if (!interactable_) pressed_ = false;
    ApplyTint(false);
}

bool Button::Click()
{
    if (!IsActiveAndEnabled() || !interactable_) return false;
    onClick.Invoke();
    return true;
}

SelectionState Button::CurrentState() const
{
    // The order is the priority: a disabled button stays disabled under the pointer, and a press
    // hides the hover.
    if (!interactable_) return SelectionState::DISABLED;
    if (pressed_) return SelectionState::PRESSED;
    if (hovered_) return SelectionState::HIGHLIGHTED;
    const EventSystem* events = EventSystem::Current();
    if (events && events->Selected() == &GetSceneObject()) return SelectionState::SELECTED;
    return SelectionState::NORMAL;
}

glm::vec4 Button::TargetTint() const
{
    glm::vec4 c = colors.normalColor;
    switch (CurrentState()) {
    case SelectionState::NORMAL: c = colors.normalColor; break;
    case SelectionState::HIGHLIGHTED: c = colors.highlightedColor; break;
    case SelectionState::PRESSED: c = colors.pressedColor; break;
    case SelectionState::SELECTED: c = colors.selectedColor; break;
    case SelectionState::DISABLED: c = colors.disabledColor; break;
    }
    // The multiplier also scales alpha, and the clamp keeps the result in range: 0.75 times 2 ends
    // at 1.
    return glm::clamp(c * colors.colorMultiplier, glm::vec4(0.0f), glm::vec4(1.0f));
}

void Button::ApplyTint(bool instant)
{
    Graphic* graphic = targetGraphic.Get();
    const glm::vec4 target = TargetTint();
    if (!graphic) {
        fadeTo_ = target;
        return;
    }
    if (instant || colors.fadeDuration <= 0.0f) {
        graphic->SetTint(target);
        fadeFrom_ = fadeTo_ = target;
        // Marks the fade as finished, so Update has nothing left to blend.
        fadeTime_ = colors.fadeDuration;
        return;
    }
    // Only a new target restarts the fade; repeated calls leave it running. It starts from the
    // tint shown now, so a reversal halfway does not jump.
    if (target != fadeTo_) {
        fadeFrom_ = graphic->Tint();
        fadeTo_ = target;
        fadeTime_ = 0.0f;
    }
}

void Button::Update(float deltaTime)
{
    // Hover, press and selection changes do not apply a tint themselves, so they are picked up
    // here.
    ApplyTint(false);
    Graphic* graphic = targetGraphic.Get();
    if (!graphic || colors.fadeDuration <= 0.0f) return;
    // Comparing the tint as well means that a finished fade is put back if something else changed
    // the graphic's tint.
    if (fadeTime_ >= colors.fadeDuration && graphic->Tint() == fadeTo_) return;
    fadeTime_ = std::min(fadeTime_ + deltaTime, colors.fadeDuration);
    // With a duration of 0.08, an elapsed 0.02 gives a quarter of the way.
    graphic->SetTint(glm::mix(fadeFrom_, fadeTo_, fadeTime_ / colors.fadeDuration));
}

void Button::OnPointerEnter(const PointerEventData&) { hovered_ = true; }
void Button::OnPointerExit(const PointerEventData&)
{
    hovered_ = false;
    // Leaving ends the pressed look; coming back with the pointer still held shows only the hover
    // until the next press.
    pressed_ = false;
}
void Button::OnPointerDown(const PointerEventData&) { pressed_ = interactable_; }
void Button::OnPointerUp(const PointerEventData&) { pressed_ = false; }
void Button::OnPointerClick(const PointerEventData&) { Click(); }

} // namespace Engine::UI
