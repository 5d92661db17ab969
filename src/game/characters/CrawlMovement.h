#pragma once
#include "game/characters/CharacterMovement.h"

namespace Game::Characters {

// Walks like a walker but crawls over walls; each wall crossed costs a step.
class CrawlMovement : public CharacterMovement {
public:
    int travelDistance = 32;
    float walkDuration = 0.2f;
    float stopDuration = 0.3f;
    float crawlDuration = 0.45f;
    float crawlToStopDuration = 0.5f;

    std::unique_ptr<Move> CreateMove(Slot& fromSlot, const Direction& direction) override;
    const char* KindName() const override { return "CrawlMovement"; }
};

} // namespace Game::Characters
