#pragma once
#include "game/characters/CharacterMovement.h"
#include "game/moves/sequences/HatchSequence.h"

namespace Game::Moves::Configuration {
struct TranslationLegConfiguration;
}

namespace Game::Characters {

// The bounce durations of a travelling kind.
struct BounceDurations {
    float bounceToBounce;
    float bounceToGround;
    float bounceToFall;
};

using HatchList = std::vector<std::unique_ptr<Moves::Sequences::HatchSequence>>;

// Lands on the creature in `to` and keeps bouncing one cell further while there are creatures, until a free
// platform or a hole; every egg landed on hatches.
void RunBounceChain(CharacterMovement::LegList& legs, HatchList& hatches, Character& character,
                    const Moves::Configuration::TranslationLegConfiguration& firstConfiguration,
                    float firstDuration, Slots::Slot& from, Slots::Slot& to,
                    const Quillon::Data::Spatial::Direction& direction, const BounceDurations& durations,
                    const Assets::SharedAssets& a);

// The traveller's sequence followed by the hatches, in the order they were landed on.
std::unique_ptr<Moves::Core::Move> TravellerMove(CharacterMovement::LegList legs, HatchList hatches,
                                                 Slots::Slot& fromSlot, Character& character,
                                                 const Quillon::Data::Spatial::Direction& direction,
                                                 const Assets::SharedAssets& a);

} // namespace Game::Characters
