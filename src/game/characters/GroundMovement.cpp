/*
 * Plans a walk as a list of legs and turns it into a Move. CreateMove passes the component's own
 * fields to DoCreateMove, which looks one cell ahead until the distance is used up or something
 * ends the walk. A caterpillar in the way gets its own plan through ConsiderCreatingRetreatMove,
 * which calls DoCreateMove again, so a row of caterpillars is handled by recursion. FinishWalk
 * joins the walk and the retreat.
 */
#include "game/characters/GroundMovement.h"

#include "framework/data/Direction.h"
#include "game/assets/SharedAssets.h"
#include "game/characters/Character.h"
#include "game/moves/animations/TranslationLegAnimation.h"
#include "game/moves/configuration/LegConfiguration.h"
#include "game/moves/sequences/CharacterSequence.h"
#include "game/slots/Slot.h"

namespace Game::Characters {

using Moves::Core::Leg;

std::unique_ptr<Moves::Core::Move> GroundMovement::CreateMove(Slot& fromSlot, const Direction& direction)
{
    return DoCreateMove(fromSlot, direction, 0.0f, travelDistance, walkDuration, stopDuration, SharedAssetsOrFail());
}

// The distance and durations are parameters, not the fields of the same names, so that a retreat
// can use the leg configuration's values whatever movement the caterpillar itself carries.
std::unique_ptr<Moves::Core::Move> GroundMovement::DoCreateMove(Slot& fromSlot, const Direction& direction,
                                                                float delay, int travelDistance, float walkDuration,
                                                                float stopDuration, const Assets::SharedAssets& a)
{
    Character& character = *fromSlot.GetCharacter();
    LegList legs;
    // The delay goes in before the rotation, so a retreating caterpillar waits first and then
    // turns.
    ConsiderAddingDelayLeg(legs, fromSlot, delay);
    ConsiderAddingRotationLeg(legs, character, fromSlot, direction, a);

    Slot* current = &fromSlot;
    std::unique_ptr<Move> retreat;
    int steps = 0;
    while (steps < travelDistance) {
        Slot& next = *current->GetNeighborInDirection(direction);
        // Tested before the character in next, so a caterpillar behind a wall is not set off.
        if (current->HasWallInDirection(direction) || next.HasEgg()) {
            AddStopLeg(legs, character, *current, next, stopDuration, a);
            break;
        }
        if (next.HasPlatform() && next.HasCharacter()) {
            AddStopLeg(legs, character, *current, next, stopDuration, a);
            retreat = ConsiderCreatingRetreatMove(legs, next, direction, stopDuration, a);
            break;
        }
        if (next.HasPlatform()) {
            legs.push_back(std::make_unique<Leg>(a.lc->walk.Animate(character), *current, next, walkDuration));
            // Counts just the cells really entered. With travelDistance 3 and a caterpillar two
            // cells ahead, there is one walk leg, then the stop leg and the retreat; with
            // travelDistance 1 the walk ends before reaching it.
            ++steps;
            current = &next;
            continue;
        }
        AddLegsForSlotWithoutPlatform(legs, character, *current, next, walkDuration, a);
        break;
    }

    return FinishWalk(std::move(legs), fromSlot, character, direction, std::move(retreat), a);
}

std::unique_ptr<Moves::Core::Move> GroundMovement::FinishWalk(LegList legs, Slot& fromSlot, Character& character,
                                                              const Direction& direction, std::unique_ptr<Move> retreat,
                                                              const Assets::SharedAssets& a)
{
    // Must be read while legs is still filled, as the list is moved into the sequence below.
    Slot& destination = DetermineDestinationSlot(legs);
    ConsiderAddingGoalReachedLeg(legs, character, destination, a);
    auto move = std::make_unique<Move>(std::make_unique<Moves::Sequences::CharacterSequence>(
        std::move(legs), fromSlot, destination, a, character, direction, true));
    // retreat is null when nothing was set off, and is passed on in that case too.
    move->MergeWith(std::move(retreat));
    return move;
}

void GroundMovement::AddLegsForSlotWithoutPlatform(LegList& legs, Character& character, Slot& current, Slot& next,
                                                   float walkDuration, const Assets::SharedAssets& a)
{
    legs.push_back(std::make_unique<Leg>(a.lc->walk.Animate(character), current, next, walkDuration));
    // Starts and ends at next: the walk leg has already brought the creature there, so it falls on
    // the spot.
    legs.push_back(
        std::make_unique<Leg>(a.lc->groundToFall.Animate(character), next, next, a.lc->standardFallDuration));
}

std::unique_ptr<Moves::Core::Move> GroundMovement::ConsiderCreatingRetreatMove(const LegList& legs, Slot& next,
                                                                               const Direction& direction,
                                                                               float stopDuration,
                                                                               const Assets::SharedAssets& a)
{
    Character* blocker = next.GetCharacter();
    if (!blocker || blocker->type != CharacterType::CATERPILLAR) return nullptr;
    // legs must already end with the stopping leg, since stopDuration is taken off the total
    // again. With 0.5 seconds of walking, a stop of 0.2 and a multiplier of 0.5, the delay is 0.7
    // - 0.2 + 0.1 = 0.6, halfway through the stop.
    float delay = CalculateDuration(legs) - stopDuration + a.lc->retreatDelayStopDurationMultiplier * stopDuration;
    return DoCreateMove(next, direction, delay, a.lc->retreatTravelDistance, a.lc->retreatWalkDuration,
                        a.lc->retreatStopDuration, a);
}

} // namespace Game::Characters
