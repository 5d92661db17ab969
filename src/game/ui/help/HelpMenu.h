#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "framework/ui/Menu.h"

namespace Quillon::UI::Core {
class Menus;
}
namespace Game::UI::Game {
class GameMenu;
}

namespace Game::UI::Help {

// How to play: the goal, how each creature moves, the keys. Opened by F1 from any screen or from the settings,
// and back to the screen it was opened from.
class HelpMenu : public Quillon::UI::Core::Menu {
public:
    void ReturnClicked();
};

// Opens the help screen on F1 from whatever screen is in front, once no screen slides and no move plays.
class HelpKey : public Engine::Component {
public:
    Engine::Ref<Quillon::UI::Core::Menus> menus;
    Engine::Ref<HelpMenu> help;
    Engine::Ref<Game::GameMenu> boardMenu;

protected:
    void Update(float deltaTime) override;
};

} // namespace Game::UI::Help
