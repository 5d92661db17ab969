/*
 * Reverses a hatch on its single slot: a reached goal is reopened, the hatched character is
 * removed and destroyed, and the egg returns at full scale.
 */
#include "game/undos/sequences/HatchSequenceCommand.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "game/characters/Character.h"
#include "game/characters/Egg.h"
#include "game/slots/Slot.h"

namespace Game::Undos::Sequences {

HatchSequenceCommand::HatchSequenceCommand(Characters::Egg& egg_, Characters::Character& character_,
                                           Slots::Slot& slot_, bool goalReached_)
    : egg(&egg_), character(&character_), slot(&slot_), goalReached(goalReached_)
{
}

void HatchSequenceCommand::Undo(Levels::DestroyStrategy destroyStrategy)
{
    if (goalReached) slot->UndoGoalReached();
    Characters::Character* c = character.Get();
    if (c && slot->GetCharacter() == c) slot->ClearCharacter();
    Characters::Egg* e = egg.Get();
    if (e) slot->SetEgg(e);
    // The slot has let go of the character by now, so it keeps no pointer to a destroyed object.
    if (c) c->GetScene().Destroy(&c->GetSceneObject(), Levels::ToDestroyMode(destroyStrategy));
    if (e) e->ScaleToOne();
}

} // namespace Game::Undos::Sequences
