/*
 * Replaces an egg with its character on the board once the hatching legs have played.
 */
#include "game/moves/sequences/HatchSequence.h"

#include "engine/Error.h"
#include "game/characters/Character.h"
#include "game/characters/Egg.h"
#include "game/slots/Slot.h"

namespace Game::Moves::Sequences {

HatchSequence::HatchSequence(Core::LegList legs, Slots::Slot& originSlot, Slots::Slot& destinationSlot,
                             const Assets::SharedAssets& a, Characters::Egg& egg, Characters::Character& character)
    : Sequence(std::move(legs), originSlot, destinationSlot, a), egg_(&egg), character_(&character)
{
}

// A hatching follows from another creature's landing, so it must not be a move's first sequence.
bool HatchSequence::MatchesSolutionMove(const Solutions::SolutionMove&) const
{
    throw Engine::ProgrammingError("HatchSequence should never be compared to solution move");
}

// Works on the origin alone and checks for no platform. A character hatched on a goal uses it up
// at once instead of occupying the slot.
void HatchSequence::UpdateLevelState()
{
    Slots::Slot& slot = *originSlot_;
    if (slot.GetEgg() == egg_) slot.ClearEgg();
    if (slot.HasGoal())
        slot.GoalReached();
    else
        slot.SetCharacter(character_);
}

// Move calls this only for a destination without a platform, so a hatching must be planned on a
// cell that has one.
void HatchSequence::HandleFatalFall() { throw Engine::ProgrammingError("HatchSequence does not support fatal fall"); }

} // namespace Game::Moves::Sequences
