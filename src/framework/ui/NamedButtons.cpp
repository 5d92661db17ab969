/*
 * Gathers candidate buttons from the current menu and then the scene, and filters or picks among
 * them by object name. Finding, clicking and listing share one order and one visibility test, so a
 * name that is listed is also one that a click gets past its checks with.
 */
#include "framework/ui/NamedButtons.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/ui/Menu.h"
#include "framework/ui/Menus.h"

#include <algorithm>

namespace Quillon::UI::Core::NamedButtons {

namespace {

bool HiddenByScale(const Engine::SceneObject& object)
{
    for (const Engine::SceneObject* o = &object; o; o = o->Parent()) {
        const glm::vec3& s = o->GetTransform().LocalScale();
        // Only an exact zero counts, and z is ignored because a flat element vanishes only through
        // x or y. A parent scaled to (0, 1, 1) hides all its descendants.
        if (s.x == 0.0f || s.y == 0.0f) return true;
    }
    return false;
}

bool Shown(const Engine::UI::Button& button)
{
    return button.IsActiveAndEnabled() && !HiddenByScale(button.GetSceneObject());
}

// Buttons under the current menu first (active ones only: an inactive menu's buttons cannot be tapped), then the
// rest of the scene.
std::vector<Engine::UI::Button*> Candidates(const Engine::Scene& scene, const Menus* menus)
{
    std::vector<Engine::UI::Button*> all;
    const Menu* current = menus ? menus->CurrentMenu() : nullptr;
    if (current) all = current->GetSceneObject().GetComponentsInChildren<Engine::UI::Button>(true);
    // The menu's buttons may turn up again in this pass over the scene, so known pointers are
    // skipped and keep their earlier place.
    for (Engine::SceneObject* root : scene.Roots())
        for (Engine::UI::Button* button : root->GetComponentsInChildren<Engine::UI::Button>(true))
            if (std::find(all.begin(), all.end(), button) == all.end()) all.push_back(button);
    return all;
}

} // namespace

bool IsClickable(const Engine::UI::Button& button) { return Shown(button) && button.IsInteractable(); }

Engine::UI::Button* Find(const Engine::Scene& scene, const Menus* menus, const std::string& name)
{
    Engine::UI::Button* first = nullptr;
    for (Engine::UI::Button* button : Candidates(scene, menus)) {
        if (button->GetSceneObject().Name() != name) continue;
        if (IsClickable(*button)) return button;
        // Remembered only as a fallback: a clickable namesake elsewhere in the scene still beats
        // an unclickable one under the current menu. Returning the fallback lets Click say why it
        // refused.
        if (!first) first = button;
    }
    return first;
}

std::string Click(const Engine::Scene& scene, const Menus* menus, const std::string& name)
{
    Engine::UI::Button* button = Find(scene, menus, name);
    if (!button) return "no button named " + name;
    // Tested before interactability, so a button failing both is reported as hidden; inactive or
    // disabled buttons get this answer too.
    if (!Shown(*button)) return name + " is hidden";
    if (!button->IsInteractable()) return name + " is not interactable";
    return button->Click() ? std::string() : name + " did not click";
}

std::vector<std::string> ClickableNames(const Engine::Scene& scene, const Menus* menus)
{
    std::vector<std::string> names;
    for (Engine::UI::Button* button : Candidates(scene, menus)) {
        if (!IsClickable(*button)) continue;
        const std::string& name = button->GetSceneObject().Name();
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

} // namespace Quillon::UI::Core::NamedButtons
