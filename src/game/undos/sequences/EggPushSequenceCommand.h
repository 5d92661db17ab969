/*
 * Remembers an egg and both ends of its push, so that Undo can return it from the destination to
 * the origin.
 */
#pragma once
#include "engine/Ref.h"
#include "game/undos/sequences/SequenceCommand.h"

namespace Game::Characters {
class Egg;
}

namespace Game::Undos::Sequences {

// Undo record of an egg pushed by another creature's row.
class EggPushSequenceCommand : public SequenceCommand {
public:
    EggPushSequenceCommand(Characters::Egg& egg, Slots::Slot& originSlot, Slots::Slot& destinationSlot);

    Slots::Slot& GetDestinationSlot() const override { return *destinationSlot; }
    void Undo(Levels::DestroyStrategy destroyStrategy) override;

    Engine::Ref<Characters::Egg> egg;
    // Neither slot is owned; both must outlive the record.
    Slots::Slot* originSlot;
    Slots::Slot* destinationSlot;
};

} // namespace Game::Undos::Sequences
