#pragma once
#include "engine/Component.h"

namespace Engine::UI {
class Button;
}

namespace Quillon::UI::Core {

// A button's own availability, which menu-wide switching never overrides: a button whose isEnabled is false stays
// non-interactable when its whole menu is switched on again. Lives on the button's object.
// SetEnabled here hides the component's own switch (still reachable as Engine::Component::SetEnabled).
class DisableableButton : public Engine::Component {
public:
    bool isEnabled = true;

    // isEnabled = enabled, and the button's interactable flag follows.
    void SetEnabled(bool enabled);
    Engine::UI::Button* GetButton() const;

protected:
    // The button becomes interactable exactly when isEnabled.
    void Awake() override;
};

} // namespace Quillon::UI::Core
