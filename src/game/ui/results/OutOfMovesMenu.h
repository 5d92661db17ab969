#pragma once
#include "engine/Ref.h"
#include "framework/ui/Menu.h"
#include "game/ui/results/ResultMenus.h"

namespace Game::UI::Results {

// After the last move on the counter left the level unsolved.
class OutOfMovesMenu : public Quillon::UI::Core::Menu {
public:
    Engine::Ref<Levels::CurrentLevel> currentLevel;
    Engine::Ref<Levels::LevelStarter> levelStarter;
    Engine::Ref<Undos::UndoManager> undoManager;

    void UndoClicked();
    void RestartClicked();
    void ExtraMoveTriggered();
};

} // namespace Game::UI::Results
