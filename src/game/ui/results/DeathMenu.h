#pragma once
#include "engine/Ref.h"
#include "framework/ui/Menu.h"
#include "game/ui/results/ResultMenus.h"

namespace Game::UI::Results {

// After a creature fell off the board or no character was left.
class DeathMenu : public Quillon::UI::Core::Menu {
public:
    Engine::Ref<Levels::LevelStarter> levelStarter;
    Engine::Ref<Undos::UndoManager> undoManager;

    void UndoClicked();
    void RestartClicked();
};

} // namespace Game::UI::Results
