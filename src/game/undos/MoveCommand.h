#pragma once
#include "game/undos/sequences/SequenceCommand.h"

#include <memory>
#include <vector>

namespace Game::Undos {

// The undo record of one move: one command per sequence, the moving creature's own first.
class MoveCommand {
public:
    using SequenceCommandList = std::vector<std::unique_ptr<Sequences::SequenceCommand>>;

    explicit MoveCommand(SequenceCommandList sequenceCommands) : sequenceCommands(std::move(sequenceCommands)) {}

    // In list order: the tests in each command keep one creature from clearing another's new cell.
    void Undo(Levels::DestroyStrategy destroyStrategy)
    {
        for (const auto& command : sequenceCommands) command->Undo(destroyStrategy);
    }
    const SequenceCommandList& GetSequenceCommands() const { return sequenceCommands; }

private:
    SequenceCommandList sequenceCommands;
};

} // namespace Game::Undos
