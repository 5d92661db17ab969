#pragma once
#include "engine/Ref.h"
#include "game/ui/results/ProceedMenu.h"

namespace Game::UI::Results {

class LevelPackGraphics;

// After a solved level whose completion unlocked a pack.
class PackUnlockedMenu : public ProceedMenu {
public:
    Engine::Ref<LevelPackGraphics> packGraphics;
    // Shown only when the scene has a main menu to go to.
    Engine::Ref<Engine::SceneObject> mainMenuButton;

    bool ShouldBeDisplayed() const;
    void TransitionInStarting() override;
    void TransitionInDone() override;
    // The current level moves on first, so the main menu opens where the player would have gone on.
    void MainMenuClicked();
};

} // namespace Game::UI::Results
