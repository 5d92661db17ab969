#pragma once
#include "game/levels/PositionedEntity.h"

namespace Game::Levels {

// A floor tile; goal tiles are the ones to reach.
struct PlatformBlueprint : PositionedEntity {
    bool goal = false;

    PlatformBlueprint() = default;
    PlatformBlueprint(std::int32_t x_, std::int32_t z_, bool goal_) : PositionedEntity(x_, z_), goal(goal_) {}

    friend bool operator==(const PlatformBlueprint& a, const PlatformBlueprint& b)
    {
        return a.x == b.x && a.z == b.z && a.goal == b.goal;
    }
};

} // namespace Game::Levels
