/*
 * Sets up the opening screen once and leads from it to the game or the main menu, activating the
 * tutorial pointer either way.
 */
#include "game/ui/welcome/WelcomeMenu.h"

#include "engine/SceneObject.h"
#include "framework/ui/DependentPosition.h"
#include "framework/ui/Menus.h"
#include "game/levels/LevelStarter.h"
#include "game/persistence/Progress.h"
#include "game/ui/game/GameMenu.h"
#include "game/ui/main/MainMenu.h"

namespace Game::UI::Welcome {

void WelcomeMenu::Start()
{
    // Decided once: the button stays as it is for the rest of the run.
    if (auto* button = menuButton.Get()) button->SetActive(progress && progress->AnyNewPacksOtherThanTheCurrentPack());
    // After the button, whose visibility these positions may depend on.
    for (const auto& dependent : dependents)
        if (dependent) dependent->Refresh();
}

void WelcomeMenu::PlayClicked()
{
    levelStarter->ActivateTutorialPointer();
    menus->Transition<Game::GameMenu>();
}

void WelcomeMenu::MenuClicked()
{
    levelStarter->ActivateTutorialPointer();
    // Refreshed before the transition, so the menu already shows the current level when it opens.
    menus->Get<Main::MainMenu>().RefreshForCurrentLevel();
    menus->Transition<Main::MainMenu>();
}

} // namespace Game::UI::Welcome
