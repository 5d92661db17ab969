#pragma once
#include "framework/ui/Menu.h"

namespace Game::UI::Controls {

// What each key and controller button does; reached from the settings and back to them.
class ControlsMenu : public Quillon::UI::Core::Menu {
public:
    void ReturnClicked();
};

} // namespace Game::UI::Controls
