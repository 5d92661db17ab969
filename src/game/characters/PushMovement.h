#pragma once
#include "game/characters/CharacterMovement.h"
#include "game/characters/MovementSettings.h"

#include <vector>

namespace Game::Characters {

// Steps one cell and pushes the whole row of creatures in front of it one cell on; where it cannot push it
// walks one cell like a walker.
class PushMovement : public CharacterMovement {
public:
    float walkDuration = DEFAULT_MOVEMENT.walkDuration;
    float stopDuration = DEFAULT_MOVEMENT.stopDuration;
    float pushedDelay = DEFAULT_MOVEMENT.pushedDelay;
    float pushedDuration = DEFAULT_MOVEMENT.pushedDuration;

    std::unique_ptr<Move> CreateMove(Slot& fromSlot, const Direction& direction) override;

    static bool ShouldBehaveAsGroundMovement(Slot& fromSlot, const Direction& direction, Slot& neighbor);
    // The row to push, nearest first.
    static std::vector<Slot*> DeterminePusheeSlots(Slot& fromSlot, const Direction& direction);
    static bool IsLastPusheeSlot(Slot& pusheeSlot, const Direction& direction);
    std::unique_ptr<Move> CreatePushMove(Slot& fromSlot, const Direction& direction);
    Move::SequenceList CreatePusheeSequences(Slot& fromSlot, const Direction& direction,
                                             float optionalRotationDelay);
};

} // namespace Game::Characters
