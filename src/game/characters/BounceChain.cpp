/*
 * Builds the legs of a character that bounces from creature to creature, and then wraps them into
 * a move. RunBounceChain appends to the caller's leg list and collects a hatch sequence for every
 * egg hit; TravellerMove takes over both lists, adds a goal leg if the traveller ends on a goal,
 * and puts the traveller's sequence first. Everything is worked out in advance from the slots as
 * they stand, so the chain reads the board without moving the character.
 */
#include "game/characters/BounceChain.h"

#include "framework/data/Direction.h"
#include "game/assets/SharedAssets.h"
#include "game/characters/Character.h"
#include "game/moves/animations/TranslationLegAnimation.h"
#include "game/moves/configuration/LegConfiguration.h"
#include "game/moves/sequences/CharacterSequence.h"
#include "game/slots/Slot.h"

namespace Game::Characters {

using Moves::Core::Leg;

void RunBounceChain(CharacterMovement::LegList& legs, HatchList& hatches, Character& character,
                    const Moves::Configuration::TranslationLegConfiguration& firstConfiguration,
                    float firstDuration, Slots::Slot& from, Slots::Slot& to,
                    const Quillon::Data::Spatial::Direction& direction, const BounceDurations& durations,
                    const Assets::SharedAssets& a)
{
    const Moves::Configuration::TranslationLegConfiguration* configuration = &firstConfiguration;
    float duration = firstDuration;
    Slots::Slot* current = &from;
    Slots::Slot* target = &to;
    while (true) {
        // The leg is added before the target is examined, so at least one leg results even when
        // the target is free.
        legs.push_back(std::make_unique<Leg>(configuration->Animate(character), *current, *target, duration));
        if (!target->HasCreature()) return;
        // Must come after the landing leg is added and before the next one: the hatch waits for
        // the total duration of the legs so far, which is the moment of this landing.
        if (target->HasEgg()) hatches.push_back(CharacterMovement::CreateHatchSequence(legs, *target, a));
        // The neighbor is dereferenced unchecked, so every cell landed on that holds a creature
        // needs one in this direction.
        Slots::Slot& next = *target->GetNeighborInDirection(direction);
        // The leg type depends on the cell ahead, with creatures tested before platforms. From
        // cell 0 with creatures on 1 and 2 and a free platform on 3, the legs are 0 to 1 with the
        // first configuration, 1 to 2 bounceToBounce and 2 to 3 bounceToGround.
        if (next.HasCreature()) {
            configuration = &a.lc->bounceToBounce;
            duration = durations.bounceToBounce;
        } else if (next.HasPlatform()) {
            configuration = &a.lc->bounceToGround;
            duration = durations.bounceToGround;
        } else {
            configuration = &a.lc->bounceToFall;
            duration = durations.bounceToFall;
        }
        current = target;
        target = &next;
    }
}

std::unique_ptr<Moves::Core::Move> TravellerMove(CharacterMovement::LegList legs, HatchList hatches,
                                                 Slots::Slot& fromSlot, Character& character,
                                                 const Quillon::Data::Spatial::Direction& direction,
                                                 const Assets::SharedAssets& a)
{
    // Read before the legs are moved into the sequence below, which leaves this list without them.
    Slots::Slot& destination = CharacterMovement::DetermineDestinationSlot(legs);
    CharacterMovement::ConsiderAddingGoalReachedLeg(legs, character, destination, a);
    Moves::Core::Move::SequenceList sequences;
    sequences.reserve(1 + hatches.size());
    sequences.push_back(std::make_unique<Moves::Sequences::CharacterSequence>(std::move(legs), fromSlot, destination,
                                                                              a, character, direction, true));
    for (auto& hatch : hatches) sequences.push_back(std::move(hatch));
    return std::make_unique<Moves::Core::Move>(std::move(sequences));
}

} // namespace Game::Characters
