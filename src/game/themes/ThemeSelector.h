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
    // Every theme in the themes file's order, for the player's own levels, which choose one by its number.
    std::vector<std::shared_ptr<const Assets::Theme>> themes;

    // The first configuration of the level's pack decides; levels it does not cover get defaultTheme.
    const Assets::Theme& SelectTheme(const Quillon::Levels::Core::LevelId& levelId) const;
    // The theme of that number; the default theme for a number the list does not hold.
    const Assets::Theme& ThemeNumber(int number) const;
    int ThemeCount() const { return themes.empty() ? 1 : int(themes.size()); }
};

} // namespace Game::Themes
