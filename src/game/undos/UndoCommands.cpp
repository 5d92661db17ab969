/*
 * Translates a move into the records needed to take it back. The move overload calls the sequence
 * overload for each part and wraps the results, and the sequence overload picks the record by the
 * part's runtime type. Both must run before the move plays, because the records take in state that
 * playing it changes.
 */
#include "game/undos/UndoCommands.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "game/characters/Character.h"
#include "game/characters/Egg.h"
#include "game/moves/core/Move.h"
#include "game/moves/sequences/CharacterSequence.h"
#include "game/moves/sequences/EggPushSequence.h"
#include "game/moves/sequences/HatchSequence.h"
#include "game/slots/Slot.h"
#include "game/undos/sequences/CharacterSequenceCommand.h"
#include "game/undos/sequences/EggPushSequenceCommand.h"
#include "game/undos/sequences/HatchSequenceCommand.h"

namespace Game::Undos {

std::unique_ptr<Sequences::SequenceCommand> CreateUndoCommand(const Moves::Sequences::Sequence& sequence)
{
    using namespace Moves::Sequences;
    // The first matching type wins, so a kind derived from one of these needs its test ahead of
    // its base.
    if (const auto* c = dynamic_cast<const CharacterSequence*>(&sequence)) {
        Characters::Character& character = c->GetCharacter();
        // Parent, direction and the destination's goal are read here, while they still have their
        // values from before the move.
        return std::make_unique<Undos::Sequences::CharacterSequenceCommand>(
            character.GetSceneObject().Parent(), character, c->GetOriginSlot(), c->GetDestinationSlot(),
            character.GetDirection(), c->GetDestinationSlot().HasGoal());
    }
    if (const auto* e = dynamic_cast<const EggPushSequence*>(&sequence))
        return std::make_unique<Undos::Sequences::EggPushSequenceCommand>(e->GetEgg(), e->GetOriginSlot(),
                                                                          e->GetDestinationSlot());
    // A hatch stays in one cell, so the goal is read from the origin slot.
    if (const auto* h = dynamic_cast<const HatchSequence*>(&sequence))
        return std::make_unique<Undos::Sequences::HatchSequenceCommand>(h->GetEgg(), h->GetCharacter(),
                                                                        h->GetOriginSlot(),
                                                                        h->GetOriginSlot().HasGoal());
    // A new sequence kind needs a branch above; failing here prevents a move whose undo would
    // silently leave a part out.
    Engine::Fail("Sequence kind without undo record: ", std::string(sequence.KindName()));
}

std::unique_ptr<MoveCommand> CreateUndoCommand(const Moves::Core::Move& move)
{
    MoveCommand::SequenceCommandList commands;
    // Keeps the order of the sequences; a move without any gives an empty record, not null.
    for (const auto& sequence : move.GetSequences()) commands.push_back(CreateUndoCommand(*sequence));
    return std::make_unique<MoveCommand>(std::move(commands));
}

} // namespace Game::Undos
