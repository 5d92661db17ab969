#pragma once
#include "game/characters/CharacterMovement.h"

namespace Game::Characters {

// Takes off, flies travelDistance cells over everything and lands; bounces on over creatures.
class FlyingMovement : public CharacterMovement {
public:
    FlyingMovement() = default;
    explicit FlyingMovement(int travelDistance) : travelDistance(travelDistance) {}

    int travelDistance = 2;
    float takeOffDuration = 0.25f;
    float flyDuration = 0.3f;
    float landDuration = 0.25f;
    float flyToBounceDuration = 0.35f;
    float bounceToBounceDuration = 0.4f;
    float bounceToGroundDuration = 0.4f;
    float bounceToFallDuration = 0.6f;

    std::unique_ptr<Move> CreateMove(Slot& fromSlot, const Direction& direction) override;
    const char* KindName() const override { return "FlyingMovement"; }
};

} // namespace Game::Characters
