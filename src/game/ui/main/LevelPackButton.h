/*
 * Declares a pack's button together with the scene parts it switches and colours. The progress and
 * the selected pack number are handed to Refresh on each call and not kept, so whoever changes
 * either must call Refresh again.
 */
#pragma once
#include "engine/Ref.h"
#include "framework/ui/DisableableButton.h"
#include "game/persistence/LevelPack.h"

#include <glm/glm.hpp>

namespace Engine::UI {
class Image;
class Text;
}
namespace Quillon::UI::Core {
class ProgressBar;
}
namespace Game::Persistence {
class Progress;
}

namespace Game::UI::Main {

class MainMenu;

// One pack of the main menu's row: locked (with the levels still needed), unlocked (with its progress), completed
// (with a star) or new.
class LevelPackButton : public Quillon::UI::Core::DisableableButton {
public:
    Persistence::LevelPack levelPack;
    // Receives the pack when the button is clicked; while it is empty, a click does nothing.
    Engine::Ref<MainMenu> mainMenu;
    Engine::Ref<Engine::UI::Image> circle;
    Engine::Ref<Engine::SceneObject> ring;
    Engine::Ref<Engine::UI::Text> numberText;
    Engine::Ref<Engine::SceneObject> lockedIcon;
    Engine::Ref<Engine::SceneObject> unlockCriteria;
    Engine::Ref<Engine::UI::Text> unlockCriteriaText;
    Engine::Ref<Engine::SceneObject> newBanner;
    Engine::Ref<Quillon::UI::Core::ProgressBar> progressBar;
    Engine::Ref<Engine::SceneObject> completedStar;
    // Replaces the pack's own colours while it is locked; unlocked packs use color or
    // inactiveColor from levelPack.
    glm::vec4 lockedBackgroundColor{0.4f, 0.4f, 0.4f, 1.0f};
    glm::vec4 lockedTextColor{0.7f, 0.7f, 0.7f, 1.0f};
    glm::vec4 unlockedTextColor{1.0f};

    void Refresh(const Persistence::Progress& progress, int selectedPackNo);
    glm::vec4 DetermineColor(bool unlocked, bool selected) const;
    void Clicked();
};

} // namespace Game::UI::Main
