#pragma once
#include "engine/Component.h"
#include "game/moves/core/Move.h"

#include <memory>

namespace Quillon::Data::Spatial {
class Direction;
}
namespace Game::Moves::Sequences {
class HatchSequence;
}

namespace Game::Characters {

class Character;

// The movement kind of a character: plans the whole move of a swipe from the current board, without changing
// the board. The static operations are the shared planning steps of every kind.
class CharacterMovement : public Engine::Component {
public:
    using Direction = Quillon::Data::Spatial::Direction;
    using Slot = Slots::Slot;
    using LegList = Moves::Core::LegList;
    using Move = Moves::Core::Move;

    const Assets::SharedAssets* a = nullptr;

    virtual std::unique_ptr<Move> CreateMove(Slot& fromSlot, const Direction& direction) = 0;

    static void ConsiderAddingDelayLeg(LegList& legs, Slot& fromSlot, float delay);
    static void ConsiderAddingRotationLeg(LegList& legs, Character& character, Slot& fromSlot,
                                          const Direction& direction, const Assets::SharedAssets& a);
    static void AddStopLeg(LegList& legs, Character& character, Slot& current, Slot& next, float stopDuration,
                           const Assets::SharedAssets& a);
    // Where the planned path ends: the start of a final STOP or CRAWL_TO_STOP leg, else the last leg's end.
    static Slot& DetermineDestinationSlot(const LegList& movementLegs);
    static void ConsiderAddingGoalReachedLeg(LegList& legs, Character& character, Slot& destinationSlot,
                                             const Assets::SharedAssets& a);
    static std::unique_ptr<Moves::Core::Leg> CreateGoalReachedLegWithDirection(const Direction& lastDirection,
                                                                               Character& character,
                                                                               Slot& destinationSlot,
                                                                               const Assets::SharedAssets& a);
    // The direction of the last leg that changes cell, inverted for a STOP; fails when no leg changes cell.
    static const Direction& DetermineLastDirection(const LegList& movementLegs);
    static float CalculateDuration(const LegList& legs);
    static std::unique_ptr<Moves::Sequences::HatchSequence> CreateHatchSequence(const LegList& legsUntilEgg,
                                                                                 Slot& eggSlot,
                                                                                 const Assets::SharedAssets& a);

protected:
    // The shared assets set in the scene; a movement without them is a configuration fault.
    const Assets::SharedAssets& SharedAssetsOrFail() const;
};

} // namespace Game::Characters
