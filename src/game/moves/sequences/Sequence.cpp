/*
 * Guards the legs of every kind of sequence: once DoApply has returned true, the result is kept
 * and DoApply is not called again.
 */
#include "game/moves/sequences/Sequence.h"

namespace Game::Moves::Sequences {

Sequence::Sequence(Core::LegList legs, Slots::Slot& originSlot, Slots::Slot& destinationSlot,
                   const Assets::SharedAssets& a)
    : legs_(std::move(legs)), originSlot_(&originSlot), destinationSlot_(&destinationSlot), a_(&a)
{
}

bool Sequence::Apply(float deltaTime)
{
    if (finished_) return true;
    finished_ = DoApply(deltaTime);
    return finished_;
}

} // namespace Game::Moves::Sequences
