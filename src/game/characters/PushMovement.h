#pragma once
#include "game/characters/CharacterMovement.h"

#include <vector>

namespace Game::Characters {

// Steps one cell and pushes the whole row of creatures in front of it one cell on; where it cannot push it
// walks one cell like a walker.
class PushMovement : public CharacterMovement {
public:
    float walkDuration = 0.3f;
    float stopDuration = 0.3f;
    float pushedDelay = 0.08f;
    float pushedDuration = 0.3f;

    std::unique_ptr<Move> CreateMove(Slot& fromSlot, const Direction& direction) override;
    const char* KindName() const override { return "PushMovement"; }

    static bool ShouldBehaveAsGroundMovement(Slot& fromSlot, const Direction& direction, Slot& neighbor);
    // The row to push, nearest first.
    static std::vector<Slot*> DeterminePusheeSlots(Slot& fromSlot, const Direction& direction);
    static bool IsLastPusheeSlot(Slot& pusheeSlot, const Direction& direction);
    std::unique_ptr<Move> CreatePushMove(Slot& fromSlot, const Direction& direction);
    Move::SequenceList CreatePusheeSequences(Slot& fromSlot, const Direction& direction,
                                             float optionalRotationDelay);
};

} // namespace Game::Characters
