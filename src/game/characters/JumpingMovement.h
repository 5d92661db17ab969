#pragma once
#include "game/characters/CharacterMovement.h"

namespace Game::Characters {

// Hops into the next cell over any wall; bounces on over creatures.
class JumpingMovement : public CharacterMovement {
public:
    float jumpDuration = 0.4f;
    float jumpToBounceDuration = 0.4f;
    float jumpToFallDuration = 0.6f;
    float bounceToBounceDuration = 0.4f;
    float bounceToGroundDuration = 0.4f;
    float bounceToFallDuration = 0.6f;

    std::unique_ptr<Move> CreateMove(Slot& fromSlot, const Direction& direction) override;
    const char* KindName() const override { return "JumpingMovement"; }
};

} // namespace Game::Characters
