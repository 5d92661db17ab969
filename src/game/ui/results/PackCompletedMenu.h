#pragma once
#include "engine/Ref.h"
#include "framework/ui/Menu.h"
#include "game/ui/results/CompletionEarnings.h"
#include "game/ui/results/ResultMenus.h"

#include <vector>

namespace Quillon::UI::Core {
class DependentPosition;
}

namespace Game::UI::Results {

class LevelPackGraphics;

// After the last level of a pack was solved.
class PackCompletedMenu : public Quillon::UI::Core::Menu, public CompletionEarnings {
public:
    Engine::Ref<Levels::LevelStarter> levelStarter;
    Engine::Ref<LevelPackGraphics> levelPackGraphics;
    // Elements placed by which of the others are shown.
    std::vector<Engine::Ref<Quillon::UI::Core::DependentPosition>> dependents;
    Engine::Ref<Audio::GameFx> fx;
    // Shown only when every pack of the game is completed.
    Engine::Ref<Engine::SceneObject> allLevelsCompleted;

    void TransitionInStarting() override;
    void TransitionInDone() override;
    // The pack's last level is set up afresh, then the main menu.
    void MenuClicked();
};

} // namespace Game::UI::Results
