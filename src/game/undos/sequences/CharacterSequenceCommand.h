/*
 * Stores one character's state from before its travel, so that Undo can put it back on its origin
 * slot, facing its old way, and reopen the goal if one was reached.
 */
#pragma once
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/undos/sequences/SequenceCommand.h"

namespace Game::Characters {
class Character;
}
namespace Quillon::Data::Spatial {
class Direction;
}

namespace Game::Undos::Sequences {

// Undo record of a character's own (or pushed, or retreating) travel.
class CharacterSequenceCommand : public SequenceCommand {
public:
    using Direction = Quillon::Data::Spatial::Direction;

    CharacterSequenceCommand(Engine::SceneObject* charactersParent, Characters::Character& character,
                             Slots::Slot& originSlot, Slots::Slot& destinationSlot, const Direction& originDirection,
                             bool goalReached);

    Slots::Slot& GetDestinationSlot() const override { return *destinationSlot; }
    void Undo(Levels::DestroyStrategy destroyStrategy) override;

    Engine::Ref<Engine::SceneObject> charactersParent;
    // If this yields null, Undo still takes back the goal but restores no character.
    Engine::Ref<Characters::Character> character;
    Slots::Slot* originSlot;
    Slots::Slot* destinationSlot;
    // Points at the caller's object, which must outlive this record.
    const Direction* originDirection;
    bool goalReached;
};

} // namespace Game::Undos::Sequences
