/*
 * Carries a pushed egg's result to the board, and hides the egg if it fell.
 */
#include "game/moves/sequences/EggPushSequence.h"

#include "engine/Error.h"
#include "game/characters/Egg.h"
#include "game/slots/Slot.h"

namespace Game::Moves::Sequences {

EggPushSequence::EggPushSequence(Core::LegList legs, Slots::Slot& originSlot, Slots::Slot& destinationSlot,
                                 const Assets::SharedAssets& a, Characters::Egg& egg)
    : Sequence(std::move(legs), originSlot, destinationSlot, a), egg_(&egg)
{
}

// Not reached through Move::MatchesSolutionMove as long as an egg push is never a move's first
// sequence.
bool EggPushSequence::MatchesSolutionMove(const Solutions::SolutionMove&) const
{
    throw Engine::ProgrammingError("EggPushSequence should never be compared to solution move");
}

void EggPushSequence::UpdateLevelState()
{
    // The origin is emptied only if it still holds this egg, since an earlier sequence of the move
    // may already have put another one there.
    if (originSlot_->GetEgg() == egg_) originSlot_->ClearEgg();
    // An egg never uses up a goal: it just lies on it.
    if (destinationSlot_->HasPlatform()) destinationSlot_->SetEgg(egg_);
}

void EggPushSequence::HandleFatalFall() { egg_->ScaleToZero(); }

} // namespace Game::Moves::Sequences
