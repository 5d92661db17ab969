#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerHandler.h"

#include <glm/glm.hpp>

namespace Engine::UI {

class Graphic;

// The tints of a button's target graphic per state, multiplied by colorMultiplier, faded over fadeDuration.
struct ColorBlock {
    glm::vec4 normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 highlightedColor{0.93f, 0.93f, 0.93f, 1.0f};
    glm::vec4 pressedColor{0.75f, 0.75f, 0.75f, 1.0f};
    glm::vec4 selectedColor{0.93f, 0.93f, 0.93f, 1.0f};
    glm::vec4 disabledColor{0.7f, 0.7f, 0.7f, 0.6f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.08f;
};

enum class SelectionState { NORMAL, HIGHLIGHTED, PRESSED, SELECTED, DISABLED };

// A clickable element. It takes presses even when not interactable (so what lies under it gets nothing), but
// only an interactable button clicks.
class Button : public Component, public PointerHandler {
public:
    Event<> onClick;
    ColorBlock colors;
    // Tinted by state; the Graphic on the same object unless set.
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);

    // A tap as the player would make it: invokes onClick when the button is active, enabled and interactable.
    // Returns whether it clicked.
    bool Click();

    SelectionState CurrentState() const;
    // The tint the target graphic fades towards in the current state.
    glm::vec4 TargetTint() const;

    bool TakesPresses() const override { return true; }
    void OnPointerEnter(const PointerEventData&) override;
    void OnPointerExit(const PointerEventData&) override;
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerClick(const PointerEventData&) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update(float deltaTime) override;

private:
    void ApplyTint(bool instant);

    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
    glm::vec4 fadeFrom_{1.0f};
    glm::vec4 fadeTo_{1.0f};
    float fadeTime_ = 0.0f;
};

} // namespace Engine::UI
