/*
 * Each frame points the event system's focus scope at the current menu, or clears it during a
 * transition, then turns arrow, Return and Space presses into focus moves.
 */
#include "framework/ui/MenuFocus.h"

#include "engine/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/Menu.h"
#include "framework/ui/Menus.h"

namespace Quillon::UI::Core {

void MenuFocus::Update(float)
{
    Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
    const Menus* owner = menus.Get();
    if (!events || !owner) return;
    Menu* current = owner->IsTransitioning() ? nullptr : owner->CurrentMenu();
    events->SetFocusScope(current ? &current->GetSceneObject() : nullptr);
    // The scope is already set by now, so these two menus keep it and only forgo the key handling
    // below.
    if (!current || current == boardMenu.Get() || current == cursorMenu.Get()) return;
    using Engine::KeyCode;
    for (const Engine::KeyInput& key : events->KeysThisFrame()) {
        if (key.ctrl || key.alt) continue;
        if (key.key == KeyCode::UP) events->MoveFocus(-1);
        else if (key.key == KeyCode::DOWN) events->MoveFocus(1);
        else if ((key.key == KeyCode::RETURN || key.key == KeyCode::SPACE) && !events->Focused()) events->MoveFocus(1);
    }
}

} // namespace Quillon::UI::Core
