/*
 * Finds the theme for a level by pack and range, or by plain number, and fails when not even a
 * default is set.
 */
#include "game/themes/ThemeSelector.h"

#include "engine/Error.h"

namespace Game::Themes {

const Assets::Theme& ThemeSelector::SelectTheme(const Quillon::Levels::Core::LevelId& levelId) const
{
    const Assets::Theme* chosen = defaultTheme.get();
    for (const auto& configuration : packThemeConfigurations) {
        if (configuration.packNo != levelId.packNo) continue;
        // The first range that reaches the level wins, hence the ascending order: with ranges
        // ending at 10 and 20, level 11 takes the second and level 21 keeps the default.
        for (const auto& range : configuration.ranges)
            if (range.levelNo >= levelId.levelNo) {
                chosen = range.theme.get();
                break;
            }
        break;
    }
    if (!chosen) Engine::Fail("Theme not configured for level: ", levelId.DebugOutput());
    return *chosen;
}

const Assets::Theme& ThemeSelector::ThemeNumber(int number) const
{
    if (number >= 0 && number < int(themes.size()) && themes[std::size_t(number)]) return *themes[std::size_t(number)];
    if (!defaultTheme) Engine::Fail("Theme not configured: ", number);
    return *defaultTheme;
}

} // namespace Game::Themes
