#pragma once
#include "engine/Scene.h"

#include <cstdint>

namespace Game::Levels {

// How board objects are removed: at the end of the current frame, or at once.
enum class DestroyStrategy : std::int32_t { SAFE = 0, IMMEDIATE = 1 };

inline Engine::DestroyMode ToDestroyMode(DestroyStrategy strategy)
{
    return strategy == DestroyStrategy::IMMEDIATE ? Engine::DestroyMode::IMMEDIATE : Engine::DestroyMode::SAFE;
}

} // namespace Game::Levels
