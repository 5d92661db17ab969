#pragma once
#include "game/levels/DestroyStrategy.h"

namespace Game::Slots {
class Slot;
}

namespace Game::Undos::Sequences {

// The undo record of one creature's part of a move, made before the move changed anything.
class SequenceCommand {
public:
    virtual ~SequenceCommand() = default;

    // Where the undone sequence ended.
    virtual Slots::Slot& GetDestinationSlot() const = 0;
    // Restores the state from before the sequence.
    virtual void Undo(Levels::DestroyStrategy destroyStrategy) = 0;
};

} // namespace Game::Undos::Sequences
