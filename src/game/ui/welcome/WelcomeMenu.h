#pragma once
#include "engine/Ref.h"
#include "framework/ui/Menu.h"

#include <vector>

namespace Quillon::UI::Core {
class DependentPosition;
}
namespace Game::Levels {
class LevelStarter;
}
namespace Game::Persistence {
class Progress;
}

namespace Game::UI::Welcome {

// The screen the game opens on, with the level in play already set up behind it: play it, or (when a pack other
// than the one in play is new) go to the main menu first.
class WelcomeMenu : public Quillon::UI::Core::Menu {
public:
    Engine::Ref<Levels::LevelStarter> levelStarter;
    Engine::Ref<Persistence::Progress> progress;
    Engine::Ref<Engine::SceneObject> menuButton;
    std::vector<Engine::Ref<Quillon::UI::Core::DependentPosition>> dependents;

    void PlayClicked();
    void MenuClicked();

protected:
    void Start() override;
};

} // namespace Game::UI::Welcome
