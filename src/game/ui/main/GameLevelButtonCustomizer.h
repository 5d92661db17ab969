#pragma once
#include "engine/Ref.h"
#include "framework/levels/LevelButtonCustomizer.h"

#include <glm/glm.hpp>

namespace Game::Coins {
class Expenditure;
}
namespace Game::Themes {
class ThemeSelector;
}

namespace Game::UI::Main {

// Colours a level button by its state and its level's theme, and hands the unlockable one its coin price.
class GameLevelButtonCustomizer : public Quillon::Levels::Selector::LevelButtonCustomizer {
public:
    Engine::Ref<Themes::ThemeSelector> themeSelector;
    Coins::Expenditure* expenditure = nullptr;
    int unlockPrice = 0;
    glm::vec4 completedBackgroundColorMultiplier{0.8f, 0.8f, 0.8f, 1.0f};
    glm::vec4 unlockedBackgroundColor{1.0f};
    glm::vec4 unlockedEdgeColorMultiplier{0.7f, 0.7f, 0.7f, 1.0f};
    glm::vec4 lockedBackgroundColor{0.5f, 0.5f, 0.5f, 1.0f};
    glm::vec4 lockedTextColor{0.8f, 0.8f, 0.8f, 1.0f};
    glm::vec4 unlockableBackgroundColor{1.0f, 0.85f, 0.3f, 1.0f};
    glm::vec4 currentEdgeColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 pressedBackgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    float pressedBackgroundColorIntensity = 0.25f;

    void Customize(Quillon::Levels::Selector::LevelButton& levelButton,
                   const Quillon::Levels::Core::LevelId& currentLevelId) override;

    // The background's pressed colour: from the background towards pressedBackgroundColor.
    glm::vec4 PressedColor(const glm::vec4& background) const;
};

} // namespace Game::UI::Main
