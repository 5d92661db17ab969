#include "game/ui/results/HintTutorialCompletedMenu.h"

#include "framework/ui/Menus.h"
#include "game/ui/game/GameMenu.h"

namespace Game::UI::Results {

void HintTutorialCompletedMenu::OkClicked()
{
    if (auto* owner = menus.Get()) owner->Transition<Game::GameMenu>();
}

} // namespace Game::UI::Results
