/*
 * Leads from the controls screen back to the settings through a menu transition.
 */
#include "game/ui/controls/ControlsMenu.h"

#include "framework/ui/Menus.h"
#include "game/ui/settings/SettingsMenu.h"

namespace Game::UI::Controls {

void ControlsMenu::ReturnClicked() { menus->Transition<Settings::SettingsMenu>(); }

} // namespace Game::UI::Controls
