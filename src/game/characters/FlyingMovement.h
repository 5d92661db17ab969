/*
 * Holds the distance and leg durations of a flying creature's move. They start from
 * DEFAULT_MOVEMENT, and AddMovement then overwrites all of them from the creature settings.
 */
#pragma once
#include "game/characters/CharacterMovement.h"
#include "game/characters/MovementSettings.h"

namespace Game::Characters {

// Takes off, flies travelDistance cells over everything and lands; bounces on over creatures.
class FlyingMovement : public CharacterMovement {
public:
    // Each of these fields is listed in the KINDS table of CreatureSettings.cpp; a new one needs
    // an entry there to be settable.
    int travelDistance = DEFAULT_MOVEMENT.travelDistance;
    float takeOffDuration = DEFAULT_MOVEMENT.takeOffDuration;
    float flyDuration = DEFAULT_MOVEMENT.flyDuration;
    float landDuration = DEFAULT_MOVEMENT.landDuration;
    float flyToBounceDuration = DEFAULT_MOVEMENT.flyToBounceDuration;
    float bounceToBounceDuration = DEFAULT_MOVEMENT.bounceToBounceDuration;
    float bounceToGroundDuration = DEFAULT_MOVEMENT.bounceToGroundDuration;
    float bounceToFallDuration = DEFAULT_MOVEMENT.bounceToFallDuration;

    std::unique_ptr<Move> CreateMove(Slot& fromSlot, const Direction& direction) override;
};

} // namespace Game::Characters
