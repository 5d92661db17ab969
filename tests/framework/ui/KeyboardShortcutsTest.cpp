/*
 * Checks how key names such as "ctrl+z" turn into a key with modifier flags and back, and how a
 * JSON list of such bindings is read. The list reader depends on the same names, so a name the
 * parser refuses must surface there as a data error that mentions the file.
 */
#include "engine/Error.h"
#include "engine/Json.h"
#include "framework/ui/KeyboardShortcuts.h"

#include <gtest/gtest.h>

using Engine::KeyCode;
using Quillon::UI::Core::KeyboardShortcuts;
using Quillon::UI::Core::KeyName;
using Quillon::UI::Core::ParseKeyName;

TEST(KeyboardShortcutsTest, KeyNamesWithModifiersReadBothWays)
{
    // The name is what gets parsed and written is the canonical spelling that comes back. They
    // differ where input is looser than output: "Ctrl+Shift+Z" returns as "ctrl+shift+Z", and the
    // short form "Esc" returns as "Escape".
    struct Case {
        const char* name;
        KeyCode key;
        bool ctrl, shift, alt;
        const char* written;
    };
    for (const Case& c : {Case{"R", KeyCode::R, false, false, false, "R"},
                          Case{"ctrl+z", KeyCode::Z, true, false, false, "ctrl+Z"},
                          Case{"Ctrl+Shift+Z", KeyCode::Z, true, true, false, "ctrl+shift+Z"},
                          Case{"backspace", KeyCode::BACKSPACE, false, false, false, "Backspace"},
                          Case{"Esc", KeyCode::ESCAPE, false, false, false, "Escape"},
                          Case{"alt+F11", KeyCode::F11, false, false, true, "alt+F11"},
                          Case{"left", KeyCode::LEFT, false, false, false, "Left"}}) {
        const auto key = ParseKeyName(c.name);
        // Stops the test on an empty result, since the lines below dereference it.
        ASSERT_TRUE(key) << c.name;
        EXPECT_EQ(key->key, c.key) << c.name;
        EXPECT_EQ(key->ctrl, c.ctrl) << c.name;
        EXPECT_EQ(key->shift, c.shift) << c.name;
        EXPECT_EQ(key->alt, c.alt) << c.name;
        EXPECT_EQ(KeyName(*key), c.written);
    }
    // A modifier needs a key after it, so "ctrl+" and "ctrl+ctrl" are refused, as are an unknown
    // modifier and a letter outside the accepted keys.
    for (const char* bad : {"", "Q", "ctrl+", "super+R", "+", "ctrl+ctrl"}) EXPECT_FALSE(ParseKeyName(bad)) << bad;
}

TEST(KeyboardShortcutsTest, ABadBindingIsADataErrorNamingTheFile)
{
    const auto good = KeyboardShortcuts::Read(Engine::Json::parse(R"([{"key": "ctrl+z", "button": "UndoButton"}])"), "s.json");
    ASSERT_EQ(good.size(), 1u);
    EXPECT_EQ(good[0].button, "UndoButton");
    EXPECT_TRUE(good[0].key.ctrl);
    // In turn: an object where a list is expected, a binding without its button, a key name that
    // does not parse, and a key that is not a string.
    for (const char* bad : {R"({"key": "R"})", R"([{"key": "R"}])", R"([{"key": "Q", "button": "X"}])", R"([{"key": 1, "button": "X"}])"}) {
        try {
            KeyboardShortcuts::Read(Engine::Json::parse(bad), "s.json");
            // Reached when Read accepts the bad text. The failure is not fatal, so the remaining
            // texts are still tried.
            ADD_FAILURE() << bad;
        } catch (const Engine::DataError& e) {
            EXPECT_NE(std::string(e.what()).find("s.json"), std::string::npos) << e.what();
        }
    }
}
