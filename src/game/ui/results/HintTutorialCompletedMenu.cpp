/*
 * Leads from the tutorial's closing screen to the screen set beforehand, or to the game screen
 * when there is none.
 */
#include "game/ui/results/HintTutorialCompletedMenu.h"

#include "framework/ui/Menus.h"
#include "game/ui/game/GameMenu.h"

namespace Game::UI::Results {

void HintTutorialCompletedMenu::OkClicked()
{
    auto* owner = menus.Get();
    if (!owner) return;
    if (Quillon::UI::Core::Menu* next = following.Get()) owner->Transition(*next);
    else owner->Transition<Game::GameMenu>();
}

} // namespace Game::UI::Results
