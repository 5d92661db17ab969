#pragma once
#include "engine/Ref.h"
#include "framework/ui/Menu.h"
#include "game/ui/results/CompletionEarnings.h"
#include "game/ui/results/ResultMenus.h"

namespace Game::UI::Results {

// A screen after a solved level whose button goes on to the next level, by way of the rating prompt when that
// is due.
class ProceedMenu : public Quillon::UI::Core::Menu, public CompletionEarnings {
public:
    Engine::Ref<Levels::LevelStarter> levelStarter;

    void NextLevelClicked() { Proceed(); }
    void Proceed();
    // The back key leaves for the main menu, with the next level in play there; it never plays on.
    void BackButtonPressed() override;

protected:
    ProceedMenu() = default;
};

} // namespace Game::UI::Results
