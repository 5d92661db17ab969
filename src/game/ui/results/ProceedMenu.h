#pragma once
#include "engine/Ref.h"
#include "framework/ui/Menu.h"
#include "game/ui/results/ResultMenus.h"

namespace Game::UI::Results {

// A screen after a solved level whose button goes on to the next level.
class ProceedMenu : public Quillon::UI::Core::Menu {
public:
    Engine::Ref<Levels::CurrentLevel> currentLevel;
    Engine::Ref<Levels::LevelStarter> levelStarter;
    Engine::Ref<Persistence::Progress> progress;

    void NextLevelClicked() { Proceed(); }
    // The next level on the game screen (the rating prompt joins this with the prompts' work).
    void Proceed();

protected:
    ProceedMenu() = default;
};

} // namespace Game::UI::Results
