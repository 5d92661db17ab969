/*
 * Offers three ways on from an unsolved level: undo and extra move return to the game screen,
 * while restart is handed to the starter.
 */
#include "game/ui/results/OutOfMovesMenu.h"

#include "framework/ui/Menus.h"
#include "game/levels/LevelStarter.h"
#include "game/ui/game/GameMenu.h"
#include "game/undos/UndoManager.h"

namespace Game::UI::Results {

void OutOfMovesMenu::UndoClicked()
{
    if (auto* undo = undoManager.Get()) undo->Undo();
    if (auto* owner = menus.Get()) owner->Transition<Game::GameMenu>();
}

void OutOfMovesMenu::RestartClicked()
{
    if (auto* starter = levelStarter.Get()) starter->Restart();
}

void OutOfMovesMenu::ExtraMoveTriggered()
{
    if (auto* owner = menus.Get()) {
        // Counter first, then the transition; without an owner neither happens.
        owner->Get<Game::GameMenu>().IncrementMovesLeft();
        owner->Transition<Game::GameMenu>();
    }
}

} // namespace Game::UI::Results
