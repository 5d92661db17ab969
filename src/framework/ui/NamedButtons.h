#pragma once
#include <string>
#include <vector>

namespace Engine {
class Scene;
class SceneObject;
}
namespace Engine::UI {
class Button;
}

namespace Quillon::UI::Core {

class Menus;

// Buttons reached by the name of their scene object, as a player would reach them: keyboard shortcuts and
// scripted sessions click through here, so a button that a tap could not press cannot be pressed this way either.
namespace NamedButtons {

// A tap could press it now: active in the hierarchy, enabled, interactable, and not hidden by a zero scale on
// itself or any ancestor.
bool IsClickable(const Engine::UI::Button& button);

// The button of that name, looked for first under the current menu, then anywhere in the scene; null when there
// is none. When several share the name, a clickable one wins.
Engine::UI::Button* Find(const Engine::Scene& scene, const Menus* menus, const std::string& name);

// Clicks the named button if it is clickable. Returns an empty string when it clicked, else why not
// ("no button named X", "X is hidden", "X is not interactable").
std::string Click(const Engine::Scene& scene, const Menus* menus, const std::string& name);

// The names of every clickable button, current menu first, each once.
std::vector<std::string> ClickableNames(const Engine::Scene& scene, const Menus* menus);

} // namespace NamedButtons

} // namespace Quillon::UI::Core
