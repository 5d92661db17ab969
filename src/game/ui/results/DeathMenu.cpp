/*
 * Leads on from a death in two ways: undoing and returning to the game screen, or restarting
 * through the level starter, with no transition requested here.
 */
#include "game/ui/results/DeathMenu.h"

#include "framework/ui/Menus.h"
#include "game/levels/LevelStarter.h"
#include "game/ui/game/GameMenu.h"
#include "game/undos/UndoManager.h"

namespace Game::UI::Results {

void DeathMenu::UndoClicked()
{
    if (auto* undo = undoManager.Get()) undo->Undo();
    if (auto* owner = menus.Get()) owner->Transition<Game::GameMenu>();
}

void DeathMenu::RestartClicked()
{
    if (auto* starter = levelStarter.Get()) starter->Restart();
}

} // namespace Game::UI::Results
