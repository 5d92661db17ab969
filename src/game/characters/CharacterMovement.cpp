/*
 * Supplies the building blocks from which a character's path is planned as a list of legs.
 * Movement code appends optional delay, rotation and stop legs, then reads the finished list back
 * to learn where the character ends, which way it last moved and how long it takes. Those answers
 * decide whether a goal leg follows and when an egg hatches. The order of the list is therefore
 * significant, and the helpers that look back need the movement legs to be in place already.
 */
#include "game/characters/CharacterMovement.h"

#include "engine/Error.h"
#include "framework/data/Direction.h"
#include "game/assets/SharedAssets.h"
#include "game/characters/Character.h"
#include "game/characters/Egg.h"
#include "game/moves/animations/GoalReachedLegAnimation.h"
#include "game/moves/animations/HatchLegAnimation.h"
#include "game/moves/animations/NoopLegAnimation.h"
#include "game/moves/animations/RotationLegAnimationFactory.h"
#include "game/moves/animations/TranslationLegAnimation.h"
#include "game/moves/configuration/LegConfiguration.h"
#include "game/moves/sequences/HatchSequence.h"
#include "game/slots/Slot.h"

namespace Game::Characters {

using Moves::Core::Leg;
using Moves::Core::LegType;

const Assets::SharedAssets& CharacterMovement::SharedAssetsOrFail() const
{
    if (!a) Engine::Fail("Movement has no shared assets: ", GetSceneObject().Name());
    return *a;
}

void CharacterMovement::ConsiderAddingDelayLeg(LegList& legs, Slot& fromSlot, float delay)
{
    if (delay > 0.0f)
        legs.push_back(std::make_unique<Leg>(std::make_unique<Moves::Animations::NoopLegAnimation>(), fromSlot,
                                             fromSlot, delay));
}

void CharacterMovement::ConsiderAddingRotationLeg(LegList& legs, Character& character, Slot& fromSlot,
                                                  const Direction& direction, const Assets::SharedAssets& a)
{
    // A character already facing that way gets no leg, so the path does not spend
    // characterRotationDuration on a turn that shows nothing.
    if (direction.Is(character.GetDirection())) return;
    legs.push_back(std::make_unique<Leg>(
        Moves::Animations::RotationLegAnimationFactory::Create(character, character.GetDirection(), direction),
        fromSlot, fromSlot, a.lc->characterRotationDuration));
}

void CharacterMovement::AddStopLeg(LegList& legs, Character& character, Slot& current, Slot& next,
                                   float stopDuration, const Assets::SharedAssets& a)
{
    legs.push_back(std::make_unique<Leg>(a.lc->stop.Animate(character), current, next, stopDuration));
}

Slots::Slot& CharacterMovement::DetermineDestinationSlot(const LegList& movementLegs)
{
    if (movementLegs.empty()) throw Engine::ProgrammingError("Unable to determine destination slot of an empty path");
    const Leg& last = *movementLegs.back();
    LegType type = last.Type();
    // A stopping leg names the blocked cell as To, but the character stays on From: stopping at
    // (2, 0) before (3, 0) gives (2, 0). Other legs end on To.
    return (type == LegType::STOP || type == LegType::CRAWL_TO_STOP) ? last.From() : last.To();
}

void CharacterMovement::ConsiderAddingGoalReachedLeg(LegList& legs, Character& character, Slot& destinationSlot,
                                                     const Assets::SharedAssets& a)
{
    // On a goal, the legs must already contain a step between neighboring cells, or
    // DetermineLastDirection throws.
    if (!destinationSlot.goal) return;
    legs.push_back(CreateGoalReachedLegWithDirection(DetermineLastDirection(legs), character, destinationSlot, a));
}

std::unique_ptr<Leg> CharacterMovement::CreateGoalReachedLegWithDirection(const Direction& lastDirection,
                                                                          Character& character,
                                                                          Slot& destinationSlot,
                                                                          const Assets::SharedAssets& a)
{
    // The leg starts and ends on the goal cell, so adding it changes neither the destination nor
    // the last direction read from the list.
    return std::make_unique<Leg>(std::make_unique<Moves::Animations::GoalReachedLegAnimation>(
                                     character, lastDirection, a.lc->goalReachedTileRotationCurve,
                                     a.lc->goalReachedCharacterScaleCurve),
                                 destinationSlot, destinationSlot, a.lc->goalReachedAnimationDuration);
}

const CharacterMovement::Direction& CharacterMovement::DetermineLastDirection(const LegList& movementLegs)
{
    for (auto it = movementLegs.rbegin(); it != movementLegs.rend(); ++it) {
        const Leg& leg = **it;
        // Walks back past turns, waits and other legs that stay on one cell, since they have no
        // direction of travel.
        if (!leg.From().IsNeighbor(leg.To())) continue;
        const Direction& direction = Direction::Of(leg.To().x - leg.From().x, leg.To().z - leg.From().z);
        // STOP yields the reverse of its From to To step: from (2, 0) to (3, 0) gives (-1, 0).
        // CRAWL_TO_STOP is not reversed, although DetermineDestinationSlot treats the two alike.
        return leg.Type() == LegType::STOP ? direction.Inverse() : direction;
    }
    throw Engine::ProgrammingError("Unable to determine last direction");
}

float CharacterMovement::CalculateDuration(const LegList& legs)
{
    float total = 0.0f;
    for (const auto& leg : legs) total += leg->GetDuration();
    return total;
}

std::unique_ptr<Moves::Sequences::HatchSequence> CharacterMovement::CreateHatchSequence(
    const LegList& legsUntilEgg, Slot& eggSlot, const Assets::SharedAssets& a)
{
    // Legs of a list run one after another, so their sum is the time of landing: legs of 0.2 and
    // 0.3 seconds make the hatch wait 0.5.
    float wait = CalculateDuration(legsUntilEgg);
    // The slot must hold an egg; RunBounceChain checks this before calling.
    Egg& egg = *eggSlot.GetEgg();
    // The character is created while the move is still being planned, because the hatch animation,
    // the goal leg and the sequence all need it. Each call creates one, so call this once per egg
    // landed on.
    Character& character = *egg.InstantiateCharacter();
    LegList legs;
    legs.push_back(
        std::make_unique<Leg>(std::make_unique<Moves::Animations::NoopLegAnimation>(), eggSlot, eggSlot, wait));
    legs.push_back(std::make_unique<Leg>(a.lc->hatch.Animate(egg, character), eggSlot, eggSlot, a.lc->hatch.duration));
    // A hatched character has not travelled, so there is no last step to derive a direction from
    // and its own facing is used.
    if (eggSlot.goal)
        legs.push_back(CreateGoalReachedLegWithDirection(character.GetDirection(), character, eggSlot, a));
    return std::make_unique<Moves::Sequences::HatchSequence>(std::move(legs), eggSlot, eggSlot, a, egg, character);
}

} // namespace Game::Characters
