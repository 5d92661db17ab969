/*
 * Builds the legs of a flight in playing order: a turn if one is needed, the take-off on the spot,
 * a leg for each cell crossed, and an ending chosen by the state of the last cell. RunBounceChain
 * takes over when a creature occupies that cell, and TravellerMove turns the finished lists into
 * the move.
 */
#include "game/characters/FlyingMovement.h"

#include "framework/data/Direction.h"
#include "game/assets/SharedAssets.h"
#include "game/characters/BounceChain.h"
#include "game/characters/Character.h"
#include "game/moves/animations/TranslationLegAnimation.h"
#include "game/moves/configuration/LegConfiguration.h"
#include "game/slots/Slot.h"

namespace Game::Characters {

using Moves::Core::Leg;

std::unique_ptr<Moves::Core::Move> FlyingMovement::CreateMove(Slot& fromSlot, const Direction& direction)
{
    const Assets::SharedAssets& a = SharedAssetsOrFail();
    const Assets::LegConfiguration& lc = *a.lc;
    Character& character = *fromSlot.GetCharacter();
    LegList legs;
    HatchList hatches;
    ConsiderAddingRotationLeg(legs, character, fromSlot, direction, a);
    legs.push_back(std::make_unique<Leg>(lc.takeOff.Animate(character), fromSlot, fromSlot, takeOffDuration));

    // In flight nothing below matters: walls, creatures, holes.
    Slot* current = &fromSlot;
    // The loop stops one cell short because the last cell decides its own leg: with travelDistance
    // 2 it adds one fly leg and the code below handles the second cell. A value of 1 or less skips
    // the loop, yet one cell is still flown.
    for (int i = 0; i < travelDistance - 1; ++i) {
        Slot* next = current->GetNeighborInDirection(direction);
        if (!next) break;
        legs.push_back(std::make_unique<Leg>(lc.fly.Animate(character), *current, *next, flyDuration));
        current = next;
    }

    Slot* to = current->GetNeighborInDirection(direction);
    // Also reached after the break above: current has not moved on, so the same lookup gives null
    // again and the fall plays in the last existing cell.
    if (!to) {
        legs.push_back(
            std::make_unique<Leg>(lc.flyToFall.Animate(character), *current, *current, lc.standardFallDuration));
    } else if (!to->HasPlatform()) {
        legs.push_back(std::make_unique<Leg>(lc.fly.Animate(character), *current, *to, flyDuration));
        legs.push_back(std::make_unique<Leg>(lc.flyToFall.Animate(character), *to, *to, lc.standardFallDuration));
    } else if (to->HasCreature()) {
        // No fly leg is added for this last step; the chain sets out from current with the
        // flyToBounce animation instead.
        RunBounceChain(legs, hatches, character, lc.flyToBounce, flyToBounceDuration, *current, *to, direction,
                       {bounceToBounceDuration, bounceToGroundDuration, bounceToFallDuration}, a);
    } else {
        legs.push_back(std::make_unique<Leg>(lc.fly.Animate(character), *current, *to, flyDuration));
        legs.push_back(std::make_unique<Leg>(lc.land.Animate(character), *to, *to, landDuration));
    }
    return TravellerMove(std::move(legs), std::move(hatches), fromSlot, character, direction, a);
}

} // namespace Game::Characters
