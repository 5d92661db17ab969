/*
 * Copies isEnabled to the button's interactable flag at wake-up and on SetEnabled; without a
 * button the value is still stored and nothing fails.
 */
#include "framework/ui/DisableableButton.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"

namespace Quillon::UI::Core {

Engine::UI::Button* DisableableButton::GetButton() const { return GetComponent<Engine::UI::Button>(); }

void DisableableButton::Awake()
{
    if (auto* button = GetButton()) button->SetInteractable(isEnabled);
}

void DisableableButton::SetEnabled(bool enabled)
{
    isEnabled = enabled;
    if (auto* button = GetButton()) button->SetInteractable(enabled);
}

} // namespace Quillon::UI::Core
