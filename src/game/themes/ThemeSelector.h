#pragma once
#include "engine/Component.h"
#include "framework/levels/LevelId.h"
#include "game/assets/Theme.h"
#include "game/themes/PackThemeConfiguration.h"

#include <memory>
#include <vector>

namespace Game::Themes {

// Picks a level's visual theme from its pack and number.
class ThemeSelector : public Engine::Component {
public:
    std::shared_ptr<const Assets::Theme> defaultTheme;
    std::vector<PackThemeConfiguration> packThemeConfigurations;

    // The first configuration of the level's pack decides; levels it does not cover get defaultTheme.
    const Assets::Theme& SelectTheme(const Quillon::Levels::Core::LevelId& levelId) const;
};

} // namespace Game::Themes
