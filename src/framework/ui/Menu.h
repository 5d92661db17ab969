#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

#include <glm/glm.hpp>

namespace Engine::UI {
class Button;
}

namespace Quillon::UI::Core {

class Menus;

// The base of every screen: sits on the root object of the screen's interface, under the one Menus component.
class Menu : public Engine::Component {
public:
    Engine::Ref<Menus> menus;
    // This menu wants the veil while it is shown.
    bool veil = false;
    bool hasCustomVeilColor = false;
    glm::vec4 customVeilColor{0.0f, 0.0f, 0.0f, 0.0f};
    // Clicked by the back key.
    Engine::Ref<Engine::UI::Button> optionalBackButton;

    // Called by Menus around each transition.
    virtual void TransitionInStarting() {}
    virtual void TransitionInDone() {}
    virtual void TransitionOutStarting() {}
    virtual void TransitionOutDone() {}
    // Clicks the back button as a tap would, if there is one and it is interactable.
    virtual void BackButtonPressed();

    void SetMenus(Menus* owner);
    // Every button among the active descendants; a button whose DisableableButton is off stays off.
    void SetAllButtonsEnabled(bool enabled);

protected:
    Menu() = default;

private:
    static void SetButtonEnabled(Engine::UI::Button& button, bool enabled);
};

} // namespace Quillon::UI::Core
