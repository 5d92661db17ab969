#pragma once
#include "game/characters/CharacterMovement.h"
#include "game/characters/MovementSettings.h"

namespace Game::Characters {

// Walks like a walker but crawls over walls; each wall crossed costs a step.
class CrawlMovement : public CharacterMovement {
public:
    int travelDistance = DEFAULT_MOVEMENT.travelDistance;
    float walkDuration = DEFAULT_MOVEMENT.walkDuration;
    float stopDuration = DEFAULT_MOVEMENT.stopDuration;
    float crawlDuration = DEFAULT_MOVEMENT.crawlDuration;
    float crawlToStopDuration = DEFAULT_MOVEMENT.crawlToStopDuration;

    std::unique_ptr<Move> CreateMove(Slot& fromSlot, const Direction& direction) override;
};

} // namespace Game::Characters
