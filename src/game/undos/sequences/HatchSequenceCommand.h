#pragma once
#include "engine/Ref.h"
#include "game/undos/sequences/SequenceCommand.h"

namespace Game::Characters {
class Character;
class Egg;
}

namespace Game::Undos::Sequences {

// Undo record of an egg hatching: the hatched character goes away and the egg comes back.
class HatchSequenceCommand : public SequenceCommand {
public:
    HatchSequenceCommand(Characters::Egg& egg, Characters::Character& character, Slots::Slot& slot, bool goalReached);

    Slots::Slot& GetDestinationSlot() const override { return *slot; }
    void Undo(Levels::DestroyStrategy destroyStrategy) override;

    Engine::Ref<Characters::Egg> egg;
    Engine::Ref<Characters::Character> character;
    Slots::Slot* slot;
    bool goalReached;
};

} // namespace Game::Undos::Sequences
