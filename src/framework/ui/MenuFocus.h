#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quillon::UI::Core {

class Menu;
class Menus;

// Keeps the keyboard's focus on the current screen: the event system's focus scope is the screen in front,
// none while screens slide. On screens without a board (every screen but `boardMenu`) Up and Down step the focus
// as shift+Tab and Tab do, and Return or Space with nothing focused focuses the first button, so a game
// controller's d-pad and A button work the menus.
class MenuFocus : public Engine::Component {
public:
    Engine::Ref<Menus> menus;
    Engine::Ref<Menu> boardMenu;
    // A screen that moves a cursor of its own with the arrows, Return and Space (the editor's board); Tab still
    // steps through its buttons.
    Engine::Ref<Menu> cursorMenu;

protected:
    void Update(float deltaTime) override;
};

} // namespace Quillon::UI::Core
