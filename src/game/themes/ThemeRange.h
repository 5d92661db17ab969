#pragma once
#include "game/assets/Theme.h"

#include <cstdint>
#include <memory>

namespace Game::Themes {

// The theme of a run of levels in a pack: every level up to levelNo (inclusive) not claimed by an earlier range.
struct ThemeRange {
    std::int32_t levelNo = 0;
    std::shared_ptr<const Assets::Theme> theme;
};

} // namespace Game::Themes
