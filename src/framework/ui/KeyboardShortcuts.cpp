/*
 * Translates between key names and key chords, reads bindings from JSON, and once a frame lets the
 * pressed keys click buttons on the current menu. Read passes each name through ParseKeyName, so a
 * bad name in the data fails while reading rather than when a key is pressed. Parsing and printing
 * share one table. Update compares whole chords and stops at the first click that takes effect,
 * which is also what clickedThisFrame_ records.
 */
#include "framework/ui/KeyboardShortcuts.h"

#include "engine/Error.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/Menu.h"
#include "framework/ui/Menus.h"
#include "framework/ui/NamedButtons.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Quillon::UI::Core {

using Engine::KeyCode;

namespace {

// ParseKeyName searches this by lowered name and KeyName by code, so a key absent here can be
// neither bound by name nor printed.
const std::vector<std::pair<std::string, KeyCode>>& Table()
{
    static const std::vector<std::pair<std::string, KeyCode>> table = {
        {"Escape", KeyCode::ESCAPE}, {"Backspace", KeyCode::BACKSPACE}, {"Return", KeyCode::RETURN},
        {"Space", KeyCode::SPACE},   {"Z", KeyCode::Z},                 {"R", KeyCode::R},
        {"H", KeyCode::H},           {"L", KeyCode::L},                 {"T", KeyCode::T},
        {"F11", KeyCode::F11},       {"F12", KeyCode::F12},             {"Left", KeyCode::LEFT},
        {"Right", KeyCode::RIGHT},   {"Up", KeyCode::UP},               {"Down", KeyCode::DOWN},
        {"Tab", KeyCode::TAB},       {"W", KeyCode::W},                 {"A", KeyCode::A},
        {"S", KeyCode::S},           {"D", KeyCode::D},                 {"F1", KeyCode::F1},
        {"Y", KeyCode::Y},
        {"F2", KeyCode::F2},         {"F3", KeyCode::F3},               {"F4", KeyCode::F4},
        {"F10", KeyCode::F10},       {"PageUp", KeyCode::PAGE_UP},      {"PageDown", KeyCode::PAGE_DOWN}};
    return table;
}

std::string Lower(std::string s)
{
    // The lambda takes unsigned char because std::tolower is undefined for most negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Modifiers must agree exactly: ctrl+Z does not trigger a binding for plain Z, nor the reverse.
bool Same(const Engine::KeyInput& a, const Engine::KeyInput& b)
{
    return a.key == b.key && a.ctrl == b.ctrl && a.shift == b.shift && a.alt == b.alt;
}

} // namespace

std::optional<Engine::KeyInput> ParseKeyName(const std::string& name)
{
    Engine::KeyInput key;
    std::string rest = Lower(name);
    for (;;) {
        const auto plus = rest.find('+');
        // A plus at the very end is no separator, so "ctrl+" stays whole and fails the table
        // lookup. With "Ctrl+Shift+F11" two rounds set ctrl and shift and leave "f11".
        if (plus == std::string::npos || plus + 1 == rest.size()) break;
        const std::string modifier = rest.substr(0, plus);
        if (modifier == "ctrl" || modifier == "control") key.ctrl = true;
        else if (modifier == "shift") key.shift = true;
        else if (modifier == "alt") key.alt = true;
        else return std::nullopt;
        rest = rest.substr(plus + 1);
    }
    // Aliases apply to input alone; KeyName prints the table's spelling, so "esc" comes back as
    // "Escape".
    if (rest == "esc" || rest == "back") rest = "escape";
    if (rest == "enter") rest = "return";
    for (const auto& [keyName, code] : Table())
        if (Lower(keyName) == rest) {
            key.key = code;
            return key;
        }
    return std::nullopt;
}

std::string KeyName(const Engine::KeyInput& key)
{
    std::string name;
    if (key.ctrl) name += "ctrl+";
    if (key.shift) name += "shift+";
    if (key.alt) name += "alt+";
    for (const auto& [keyName, code] : Table())
        if (code == key.key) return name + keyName;
    // ParseKeyName rejects this placeholder, so such a name does not survive a round trip.
    return name + "?";
}

std::vector<Shortcut> KeyboardShortcuts::Read(const Engine::Json& json, const std::string& source)
{
    if (!json.is_array()) throw Engine::DataError(source + ": the shortcuts must be a list");
    std::vector<Shortcut> shortcuts;
    for (const Engine::Json& entry : json) {
        if (!entry.is_object() || !entry.contains("key") || !entry["key"].is_string() || !entry.contains("button") ||
            !entry["button"].is_string())
            throw Engine::DataError(source + ": each shortcut needs a \"key\" and a \"button\" name");
        const auto key = ParseKeyName(entry["key"].get<std::string>());
        if (!key) throw Engine::DataError(source + ": unknown key \"" + entry["key"].get<std::string>() + "\"");
        shortcuts.push_back({*key, entry["button"].get<std::string>()});
    }
    return shortcuts;
}

void KeyboardShortcuts::Update(float)
{
    // Reset ahead of the early returns, or a click from an earlier frame would still be reported
    // while no key is down.
    clickedThisFrame_ = false;
    const Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
    const Menus* owner = menus.Get();
    if (!events || !owner || events->KeysThisFrame().empty()) return;
    // A screen in motion takes no keys; its buttons are off anyway.
    if (owner->IsTransitioning()) return;
    const Menu* current = owner->CurrentMenu();
    if (!current) return;
    for (const Engine::KeyInput& pressed : events->KeysThisFrame()) {
        for (const Shortcut& shortcut : shortcuts) {
            if (!Same(pressed, shortcut.key)) continue;
            // Only the screen in front: a key never presses what the player cannot see.
            for (Engine::UI::Button* button : current->GetSceneObject().GetComponentsInChildren<Engine::UI::Button>(false)) {
                // An unclickable button is skipped without ending the search, so a key bound twice
                // can reach the second binding's button when the first is disabled.
                if (button->GetSceneObject().Name() != shortcut.button || !NamedButtons::IsClickable(*button)) continue;
                // One press, one click: the screen may have changed under any later binding.
                if (button->Click()) {
                    clickedThisFrame_ = true;
                    return;
                }
            }
        }
    }
}

} // namespace Quillon::UI::Core
