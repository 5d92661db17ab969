/*
 * Declares a movement whose moves come from its own CreateMove and whose timing lies in public
 * duration fields, which start at the shared defaults and can be overwritten per creature.
 */
#pragma once
#include "game/characters/CharacterMovement.h"
#include "game/characters/MovementSettings.h"

namespace Game::Characters {

// Hops into the next cell over any wall; bounces on over creatures.
class JumpingMovement : public CharacterMovement {
public:
    float jumpDuration = DEFAULT_MOVEMENT.jumpDuration;
    float jumpToBounceDuration = DEFAULT_MOVEMENT.jumpToBounceDuration;
    float jumpToFallDuration = DEFAULT_MOVEMENT.jumpToFallDuration;
    float bounceToBounceDuration = DEFAULT_MOVEMENT.bounceToBounceDuration;
    float bounceToGroundDuration = DEFAULT_MOVEMENT.bounceToGroundDuration;
    float bounceToFallDuration = DEFAULT_MOVEMENT.bounceToFallDuration;

    // The caller owns the returned move.
    std::unique_ptr<Move> CreateMove(Slot& fromSlot, const Direction& direction) override;
};

} // namespace Game::Characters
