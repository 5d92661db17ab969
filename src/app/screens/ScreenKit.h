#pragma once
#include "engine/Json.h"

#include <glm/glm.hpp>
#include <string>

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Button;
class Image;
class RectTransform;
class Text;
}

namespace Quillon::UI::Core {
class Menu;
}

namespace App::Screens {

// The small kit every screen builder shares: a screen's layout file, and buttons, labels and panels laid out
// from it. A screen's layout lives in data/config/screens/<screen>.json; an element's entry is an object such as
//   { "anchor": [0.5, 1], "pivot": [0.5, 1], "size": [300, 140], "position": [0, -30],
//     "color": [1, 1, 1, 0.9], "fontSize": 48, "textColor": [1, 1, 1, 1], "align": "center",
//     "shade": [0, 0, 0, 0.6], "shadePadding": 10, "shadeMinWidth": 200, "minFontSize": 24 }
// where "anchor" may be replaced by "anchorMin" and "anchorMax" (a stretched element), and each of these kit
// members is optional; the members a builder reads for its own purposes are required. A malformed member is a DataError naming the file and the member. An element may add a "wide" entry
// whose members replace its own on screens wider (width / height) than the file's "wideAspect"; such an element
// follows the screen's shape as the window changes.

// A parsed layout file together with its name, for error messages.
struct ScreenLayout {
    std::string source;
    Engine::Json json;

    // data/config/screens/<screen>.json; a missing or malformed file is a DataError.
    static ScreenLayout Load(const std::string& screen);

    // The element's entry (an object), or a DataError when it is missing.
    const Engine::Json& Element(const std::string& name) const;
    // A member of an element or of the file's root, checked. A builder's own members are required: a DataError
    // when one is missing, rather than a default of the code's own that drifts from the file.
    float Number(const Engine::Json& element, const std::string& member) const;
    int Integer(const Engine::Json& element, const std::string& member) const;
    glm::vec2 Vec2(const Engine::Json& element, const std::string& member) const;
    glm::vec4 Color(const Engine::Json& element, const std::string& member) const;
    std::string String(const Engine::Json& element, const std::string& member) const;
    // The kit's own members, which an element may leave out to keep what the rectangle or text already has.
    float Number(const Engine::Json& element, const std::string& member, float fallback) const;
    int Integer(const Engine::Json& element, const std::string& member, int fallback) const;
    glm::vec2 Vec2(const Engine::Json& element, const std::string& member, const glm::vec2& fallback) const;
    glm::vec4 Color(const Engine::Json& element, const std::string& member, const glm::vec4& fallback) const;
    std::string String(const Engine::Json& element, const std::string& member, const std::string& fallback) const;
    // The element as laid out on a screen of the given width / height: its "wide" members in force on wide screens.
    Engine::Json ForAspect(const Engine::Json& element, float aspect) const;

private:
    void Require(const Engine::Json& element, const std::string& member) const;
};

// Loads every screen layout the game reads, so that a bad or unknown member stops the start rather than the session
// when a screen that reads its file late first opens.
void CheckAllLayouts();

// Places a rectangle as the element says for the screen's shape; members it lacks leave the rectangle as it is.
void ApplyRect(Engine::UI::RectTransform& rect, const ScreenLayout& layout, const Engine::Json& element);

// A child laid out by the element, with only its rectangle.
Engine::SceneObject& MakeRect(Engine::SceneObject& parent, const std::string& name, const ScreenLayout& layout,
                              const Engine::Json& element);
// A coloured (optionally textured later) panel.
Engine::UI::Image& MakePanel(Engine::SceneObject& parent, const std::string& name, const ScreenLayout& layout,
                             const Engine::Json& element);
// A text element. With a text key, the text follows the language (the key names a localised text asset);
// with an empty key the caller sets the text.
Engine::UI::Text& MakeLabel(Engine::SceneObject& parent, const std::string& name, const ScreenLayout& layout,
                            const Engine::Json& element, const std::string& textKey = {});
// A button: a panel that takes clicks, with a "Label" child showing the text key (none when the key is empty).
// "disabledTint" is multiplied into the panel while the button cannot be pressed (the label stays as it is);
// "mark" names an icon (Icons.h) drawn at the label's left, "markSize" across, in the label's colour.
// Its scene object carries the name that scripts and tests click it by.
Engine::UI::Button& MakeButton(Engine::SceneObject& parent, const std::string& name, const ScreenLayout& layout,
                               const Engine::Json& element, const std::string& textKey = {});

// Makes a full-window screen take the pointer while it is up or coming in, so nothing reaches the board behind
// it; once the screen starts sliding away the board is the player's again. Adds an invisible catcher as the
// screen's first child, under everything the screen shows: call it before the screen's content is built.
void CatchPointer(Quillon::UI::Core::Menu& menu);

} // namespace App::Screens
