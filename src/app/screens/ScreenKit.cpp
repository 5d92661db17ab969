/*
 * Turns the JSON layout of a screen into scene objects. ScreenLayout::Load parses a file and
 * checks it, values first and member names second; the builders then pass that layout and one of
 * its elements to the Make functions, which nest: MakeButton uses MakePanel and MakeLabel, and
 * both go through MakeRect to ApplyRect. Members are read by typed getters that either demand a
 * member or fall back to a given value, and a malformed one raises Engine::DataError. An element
 * with a "wide" entry also gets a component that keeps copies of the layout and element and places
 * the rectangle again when the window changes shape.
 */
#include "app/screens/ScreenKit.h"

#include "app/screens/Icons.h"
#include "app/screens/LayoutMembers.h"
#include "engine/ConfigReader.h"
#include "engine/Error.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/assets/AssetText.h"
#include "framework/assets/LocalizedTextLibrary.h"
#include "framework/ui/Menus.h"
#include "framework/ui/ViewportTracker.h"

#include <cmath>
#include <string>

namespace App::Screens {

namespace {

// An invisible image whose hold on the pointer follows the menu's state, asked afresh at each
// query, so nobody has to switch it on or off when screens change.
class PointerCatcher : public Engine::UI::Image {
public:
    // Filled in by CatchPointer after the component is added. While it yields null, the catcher
    // takes the pointer.
    Engine::Ref<Quillon::UI::Core::Menu> menu;

    bool TakesPointer() const override
    {
        auto* own = menu.Get();
        auto* menus = GetComponentInParent<Quillon::UI::Core::Menus>();
        // With no menu, or no Menus above it, there is no state to go by, and the catcher blocks.
        if (!own || !menus) return true;
        // During a transition the destination decides, not the current menu. Going from menu A to
        // menu B, B's catcher already takes the pointer and A's has let go, before the movement
        // ends.
        if (menus->IsTransitioning()) return menus->DestinationMenu() == own;
        return menus->CurrentMenu() == own;
    }
};

// Names are matched exactly, case included, and anything else throws with `where` at the head of
// the message. CheckKitMembers calls this only to test a value, MakeLabel to use it.
Engine::UI::TextAnchor ReadAlignment(const std::string& name, const std::string& where)
{
    using Engine::UI::TextAnchor;
    if (name == "center") return TextAnchor::MIDDLE_CENTER;
    if (name == "left") return TextAnchor::MIDDLE_LEFT;
    if (name == "right") return TextAnchor::MIDDLE_RIGHT;
    if (name == "top") return TextAnchor::UPPER_CENTER;
    if (name == "bottom") return TextAnchor::LOWER_CENTER;
    if (name == "topLeft") return TextAnchor::UPPER_LEFT;
    throw Engine::DataError(where + ": \"align\" must be center, left, right, top, bottom or topLeft");
}

void PlaceRect(Engine::UI::RectTransform& rect, const ScreenLayout& layout, const Engine::Json& element)
{
    // "anchor" is applied before "anchorMin" and "anchorMax", so these win when an element holds
    // both forms. Each fallback is the rectangle's present value, so an absent member changes
    // nothing.
    if (element.contains("anchor")) rect.SetAnchors(layout.Vec2(element, "anchor", {0.5f, 0.5f}));
    rect.anchorMin = layout.Vec2(element, "anchorMin", rect.anchorMin);
    rect.anchorMax = layout.Vec2(element, "anchorMax", rect.anchorMax);
    rect.pivot = layout.Vec2(element, "pivot", rect.pivot);
    rect.sizeDelta = layout.Vec2(element, "size", rect.sizeDelta);
    if (element.contains("position")) rect.SetAnchoredPosition(layout.Vec2(element, "position", {0.0f, 0.0f}));
}

// Lays an element with a wide variant out again whenever the window changes shape.
class ShapeDependentRect : public Engine::Component {
public:
    // A full copy, because the component outlives the builder's own layout object, and ForAspect
    // needs the root's "wideAspect" as well as the element.
    ScreenLayout layout;
    // The element as written, with its "wide" entry still apart, so that either shape can be
    // worked out again from it.
    Engine::Json element;

protected:
    void Update(float) override
    {
        // ForAspect copies JSON, so the work is done only when the tracker reports a change and
        // not on every frame.
        if (!tracker.HasChanged()) return;
        if (auto* rect = GetComponent<Engine::UI::RectTransform>())
            PlaceRect(*rect, layout, layout.ForAspect(element, Quillon::UI::Core::ViewportTracker::GetAspectRatio()));
    }

private:
    Quillon::UI::Core::ViewportTracker tracker;
};

// Every member the kit itself reads, wherever it stands in the file (a "wide" variant included), checked when the
// file is loaded: a bad value ends the start, not the session the moment the window changes shape.
void CheckKitMembers(const ScreenLayout& layout, const Engine::Json& object, const std::string& path)
{
    // Members are recognised by name alone, at whatever depth they stand. The path grows on the
    // way down, so a bad size in a wide variant is reported as, for example, "title.wide.size",
    // and one in a list as "lines[2].size".
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& name = it.key();
        const std::string where = path.empty() ? name : path + "." + name;
        const Engine::Json& value = it.value();
        // Does not return: the checks below rely on the throw, for instance when a string is read
        // straight after the test that it is one.
        auto fail = [&](const std::string& what) {
            throw Engine::DataError(layout.source + ": member \"" + where + "\" " + what);
        };
        if (name == "anchor" || name == "anchorMin" || name == "anchorMax" || name == "pivot" || name == "size" ||
            name == "position") {
            // The array and its length are tested before its entries are touched. Exactly 100000
            // still passes. The Vec2 getter does not repeat this limit, so for these members it is
            // enforced here.
            if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number() ||
                !std::isfinite(value[0].get<double>()) || !std::isfinite(value[1].get<double>()) ||
                std::abs(value[0].get<double>()) > 100000.0 || std::abs(value[1].get<double>()) > 100000.0)
                fail("must be two numbers");
        } else if (name == "color" || name == "textColor") {
            // `good` also guards the loop, so a value that is not an array of three or four
            // entries is never indexed.
            bool good = value.is_array() && (value.size() == 3 || value.size() == 4);
            for (std::size_t i = 0; good && i < value.size(); ++i)
                good = value[i].is_number() && value[i].get<double>() >= 0.0 && value[i].get<double>() <= 1.0;
            if (!good) fail("must be a colour [r, g, b] or [r, g, b, a] of numbers from 0 to 1");
        } else if (name == "fontSize") {
            if (!value.is_number_integer() || value.get<long long>() < 1 || value.get<long long>() > 400)
                fail("must be a whole number from 1 to 400");
        } else if (name == "align") {
            if (!value.is_string()) fail("must be a string");
            // The result is dropped; the call is made for the exception it throws on an unknown
            // word.
            ReadAlignment(value.get<std::string>(), layout.source + ": member \"" + where + "\"");
        } else if (name == "wide") {
            if (!value.is_object()) fail("must be an object");
            // The threshold is looked up at the file's root, however deep the "wide" entry stands:
            // one value serves the whole file.
            const auto threshold = layout.json.find("wideAspect");
            if (threshold == layout.json.end() || !threshold->is_number())
                fail("needs the file's \"wideAspect\" as a number");
        }
        // Descends into objects, "wide" entries among them, and into objects held directly by a
        // list. Lists inside lists are not followed.
        if (value.is_object()) CheckKitMembers(layout, value, where);
        if (value.is_array())
            for (std::size_t i = 0; i < value.size(); ++i)
                if (value[i].is_object()) CheckKitMembers(layout, value[i], where + "[" + std::to_string(i) + "]");
    }
}

} // namespace

// The loaded layouts are thrown away; only the checks in Load matter here. The first failure
// throws, so files later in the list are not reached.
void CheckAllLayouts()
{
    for (const std::string& screen : LayoutScreens()) ScreenLayout::Load(screen);
}

// `source` is set first because every later step names it in its errors. Values are checked before
// names, so a file with both a bad colour and a misspelt member reports the colour.
ScreenLayout ScreenLayout::Load(const std::string& screen)
{
    ScreenLayout layout;
    layout.source = "config/screens/" + screen + ".json";
    const std::string text = Engine::Resources::LoadTextOrFail(layout.source);
    layout.json = Engine::ConfigReader::ParseObject(text, layout.source);
    CheckKitMembers(layout, layout.json, "");
    // Every member, at any depth, must be one the builders read in that element: a misspelt or misplaced one would
    // otherwise be ignored and its element quietly laid out without it.
    Engine::RefuseUnlistedMembers(layout.json, layout.source, LayoutMembers(screen));
    return layout;
}

// The result refers into this layout's own JSON, so the layout must outlive it. Do not keep the
// reference from a temporary, as in Load(screen).Element(name).
const Engine::Json& ScreenLayout::Element(const std::string& name) const
{
    const auto it = json.find(name);
    if (it == json.end() || !it->is_object()) throw Engine::DataError(source + ": \"" + name + "\" must be an object");
    return *it;
}

// The fallback serves only an absent member; one that is present but null throws. The limit is
// written as a negated comparison so that a NaN, for which every comparison is false, is refused
// too.
float ScreenLayout::Number(const Engine::Json& element, const std::string& member, float fallback) const
{
    const auto it = element.find(member);
    if (it == element.end()) return fallback;
    // Beyond a million a layout number is a slip of the keyboard, and beyond a float's range undefined.
    if (!it->is_number() || !(std::abs(it->get<double>()) <= 1000000.0))
        throw Engine::DataError(source + ": \"" + member + "\" must be a number from -1000000 to 1000000");
    return it->get<float>();
}

// Asks only whether the member is there. A null counts as present and is then refused by the typed
// getter that follows.
void ScreenLayout::Require(const Engine::Json& element, const std::string& member) const
{
    if (!element.is_object() || !element.contains(member))
        throw Engine::DataError(source + ": member \"" + member + "\" is missing");
}

// Require has thrown if the member is absent, so the zero passed on is never returned; it merely
// selects the overload that does the checking. The required forms of Integer, Vec2, Color and
// String work the same way.
float ScreenLayout::Number(const Engine::Json& element, const std::string& member) const
{
    Require(element, member);
    return Number(element, member, 0.0f);
}

int ScreenLayout::Integer(const Engine::Json& element, const std::string& member) const
{
    Require(element, member);
    return Integer(element, member, 0);
}

glm::vec2 ScreenLayout::Vec2(const Engine::Json& element, const std::string& member) const
{
    Require(element, member);
    return Vec2(element, member, glm::vec2(0.0f));
}

glm::vec4 ScreenLayout::Color(const Engine::Json& element, const std::string& member) const
{
    Require(element, member);
    return Color(element, member, glm::vec4(0.0f));
}

std::string ScreenLayout::String(const Engine::Json& element, const std::string& member) const
{
    Require(element, member);
    return String(element, member, std::string());
}

int ScreenLayout::Integer(const Engine::Json& element, const std::string& member, int fallback) const
{
    const auto it = element.find(member);
    if (it == element.end()) return fallback;
    // The range is tested as long long before narrowing to int, so 3000000000 is refused instead
    // of being cut to a different number.
    if (!it->is_number_integer() || it->get<long long>() < -1000000 || it->get<long long>() > 1000000)
        throw Engine::DataError(source + ": \"" + member + "\" must be a whole number");
    return it->get<int>();
}

glm::vec2 ScreenLayout::Vec2(const Engine::Json& element, const std::string& member, const glm::vec2& fallback) const
{
    const auto it = element.find(member);
    if (it == element.end()) return fallback;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        throw Engine::DataError(source + ": \"" + member + "\" must be two numbers");
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

glm::vec4 ScreenLayout::Color(const Engine::Json& element, const std::string& member, const glm::vec4& fallback) const
{
    const auto it = element.find(member);
    if (it == element.end()) return fallback;
    if (!it->is_array() || (it->size() != 3 && it->size() != 4))
        throw Engine::DataError(source + ": \"" + member + "\" must be a colour [r, g, b] or [r, g, b, a]");
    // Starting from ones makes the alpha 1 when only three numbers are given: [0.2, 0.4, 0.6]
    // becomes (0.2, 0.4, 0.6, 1).
    glm::vec4 color(1.0f);
    for (std::size_t i = 0; i < it->size(); ++i) {
        const Engine::Json& part = (*it)[i];
        if (!part.is_number() || !(part.get<double>() >= 0.0 && part.get<double>() <= 1.0))
            throw Engine::DataError(source + ": \"" + member + "\" must hold numbers from 0 to 1");
        color[int(i)] = part.get<float>();
    }
    return color;
}

std::string ScreenLayout::String(const Engine::Json& element, const std::string& member, const std::string& fallback) const
{
    const auto it = element.find(member);
    if (it == element.end()) return fallback;
    if (!it->is_string()) throw Engine::DataError(source + ": \"" + member + "\" must be a string");
    return it->get<std::string>();
}

// Returns a copy and leaves the element alone. The threshold itself still counts as narrow: with
// "wideAspect" 1.5, an aspect of 1.5 gives the plain element and 1.78 the merged one.
Engine::Json ScreenLayout::ForAspect(const Engine::Json& element, float aspect) const
{
    const auto wide = element.find("wide");
    if (wide == element.end()) return element;
    if (!wide->is_object()) throw Engine::DataError(source + ": \"wide\" must be an object");
    const auto threshold = json.find("wideAspect");
    if (threshold == json.end() || !threshold->is_number())
        throw Engine::DataError(source + ": an element has a \"wide\" entry but \"wideAspect\" is not a number");
    if (aspect <= threshold->get<float>()) return element;
    Engine::Json merged = element;
    // Replacement is by whole member: a "size" in the wide entry replaces both numbers, and an
    // object is replaced, not merged with the narrow one.
    for (auto it = wide->begin(); it != wide->end(); ++it) merged[it.key()] = it.value();
    // A wide entry that anchors by "anchor" drops the stretched anchors of the narrow one, and the other way round.
    if (wide->contains("anchor")) {
        // PlaceRect reads these two after "anchor", so if the narrow ones stayed they would
        // override the wide anchor. In the opposite case no erasing is needed, since a wide
        // "anchorMin" and "anchorMax" are applied over the narrow "anchor".
        merged.erase("anchorMin");
        merged.erase("anchorMax");
    }
    return merged;
}

void ApplyRect(Engine::UI::RectTransform& rect, const ScreenLayout& layout, const Engine::Json& element)
{
    PlaceRect(rect, layout, layout.ForAspect(element, Quillon::UI::Core::ViewportTracker::GetAspectRatio()));
    // Tested on the element itself and not on the current shape, so a window that starts narrow
    // still gets the component and can turn wide later.
    if (element.contains("wide")) {
        auto* follow = rect.GetSceneObject().AddComponent<ShapeDependentRect>();
        follow->layout = layout;
        follow->element = element;
    }
}

Engine::SceneObject& MakeRect(Engine::SceneObject& parent, const std::string& name, const ScreenLayout& layout,
                              const Engine::Json& element)
{
    Engine::SceneObject* object = parent.CreateChild(name);
    ApplyRect(Engine::UI::RectTransform::Of(*object), layout, element);
    return *object;
}

Engine::UI::Image& MakePanel(Engine::SceneObject& parent, const std::string& name, const ScreenLayout& layout,
                             const Engine::Json& element)
{
    Engine::SceneObject& object = MakeRect(parent, name, layout, element);
    auto* image = object.AddComponent<Engine::UI::Image>();
    // The image's own colour is the fallback, so an element without "color" keeps the component's
    // default.
    image->color = layout.Color(element, "color", image->color);
    return *image;
}

Engine::UI::Text& MakeLabel(Engine::SceneObject& parent, const std::string& name, const ScreenLayout& layout,
                            const Engine::Json& element, const std::string& textKey)
{
    Engine::SceneObject& object = MakeRect(parent, name, layout, element);
    auto* text = object.AddComponent<Engine::UI::Text>();
    text->fontSize = layout.Integer(element, "fontSize", text->fontSize);
    text->color = layout.Color(element, "textColor", text->color);
    // Without "align" the text is centred. The shade members and "minFontSize" below are not among
    // those CheckKitMembers looks at, so their values are checked as they are read here.
    text->alignment = ReadAlignment(layout.String(element, "align", "center"), layout.source);
    text->minFontSize = layout.Integer(element, "minFontSize", text->minFontSize);
    text->shade = layout.Color(element, "shade", text->shade);
    text->shadePadding = layout.Number(element, "shadePadding", text->shadePadding);
    text->shadeMinWidth = layout.Number(element, "shadeMinWidth", text->shadeMinWidth);
    // The text component is tied to the localised asset only when there is a key; otherwise
    // nothing here sets its words.
    if (!textKey.empty()) {
        auto* asset = object.AddComponent<Quillon::Assets::AssetText>();
        asset->asset = Quillon::Assets::LocalizedTextLibrary::Shared().Get(textKey);
    }
    return *text;
}

Engine::UI::Button& MakeButton(Engine::SceneObject& parent, const std::string& name, const ScreenLayout& layout,
                               const Engine::Json& element, const std::string& textKey)
{
    Engine::UI::Image& image = MakePanel(parent, name, layout, element);
    Engine::SceneObject& object = image.GetSceneObject();
    auto* button = object.AddComponent<Engine::UI::Button>();
    button->colors.disabledColor = layout.Color(element, "disabledTint", button->colors.disabledColor);
    if (!textKey.empty()) {
        // A copy, empty when the button has no "label" entry, so the members filled in below do
        // not alter the layout.
        Engine::Json label = element.value("label", Engine::Json::object());
        if (!label.is_object()) throw Engine::DataError(layout.source + ": \"label\" must be an object");
        // The label's own members win over the button's. If neither gives "minFontSize", it
        // becomes 0.6 of the font size cut to a whole number: 48 gives 28.8 and so 28, and with no
        // font size at all 40 is assumed, giving 24.
        for (const char* member : {"fontSize", "textColor", "align", "minFontSize"})
            if (!label.contains(member) && element.contains(member)) label[member] = element[member];
        // A word longer than the button is drawn smaller rather than over its edges.
        if (!label.contains("minFontSize"))
            label["minFontSize"] = int(float(layout.Integer(label, "fontSize", 40)) * 0.6f);
        // The label fills the button unless its entry places it.
        Engine::UI::Text& text = MakeLabel(object, "Label", layout, label, textKey);
        auto& rect = Engine::UI::RectTransform::Of(text.GetSceneObject());
        // MakeLabel has already placed the label once, and stretching overrides that. The second
        // ApplyRect puts back whatever the label's entry states, so these two calls must stay in
        // this order.
        rect.Stretch();
        ApplyRect(rect, layout, label);
        // Reached only when there is a text key, since the mark takes its colour and its room from
        // the label. "markSize" is then required.
        if (const std::string mark = layout.String(element, "mark", ""); !mark.empty()) {
            // The button's mark at its left, in the label's colour; the word keeps the rest of the width.
            const float side = layout.Number(element, "markSize");
            // With a side of 40 the inset is 12. For centred pivots, the mark's middle lies 32
            // from the button's left edge, and the label becomes 52 narrower and moves 26 right:
            // its right edge stays and its left edge clears the mark.
            const float inset = side * 0.3f;
            Engine::SceneObject* markObject = object.CreateChild("Mark");
            auto& markRect = Engine::UI::RectTransform::Of(*markObject);
            markRect.SetAnchors({0.0f, 0.5f});
            markRect.sizeDelta = glm::vec2(side);
            markRect.SetAnchoredPosition({inset + side * 0.5f, 0.0f});
            auto* image = markObject->AddComponent<Engine::UI::Image>();
            image->texture = Icon(mark);
            // Copied once, so a later change to the label's colour has to be made to the mark as
            // well.
            image->color = text.color;
            // Keeps the mark from being a pointer target itself, so that a press on it is left to
            // the button's panel.
            image->raycastTarget = false;
            // Adjusts the size relative to the anchors, so a stretched label with a width delta of
            // 0 ends at minus (side + inset), narrower than the button by that much.
            rect.sizeDelta.x -= side + inset;
            rect.SetAnchoredX(rect.AnchoredPosition().x + (side + inset) * 0.5f);
        }
    }
    return *button;
}

void CatchPointer(Quillon::UI::Core::Menu& menu)
{
    // Created at the moment of the call, so it comes before children added later; that order is
    // what keeps the screen's own buttons above it.
    Engine::SceneObject* object = menu.GetSceneObject().CreateChild("PointerCatcher");
    Engine::UI::RectTransform::Of(*object).Stretch();
    auto* catcher = object->AddComponent<PointerCatcher>();
    // Zero alpha hides the image, while its hold on the pointer is decided by TakesPointer and not
    // by its colour.
    catcher->color = glm::vec4(0.0f);
    catcher->menu = &menu;
}

} // namespace App::Screens
