/*
 * Decides between a plain one-cell walk and a push, then builds the push as one sequence for the
 * pusher and one for each creature in the row. The row is found by walking from cell to cell until
 * IsLastPusheeSlot says stop, and the same walk serves both the decision and the building. All
 * sequences belong to one Move and start together, so the stagger between creatures comes from a
 * waiting leg at the head of each pushee's sequence.
 */
#include "game/characters/PushMovement.h"

#include "framework/data/Direction.h"
#include "game/assets/SharedAssets.h"
#include "game/characters/Character.h"
#include "game/characters/Egg.h"
#include "game/characters/GroundMovement.h"
#include "game/moves/animations/NoopLegAnimation.h"
#include "game/moves/animations/TranslationLegAnimation.h"
#include "game/moves/configuration/LegConfiguration.h"
#include "game/moves/sequences/CharacterSequence.h"
#include "game/moves/sequences/EggPushSequence.h"
#include "game/slots/Slot.h"

namespace Game::Characters {

using Moves::Core::Leg;

std::unique_ptr<Moves::Core::Move> PushMovement::CreateMove(Slot& fromSlot, const Direction& direction)
{
    Slot& neighbor = *fromSlot.GetNeighborInDirection(direction);
    // A blocked row also ends up here, and the walk then stops against the first creature as a
    // walker would.
    if (ShouldBehaveAsGroundMovement(fromSlot, direction, neighbor))
        return GroundMovement::DoCreateMove(fromSlot, direction, 0.0f, 1, walkDuration, stopDuration, SharedAssetsOrFail());
    return CreatePushMove(fromSlot, direction);
}

bool PushMovement::ShouldBehaveAsGroundMovement(Slot& fromSlot, const Direction& direction, Slot& neighbor)
{
    if (fromSlot.HasWallInDirection(direction)) return true;
    // Must come before the row is determined: DeterminePusheeSlots takes the first cell without
    // checking it, so an empty neighbour would count as a pushee.
    if (!neighbor.HasCharacter() && !neighbor.HasEgg()) return true;
    // A row moves as a whole or not at all, so a wall behind its last creature blocks everyone.
    // The list holds at least one cell, which makes back() valid.
    return DeterminePusheeSlots(fromSlot, direction).back()->HasWallInDirection(direction);
}

// With creatures in cells 1 and 2 and a free platform in cell 3, cell 1 is not last because cell 2
// is occupied, cell 2 is last, and the result is cells 1 and 2.
std::vector<Slots::Slot*> PushMovement::DeterminePusheeSlots(Slot& fromSlot, const Direction& direction)
{
    std::vector<Slot*> slots;
    Slot* cell = fromSlot.GetNeighborInDirection(direction);
    while (true) {
        slots.push_back(cell);
        if (IsLastPusheeSlot(*cell, direction)) return slots;
        cell = cell->GetNeighborInDirection(direction);
    }
}

bool PushMovement::IsLastPusheeSlot(Slot& pusheeSlot, const Direction& direction)
{
    if (pusheeSlot.HasWallInDirection(direction)) return true;
    Slot& next = *pusheeSlot.GetNeighborInDirection(direction);
    // A cell without a platform ends the row even if something is reported in it; the last
    // creature is pushed over the edge there.
    if (!next.HasPlatform()) return true;
    return !next.HasCharacter() && !next.HasEgg();
}

std::unique_ptr<Moves::Core::Move> PushMovement::CreatePushMove(Slot& fromSlot, const Direction& direction)
{
    const Assets::SharedAssets& a = SharedAssetsOrFail();
    Slot& destination = *fromSlot.GetNeighborInDirection(direction);
    Character& character = *fromSlot.GetCharacter();
    LegList legs;
    ConsiderAddingRotationLeg(legs, character, fromSlot, direction, a);
    // Measured before the walk leg is added, so it holds the turn alone. The pushees wait this
    // long too, or they would move while the pusher is still turning.
    float optionalRotationDelay = CalculateDuration(legs);
    legs.push_back(std::make_unique<Leg>(a.lc->walk.Animate(character), fromSlot, destination, walkDuration));
    // The first cell may be a goal with an egg lying on it.
    ConsiderAddingGoalReachedLeg(legs, character, destination, a);

    Move::SequenceList sequences;
    sequences.push_back(std::make_unique<Moves::Sequences::CharacterSequence>(std::move(legs), fromSlot, destination,
                                                                              a, character, direction, true));
    for (auto& pushee : CreatePusheeSequences(fromSlot, direction, optionalRotationDelay))
        sequences.push_back(std::move(pushee));
    return std::make_unique<Move>(std::move(sequences));
}

Moves::Core::Move::SequenceList PushMovement::CreatePusheeSequences(Slot& fromSlot, const Direction& direction,
                                                                     float optionalRotationDelay)
{
    const Assets::SharedAssets& a = SharedAssetsOrFail();
    const Assets::LegConfiguration& lc = *a.lc;
    Move::SequenceList sequences;
    float delay = pushedDelay + optionalRotationDelay;
    // The wait grows by pushedDelay for each cell: with 0.08 and no turn, the first creature
    // starts at 0.08 and the second at 0.16.
    for (Slot* cell : DeterminePusheeSlots(fromSlot, direction)) {
        Slot& target = *cell->GetNeighborInDirection(direction);
        Creature& creature = *cell->GetCreature();
        // Null for an egg, which therefore gets no goal leg and an EggPushSequence instead of a
        // CharacterSequence.
        Character* character = cell->GetCharacter();
        LegList legs;
        legs.push_back(
            std::make_unique<Leg>(std::make_unique<Moves::Animations::NoopLegAnimation>(), *cell, *cell, delay));
        legs.push_back(std::make_unique<Leg>(lc.pushed.Animate(creature), *cell, target, pushedDuration));
        if (character) ConsiderAddingGoalReachedLeg(legs, *character, target, a);
        // Only the last creature of the row can fall, since a next cell without a platform is what
        // ends the row.
        if (!target.HasPlatform())
            legs.push_back(
                std::make_unique<Leg>(lc.groundToFall.Animate(creature), target, target, lc.standardFallDuration));
        if (character)
            sequences.push_back(std::make_unique<Moves::Sequences::CharacterSequence>(
                std::move(legs), *cell, target, a, *character, direction, false));
        else
            sequences.push_back(
                std::make_unique<Moves::Sequences::EggPushSequence>(std::move(legs), *cell, target, a, *cell->GetEgg()));
        delay += pushedDelay;
    }
    return sequences;
}

} // namespace Game::Characters
