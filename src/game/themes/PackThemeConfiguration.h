#pragma once
#include "game/themes/ThemeRange.h"

#include <cstdint>
#include <vector>

namespace Game::Themes {

// The themes of one pack, ranges in ascending order of their last level number.
struct PackThemeConfiguration {
    std::int32_t packNo = 0;
    std::vector<ThemeRange> ranges;
};

} // namespace Game::Themes
