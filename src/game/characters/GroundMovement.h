#pragma once
#include "game/characters/CharacterMovement.h"
#include "game/characters/MovementSettings.h"

namespace Game::Characters {

// Walks cell by cell until it has walked travelDistance cells, something stops it or it walks off and falls.
// A caterpillar that stops it retreats in the same direction.
class GroundMovement : public CharacterMovement {
public:
    int travelDistance = DEFAULT_MOVEMENT.travelDistance;
    float walkDuration = DEFAULT_MOVEMENT.walkDuration;
    float stopDuration = DEFAULT_MOVEMENT.stopDuration;

    std::unique_ptr<Move> CreateMove(Slot& fromSlot, const Direction& direction) override;

    static std::unique_ptr<Move> DoCreateMove(Slot& fromSlot, const Direction& direction, float delay,
                                              int travelDistance, float walkDuration, float stopDuration,
                                              const Assets::SharedAssets& a);
    // The end of a walker's or a crawler's plan: the goal reached where the path ends, the walker's sequence and
    // the retreat it set off, if any.
    static std::unique_ptr<Move> FinishWalk(LegList legs, Slot& fromSlot, Character& character,
                                            const Direction& direction, std::unique_ptr<Move> retreat,
                                            const Assets::SharedAssets& a);
    static void AddLegsForSlotWithoutPlatform(LegList& legs, Character& character, Slot& current, Slot& next,
                                              float walkDuration, const Assets::SharedAssets& a);
    // The retreat of a caterpillar in next, or nothing for any other creature.
    static std::unique_ptr<Move> ConsiderCreatingRetreatMove(const LegList& legs, Slot& next,
                                                             const Direction& direction, float stopDuration,
                                                             const Assets::SharedAssets& a);
};

} // namespace Game::Characters
