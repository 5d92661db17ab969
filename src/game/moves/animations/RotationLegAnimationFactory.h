#pragma once
#include "game/moves/animations/RotationLegAnimation.h"

#include <memory>

namespace Quillon::Data::Spatial {
class Direction;
}

namespace Game::Moves::Animations {

struct RotationLegAnimationFactory {
    // The shorter turn; a half turn is always clockwise seen from above (+180).
    static std::unique_ptr<RotationLegAnimation> Create(Characters::Character& character,
                                                        const Quillon::Data::Spatial::Direction& fromDirection,
                                                        const Quillon::Data::Spatial::Direction& toDirection);
};

} // namespace Game::Moves::Animations
