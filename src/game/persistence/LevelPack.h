#pragma once
#include "engine/JsonFwd.h"

#include <cstdint>
#include <glm/vec4.hpp>

namespace Game::Persistence {

// One pack of levels, as configured in the game's data.
struct LevelPack {
    std::int32_t number = 0;
    std::int32_t levelCount = 0;
    // Total of completed levels over all packs at which the pack unlocks.
    std::int32_t starsToUnlock = 0;
    // Selected pack button and the result screens' emblem.
    glm::vec4 color{1.0f};
    // Pack button while unlocked but not selected.
    glm::vec4 inactiveColor{1.0f};
};

// Colours travel as [r, g, b, a].
void from_json(const Engine::Json& json, LevelPack& pack);

} // namespace Game::Persistence
