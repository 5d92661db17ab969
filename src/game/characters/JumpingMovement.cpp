/*
 * Plans a single hop whose leg depends on the target cell: a fall where there is no platform, a
 * bounce chain where a creature is, a plain jump otherwise. Walls are not consulted.
 */
#include "game/characters/JumpingMovement.h"

#include "framework/data/Direction.h"
#include "game/assets/SharedAssets.h"
#include "game/characters/BounceChain.h"
#include "game/characters/Character.h"
#include "game/moves/animations/TranslationLegAnimation.h"
#include "game/moves/configuration/LegConfiguration.h"
#include "game/slots/Slot.h"

namespace Game::Characters {

using Moves::Core::Leg;

std::unique_ptr<Moves::Core::Move> JumpingMovement::CreateMove(Slot& fromSlot, const Direction& direction)
{
    const Assets::SharedAssets& a = SharedAssetsOrFail();
    Character& character = *fromSlot.GetCharacter();
    LegList legs;
    HatchList hatches;
    ConsiderAddingRotationLeg(legs, character, fromSlot, direction, a);
    // Dereferenced unchecked, so the cell must have a neighbour in this direction.
    Slot& to = *fromSlot.GetNeighborInDirection(direction);
    // The platform test comes first, so a cell without one means a fall whatever else it reports.
    // That fall is part of the one jumpToFall leg, with no separate falling leg after it.
    if (!to.HasPlatform())
        legs.push_back(std::make_unique<Leg>(a.lc->jumpToFall.Animate(character), fromSlot, to, jumpToFallDuration));
    else if (to.HasCreature())
        RunBounceChain(legs, hatches, character, a.lc->jumpToBounce, jumpToBounceDuration, fromSlot, to, direction,
                       {bounceToBounceDuration, bounceToGroundDuration, bounceToFallDuration}, a);
    else
        legs.push_back(std::make_unique<Leg>(a.lc->jump.Animate(character), fromSlot, to, jumpDuration));
    return TravellerMove(std::move(legs), std::move(hatches), fromSlot, character, direction, a);
}

} // namespace Game::Characters
