#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine::UI {
class ScrollRect;
}

namespace Game::UI::Main {

class MainMenu;

// Left and right arrows scroll the level selector by one level while the main menu is shown and still.
class LevelSelectorKeys : public Engine::Component {
public:
    Engine::Ref<MainMenu> mainMenu;
    Engine::Ref<Engine::UI::ScrollRect> scrollView;
    // Content units per key press: the distance between two level buttons.
    float step = 200.0f;

protected:
    void Update(float deltaTime) override;
};

} // namespace Game::UI::Main
