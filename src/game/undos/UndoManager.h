#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/undos/MoveCommand.h"

#include <memory>
#include <vector>

namespace Game::Assets {
struct SharedAssets;
}
namespace Game::Audio {
class GameFx;
}
namespace Game::Guidance {
class Pointers;
}
namespace Game::Levels {
class MovesLeft;
}
namespace Game::UI::Game {
class GameMenu;
}

namespace Game::Undos {

// The stack of undo records of the level in play, newest on top; one record per counted move.
class UndoManager : public Engine::Component {
public:
    Engine::Ref<Levels::MovesLeft> movesLeft;
    Engine::Ref<Guidance::Pointers> pointers;
    Engine::Ref<UI::Game::GameMenu> gameMenu;
    Engine::Ref<Audio::GameFx> fx;
    const Assets::SharedAssets* a = nullptr;

    UndoManager();
    ~UndoManager() override;

    void Push(std::unique_ptr<MoveCommand> moveCommand);
    void Clear();
    // Takes back the newest move.
    void Undo();

    std::size_t Count() const { return moveCommandStack.size(); }
    bool IsEmpty() const { return moveCommandStack.empty(); }

private:
    void UpdateButtons();

    std::vector<std::unique_ptr<MoveCommand>> moveCommandStack;
};

} // namespace Game::Undos
