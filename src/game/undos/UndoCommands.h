#pragma once
#include "game/undos/MoveCommand.h"

#include <memory>

namespace Game::Moves::Core {
class Move;
}
namespace Game::Moves::Sequences {
class Sequence;
}

namespace Game::Undos {

// The undo record of a sequence, by its kind, read from the board as it is now (before the move plays).
std::unique_ptr<Sequences::SequenceCommand> CreateUndoCommand(const Moves::Sequences::Sequence& sequence);
// One command per sequence of the move, in the move's order.
std::unique_ptr<MoveCommand> CreateUndoCommand(const Moves::Core::Move& move);

} // namespace Game::Undos
