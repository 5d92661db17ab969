#include "game/ui/results/ProceedMenu.h"

#include "framework/ui/Menus.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/LevelStarter.h"
#include "game/ui/rate/RateMenu.h"

namespace Game::UI::Results {

void ProceedMenu::Proceed()
{
    auto* owner = menus.Get();
    if (!owner || !levelStarter || !currentLevel) return;
    // The prompt is found by its type, so a scene without one goes straight on. When it is shown,
    // this method returns with the current level unchanged.
    for (const auto& menu : owner->AllMenus()) {
        auto* rate = dynamic_cast<Rate::RateMenu*>(menu.Get());
        if (rate && rate->ShouldBeDisplayed(currentLevel->id)) {
            owner->Transition(*rate);
            return;
        }
    }
    StartNextLevelOrReplay(*levelStarter, *currentLevel, *owner);
}

void ProceedMenu::BackButtonPressed()
{
    auto* owner = menus.Get();
    if (!owner || !levelStarter || !currentLevel) return;
    const auto before = currentLevel->id;
    levelStarter->ChangeToNextLevel();
    // No next level to start: the solved one starts afresh, so the main menu never resumes a finished board.
    if (currentLevel->id == before) levelStarter->ConfirmRestart();
    TransitionToMainMenu(*owner);
}

} // namespace Game::UI::Results
