#pragma once
#include "engine/Component.h"
#include "engine/JsonFwd.h"
#include "engine/Ref.h"
#include "engine/input/Input.h"

#include <optional>
#include <string>
#include <vector>

namespace Quillon::UI::Core {

class Menus;

// A key with its modifiers, written as "R", "ctrl+z", "Backspace", "Escape", "shift+F11" (case does not matter).
std::optional<Engine::KeyInput> ParseKeyName(const std::string& name);
std::string KeyName(const Engine::KeyInput& key);

// One key that presses a named button of the current screen.
struct Shortcut {
    Engine::KeyInput key;
    std::string button;
};

// The game's keyboard shortcuts: a key presses the current screen's button of the bound name exactly as a tap
// would, so it obeys whatever the button obeys (shown, enabled, interactable; nothing while a move plays or a
// screen slides). The back key is the screens' own (Menus hands it to the current screen).
class KeyboardShortcuts : public Engine::Component {
public:
    Engine::Ref<Menus> menus;
    std::vector<Shortcut> shortcuts;

    // [{"key": "R", "button": "RestartButton"}, ...]; a malformed entry is a DataError naming `source`.
    static std::vector<Shortcut> Read(const Engine::Json& json, const std::string& source);

    // Whether a key of this frame pressed a button (Return on a screen's default button, say).
    bool ClickedThisFrame() const { return clickedThisFrame_; }

protected:
    void Update(float deltaTime) override;

private:
    bool clickedThisFrame_ = false;
};

} // namespace Quillon::UI::Core
