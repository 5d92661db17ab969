#include "app/desktop/DesktopFlow.h"

#include "app/level/LevelScene.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/Menus.h"
#include "game/levels/LevelStarter.h"
#include "game/ui/game/GameMenu.h"
#include "game/ui/hints/HintPanel.h"
#include "game/undos/UndoManager.h"

namespace App::Desktop {

using Engine::KeyCode;
using Engine::UI::EventSystem;

void DesktopFlow::Update(float)
{
    if (!world || !world->menus || !world->levelStarter) return;
    auto* menus = world->menus;
    if (menus->CurrentMenu() != world->gameMenu || menus->IsTransitioning()) return;
    if (EventSystem::GetKeyDownWithCtrl(KeyCode::Z) || EventSystem::GetKeyDown(KeyCode::BACKSPACE)) {
        if (world->undoManager) world->undoManager->Undo();
    } else if (EventSystem::GetKeyDown(KeyCode::R)) {
        world->levelStarter->Restart();
    } else if (EventSystem::GetKeyDown(KeyCode::H)) {
        if (world->hintPanel) world->hintPanel->HintClicked();
    }
}

} // namespace App::Desktop
