#pragma once
#include <cstdint>
#include <string_view>

namespace Game::Moves::Core {

// The kind of a leg: picks its sound, tells where a creature stops and drives the walking cycle.
enum class LegType : std::int32_t {
    ROTATION = 0,
    WALK = 1,
    STOP = 2,
    GROUND_TO_FALL = 3,
    TAKE_OFF = 4,
    FLY = 5,
    LAND = 6,
    FLY_TO_FALL = 7,
    FLY_TO_BOUNCE = 8,
    BOUNCE_TO_GROUND = 9,
    BOUNCE_TO_BOUNCE = 10,
    BOUNCE_TO_FALL = 11,
    JUMP = 12,
    JUMP_TO_BOUNCE = 13,
    JUMP_TO_FALL = 14,
    GOAL_REACHED = 15,
    NOOP = 16,
    PUSHED = 17,
    CRAWL = 18,
    CRAWL_TO_STOP = 19,
    HATCH = 20,
};

inline constexpr int LEG_TYPE_COUNT = 21;

// The enumeration name ("WALK"); "?" for a value outside the enumeration.
std::string_view LegTypeName(LegType type);
// The value of a name, or false when the name is none of them.
bool LegTypeForName(std::string_view name, LegType& type);

} // namespace Game::Moves::Core
