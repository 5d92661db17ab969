/*
 * Opens the help screen on F1 and leads back from it. HelpKey looks at the key each frame; a press
 * that comes while a screen slides or the board is busy is dropped, not kept for later.
 */
#include "game/ui/help/HelpMenu.h"

#include "engine/ui/EventSystem.h"
#include "framework/ui/Menus.h"
#include "game/levels/InputManager.h"
#include "game/ui/game/GameMenu.h"

namespace Game::UI::Help {

void HelpMenu::ReturnClicked()
{
    if (menus) menus->TransitionToPrevious();
}

void HelpKey::Update(float)
{
    Quillon::UI::Core::Menus* owner = menus.Get();
    HelpMenu* screen = help.Get();
    if (!owner || !screen || !Engine::UI::EventSystem::GetKeyDown(Engine::KeyCode::F1)) return;
    if (owner->IsTransitioning()) return;
    Quillon::UI::Core::Menu* current = owner->CurrentMenu();
    // On the help screen itself F1 does nothing, so help is not opened on top of itself.
    if (!current || current == screen) return;
    // A swipe half done or a move playing on the board is finished first.
    if (Game::GameMenu* board = boardMenu.Get(); board && current == board && board->inputManager &&
        board->inputManager->GetState() != Levels::InputManager::State::IDLE)
        return;
    owner->Transition(*screen);
}

} // namespace Game::UI::Help
