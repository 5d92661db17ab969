#pragma once
#include "game/characters/CharacterMovement.h"

namespace Game::Characters {

// Walks cell by cell until it has walked travelDistance cells, something stops it or it walks off and falls.
// A caterpillar that stops it retreats in the same direction.
class GroundMovement : public CharacterMovement {
public:
    int travelDistance = 1;
    float walkDuration = 0.25f;
    float stopDuration = 0.3f;

    std::unique_ptr<Move> CreateMove(Slot& fromSlot, const Direction& direction) override;
    const char* KindName() const override { return "GroundMovement"; }

    static std::unique_ptr<Move> DoCreateMove(Slot& fromSlot, const Direction& direction, float delay,
                                              int travelDistance, float walkDuration, float stopDuration,
                                              const Assets::SharedAssets& a);
    static void AddLegsForSlotWithoutPlatform(LegList& legs, Character& character, Slot& current, Slot& next,
                                              float walkDuration, const Assets::SharedAssets& a);
    // The retreat of a caterpillar in next, or nothing for any other creature.
    static std::unique_ptr<Move> ConsiderCreatingRetreatMove(const LegList& legs, Slot& next,
                                                             const Direction& direction, float stopDuration,
                                                             const Assets::SharedAssets& a);
};

} // namespace Game::Characters
