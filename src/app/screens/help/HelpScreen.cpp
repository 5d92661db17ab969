/*
 * Fills the help menu's object with the title, the goal, one row of disc, picture and text per
 * creature, the keys and a back button, then adds the entry that leads here to the settings menu's
 * object. Places come from the help layout, while each picture's colour is looked up in the art
 * config. Both menus must already be set in world.screens, as they are used unchecked.
 */
#include "app/screens/help/HelpScreen.h"

#include "app/level/LevelScene.h"
#include "app/screens/MenuButtons.h"
#include "engine/ConfigReader.h"
#include "engine/Error.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/Menus.h"
#include "game/ui/help/HelpMenu.h"
#include "game/ui/settings/SettingsMenu.h"

namespace App::Screens {

namespace {

constexpr const char* SOURCE = "config/screens/help.json";
constexpr const char* ART = "config/art.json";

// The column's element at the row's height.
Engine::Json AtRow(const ScreenLayout& layout, const char* column, float y)
{
    // A copy, so the layout's own column keeps its x for the next row.
    Engine::Json element = layout.Element(column);
    element["position"] = {layout.Number(element, "x"), y};
    element.erase("x");
    return element;
}

// The creature's own colour for `part` as its art draws it, so that the picture never drifts from the board.
Engine::Json ArtColor(const Engine::Json& art, const std::string& kind, const std::string& part)
{
    // Each test guards the lookup after it, so an unknown kind or part ends in the DataError
    // below.
    const auto creatures = art.find("creatures");
    if (creatures == art.end() || !creatures->is_object() || !creatures->contains(kind) ||
        !(*creatures)[kind].is_object() || !(*creatures)[kind].contains(part))
        throw Engine::DataError(std::string(SOURCE) + ": " + ART + " has no colour \"" + part + "\" for " + kind);
    Engine::Json color = (*creatures)[kind][part];
    // A three-number colour gains full alpha: [0.2, 0.6, 0.9] becomes [0.2, 0.6, 0.9, 1.0]. Other
    // shapes pass unchanged.
    if (color.is_array() && color.size() == 3) color.push_back(1.0);
    return color;
}

} // namespace

void BuildHelpScreen(Level::LevelScene& world)
{
    Game::UI::Help::HelpMenu& menu = *world.screens.helpMenu;
    Engine::SceneObject& root = menu.GetSceneObject();
    const ScreenLayout layout = ScreenLayout::Load("help");
    const Engine::Json art = Engine::ConfigReader::ParseObject(Engine::Resources::LoadTextOrFail(ART), ART);
    MakeTitle(root, "Title", layout, "title", "help_title");
    MakeLabel(root, "Goal", layout, layout.Element("goal"), "help_goal");

    const Engine::Json& rows = layout.Element("rows");
    const float first = layout.Number(rows, "first"), spacing = layout.Number(rows, "spacing");
    const auto creatures = layout.json.find("creatures");
    // An empty list is refused as well, with the same message.
    if (creatures == layout.json.end() || !creatures->is_array() || creatures->empty())
        throw Engine::DataError(std::string(SOURCE) + ": \"creatures\" must be a list");
    // Rows run downwards from here: first 200 and spacing 80 put them at 200, 120 and 40.
    float y = first;
    for (const Engine::Json& line : *creatures) {
        if (!line.is_object()) throw Engine::DataError(std::string(SOURCE) + ": each creature must be an object");
        const std::string kind = layout.String(line, "kind");
        const std::string name = "Help" + kind;
        MakeIcon(root, name + "Background", layout, AtRow(layout, "pictureBackground", y), "disc");
        Engine::Json picture = AtRow(layout, "picture", y);
        picture["color"] = ArtColor(art, kind, layout.String(line, "part"));
        MakeIcon(root, name + "Picture", layout, picture, "creature");
        MakeLabel(root, name + "Movement", layout, AtRow(layout, "movement", y), layout.String(line, "text"));
        y -= spacing;
    }
    MakeLabel(root, "Keys", layout, layout.Element("keys"), "help_keys");

    Game::UI::Help::HelpMenu* m = &menu;
    menu.optionalBackButton = &MakeMenuButton(root, "BackButton", layout, layout.Element("backButton"), "back",
                                              world.services.fx, [m] { m->ReturnClicked(); });

    // The entry on the settings screen.
    Game::UI::Settings::SettingsMenu* settings = world.screens.settingsMenu;
    // settings->menus is read on the click, not now, so it may be set after this function but must
    // be set before the first press.
    MakeMenuButton(settings->GetSceneObject(), "HelpButton", layout, layout.Element("settingsEntry"), "help_title",
                   world.services.fx, [settings, m] { settings->menus->Transition(*m); });
}

} // namespace App::Screens
