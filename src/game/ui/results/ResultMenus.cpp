/*
 * Gives the result screens their shared ways out: on to the next level, or to the main menu with
 * the game screen as fallback. The main menu is looked up by object name on each call.
 */
#include "game/ui/results/ResultMenus.h"

#include "engine/SceneObject.h"
#include "framework/ui/Menus.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/LevelStarter.h"
#include "game/ui/game/GameMenu.h"
#include "game/ui/main/MainMenu.h"

namespace Game::UI::Results {

namespace {

constexpr const char* MAIN_MENU_NAME = "MainMenu";

Quillon::UI::Core::Menu* MainMenuOrNull(const Quillon::UI::Core::Menus& menus)
{
    for (const auto& menu : menus.AllMenus())
        if (menu && menu->GetSceneObject().Name() == MAIN_MENU_NAME) return menu.Get();
    return nullptr;
}

} // namespace

void StartNextLevelOrReplay(Levels::LevelStarter& starter, Levels::CurrentLevel& currentLevel,
                            Quillon::UI::Core::Menus& menus)
{
    // A copy, because the starter may change the id in place and a reference would then always
    // compare equal.
    const auto before = currentLevel.id;
    starter.ChangeToNextLevel();
    // An unchanged id means the change was refused: still at 1-5 after asking for the next level,
    // 1-5 is restarted.
    if (currentLevel.id == before) {
        starter.ConfirmRestart();
        return;
    }
    menus.Transition<Game::GameMenu>();
}

bool HasMainMenu(const Quillon::UI::Core::Menus& menus) { return MainMenuOrNull(menus) != nullptr; }

void TransitionToMainMenu(Quillon::UI::Core::Menus& menus)
{
    // A menu with the right name but another type is still opened, only without the refresh.
    if (auto* main = MainMenuOrNull(menus)) {
        // The main menu opens on the pack and the level in play.
        if (auto* mainMenu = dynamic_cast<Main::MainMenu*>(main)) mainMenu->RefreshForCurrentLevel();
        menus.Transition(*main);
    } else {
        menus.Transition<Game::GameMenu>();
    }
}

} // namespace Game::UI::Results
