#include "game/undos/sequences/CharacterSequenceCommand.h"

#include "framework/data/Direction.h"
#include "game/characters/Character.h"
#include "game/slots/Slot.h"

namespace Game::Undos::Sequences {

CharacterSequenceCommand::CharacterSequenceCommand(Engine::SceneObject* charactersParent_,
                                                   Characters::Character& character_, Slots::Slot& originSlot_,
                                                   Slots::Slot& destinationSlot_, const Direction& originDirection_,
                                                   bool goalReached_)
    : charactersParent(charactersParent_), character(&character_), originSlot(&originSlot_),
      destinationSlot(&destinationSlot_), originDirection(&originDirection_), goalReached(goalReached_)
{
}

void CharacterSequenceCommand::Undo(Levels::DestroyStrategy)
{
    if (goalReached) destinationSlot->UndoGoalReached();
    Characters::Character* c = character.Get();
    // Another creature of the same move may stand on the destination by now; only clear our own.
    if (c && destinationSlot->GetCharacter() == c) destinationSlot->ClearCharacter();
    if (!c) return;
    c->SetDirection(*originDirection);
    Engine::SceneObject& object = c->GetSceneObject();
    // The goal animation had put the character on the goal tile.
    object.SetParent(charactersParent.Get(), true);
    object.GetTransform().SetPosition(originSlot->CopyPosition());
    object.ScaleToOne();
    object.GetTransform().SetRotation(originDirection->ToRotation());
    originSlot->SetCharacter(c);
}

} // namespace Game::Undos::Sequences
