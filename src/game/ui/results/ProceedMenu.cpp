#include "game/ui/results/ProceedMenu.h"

#include "framework/ui/Menus.h"
#include "game/levels/LevelStarter.h"
#include "game/ui/game/GameMenu.h"

namespace Game::UI::Results {

void ProceedMenu::Proceed()
{
    if (auto* starter = levelStarter.Get()) starter->ChangeToNextLevel();
    if (auto* owner = menus.Get()) owner->Transition<Game::GameMenu>();
}

} // namespace Game::UI::Results
