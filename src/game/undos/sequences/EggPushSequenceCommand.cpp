/*
 * Takes an egg back to the slot it was pushed from, in the scene and in the slots' own records.
 */
#include "game/undos/sequences/EggPushSequenceCommand.h"

#include "engine/SceneObject.h"
#include "game/characters/Egg.h"
#include "game/slots/Slot.h"

namespace Game::Undos::Sequences {

EggPushSequenceCommand::EggPushSequenceCommand(Characters::Egg& egg_, Slots::Slot& originSlot_,
                                               Slots::Slot& destinationSlot_)
    : egg(&egg_), originSlot(&originSlot_), destinationSlot(&destinationSlot_)
{
}

void EggPushSequenceCommand::Undo(Levels::DestroyStrategy)
{
    Characters::Egg* e = egg.Get();
    // In a pushed row this slot can be the next egg's origin, so it may hold a different egg by
    // now.
    if (e && destinationSlot->GetEgg() == e) destinationSlot->ClearEgg();
    if (!e) return;
    e->GetTransform().SetPosition(originSlot->CopyPosition());
    e->ScaleToOne();
    originSlot->SetEgg(e);
}

} // namespace Game::Undos::Sequences
