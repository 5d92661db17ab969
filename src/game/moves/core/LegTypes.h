/*
 * Groups leg types by how the leg begins or ends, for callers that treat several types alike.
 */
#pragma once
#include "game/moves/core/LegType.h"

namespace Game::Moves::Core {

// The groups overlap: BOUNCE_TO_FALL is both a bounce and a fall, while JUMP_TO_BOUNCE is neither.
struct LegTypes {
    static constexpr bool IsBounce(LegType t)
    {
        return t == LegType::BOUNCE_TO_GROUND || t == LegType::BOUNCE_TO_BOUNCE || t == LegType::BOUNCE_TO_FALL;
    }
    static constexpr bool IsFall(LegType t)
    {
        return t == LegType::GROUND_TO_FALL || t == LegType::JUMP_TO_FALL || t == LegType::BOUNCE_TO_FALL ||
               t == LegType::FLY_TO_FALL;
    }
};

} // namespace Game::Moves::Core
