/*
 * Turns two directions into a start yaw and an end yaw for the rotation leg.
 */
#include "game/moves/animations/RotationLegAnimationFactory.h"

#include "framework/data/Direction.h"
#include "framework/data/Turns.h"

namespace Game::Moves::Animations {

std::unique_ptr<RotationLegAnimation> RotationLegAnimationFactory::Create(
    Characters::Character& character, const Quillon::Data::Spatial::Direction& fromDirection,
    const Quillon::Data::Spatial::Direction& toDirection)
{
    int fromRotation = fromDirection.yRotation;
    // The end is start plus delta, not the target's own yaw. From 270 to 0 the delta is 90 and the
    // end 360; using 0 would spin back through 270 degrees.
    int toRotation =
        fromRotation + Quillon::Data::Spatial::Turns::GetTurnDeltaPreferringRight(fromRotation, toDirection.yRotation);
    return std::make_unique<RotationLegAnimation>(character, fromRotation, toRotation);
}

} // namespace Game::Moves::Animations
