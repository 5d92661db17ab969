/*
 * Presses a screen's back button when it is interactable, and sets the interactable state of the
 * screen's buttons as a group, which Menus uses to block them while a transition runs.
 */
#include "framework/ui/Menu.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/ui/DisableableButton.h"
#include "framework/ui/Menus.h"

namespace Quillon::UI::Core {

void Menu::SetMenus(Menus* owner) { menus = owner; }

void Menu::BackButtonPressed()
{
    Engine::UI::Button* button = optionalBackButton.Get();
    if (button && button->IsInteractable()) button->Click();
}

void Menu::SetAllButtonsEnabled(bool enabled)
{
    for (Engine::UI::Button* button : GetSceneObject().GetComponentsInChildren<Engine::UI::Button>(false))
        SetButtonEnabled(*button, enabled);
}

void Menu::SetButtonEnabled(Engine::UI::Button& button, bool enabled)
{
    const DisableableButton* own = button.GetComponent<DisableableButton>();
    // Asked for true, a button with isEnabled false still gets false; without that component the
    // caller's value applies as it is.
    button.SetInteractable(enabled && (!own || own->isEnabled));
}

} // namespace Quillon::UI::Core
