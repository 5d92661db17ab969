/*
 * Converts leg types to their names and back through one table whose index is the enumeration
 * value.
 */
#include "game/moves/core/LegType.h"

#include <array>

namespace Game::Moves::Core {

namespace {
// Must stay in the order of LegType: entry 1 is "WALK" because WALK = 1. A new type needs its
// value, its name and a higher LEG_TYPE_COUNT together.
constexpr std::array<std::string_view, LEG_TYPE_COUNT> NAMES = {
    "ROTATION",         "WALK",           "STOP",         "GROUND_TO_FALL", "TAKE_OFF",      "FLY",
    "LAND",             "FLY_TO_FALL",    "FLY_TO_BOUNCE", "BOUNCE_TO_GROUND", "BOUNCE_TO_BOUNCE",
    "BOUNCE_TO_FALL",   "JUMP",           "JUMP_TO_BOUNCE", "JUMP_TO_FALL", "GOAL_REACHED", "NOOP",
    "PUSHED",           "CRAWL",          "CRAWL_TO_STOP", "HATCH",
};
}

std::string_view LegTypeName(LegType type)
{
    auto index = static_cast<int>(type);
    if (index < 0 || index >= LEG_TYPE_COUNT) return "?";
    return NAMES[static_cast<std::size_t>(index)];
}

// The match is exact and case-sensitive; on false, type keeps the value it had.
bool LegTypeForName(std::string_view name, LegType& type)
{
    for (int i = 0; i < LEG_TYPE_COUNT; ++i)
        if (NAMES[static_cast<std::size_t>(i)] == name) {
            type = static_cast<LegType>(i);
            return true;
        }
    return false;
}

} // namespace Game::Moves::Core
