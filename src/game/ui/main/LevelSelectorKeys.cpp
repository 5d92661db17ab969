#include "game/ui/main/LevelSelectorKeys.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/Menus.h"
#include "game/ui/main/MainMenu.h"

namespace Game::UI::Main {

void LevelSelectorKeys::Update(float)
{
    auto* view = scrollView.Get();
    auto* menu = mainMenu.Get();
    // The menus the main menu belongs to: they come into being after the screens are built.
    auto* owner = menu ? menu->menus.Get() : nullptr;
    if (!view || !owner || owner->IsTransitioning() || owner->CurrentMenu() != menu) return;
    using Engine::KeyCode;
    using Engine::UI::EventSystem;
    const int direction = (EventSystem::GetKeyDown(KeyCode::RIGHT) ? 1 : 0) - (EventSystem::GetKeyDown(KeyCode::LEFT) ? 1 : 0);
    if (direction == 0) return;
    // As a drag would: the selector's own movement (bounds, inertia) comes back first.
    view->onBeginDrag.Invoke();
    view->ScrollBy({-step * float(direction), 0.0f});
}

} // namespace Game::UI::Main
