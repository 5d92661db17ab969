/*
 * Fills the controls menu from its layout file: a title, two column headings and a row of three
 * labels for each entry of "lines". It also puts a button on the settings screen that leads to
 * this one, so both menus must already exist when it runs. A malformed list stops the build with a
 * data error.
 */
#include "app/screens/controls/ControlsScreen.h"

#include "app/level/LevelScene.h"
#include "app/screens/MenuButtons.h"
#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/Menus.h"
#include "game/ui/controls/ControlsMenu.h"
#include "game/ui/settings/SettingsMenu.h"

namespace App::Screens {

namespace {

// The column's element at the row's height.
Engine::Json AtRow(const ScreenLayout& layout, const char* column, float y)
{
    // Works on a copy, so the shared column element keeps its own values while each row gets a
    // position made of the column's x and the row's y.
    Engine::Json element = layout.Element(column);
    element["position"] = {layout.Number(element, "x"), y};
    return element;
}

} // namespace

void BuildControlsScreen(Level::LevelScene& world)
{
    Game::UI::Controls::ControlsMenu& menu = *world.screens.controlsMenu;
    Engine::SceneObject& root = menu.GetSceneObject();
    const ScreenLayout layout = ScreenLayout::Load("controls");
    Game::UI::Controls::ControlsMenu* m = &menu;
    MakeTitle(root, "Title", layout, "title", "keys_and_buttons");
    // One copied look serves both headings; only its position is swapped before each label is
    // made.
    Engine::Json heading = layout.Element("heading");
    heading["position"] = layout.Element("keyboardHeading")["position"];
    MakeLabel(root, "KeyboardHeading", layout, heading, "controls_keyboard");
    heading["position"] = layout.Element("controllerHeading")["position"];
    MakeLabel(root, "ControllerHeading", layout, heading, "controls_controller");

    const Engine::Json& rows = layout.Element("rows");
    const float first = layout.Number(rows, "first"), spacing = layout.Number(rows, "spacing");
    const auto lines = layout.json.find("lines");
    // An empty list passes this check and simply gives a screen without rows.
    if (lines == layout.json.end() || !lines->is_array())
        throw Engine::DataError("config/screens/controls.json: \"lines\" must be a list");
    float y = first;
    int n = 0;
    for (const Engine::Json& line : *lines) {
        if (!line.is_object()) throw Engine::DataError("config/screens/controls.json: each line must be an object");
        // The count is raised before use, so the names start at "Line1Action".
        const std::string row = "Line" + std::to_string(++n);
        MakeLabel(root, row + "Action", layout, AtRow(layout, "action", y), layout.String(line, "action"));
        // Key and button names read the same in every language.
        MakeLabel(root, row + "Keyboard", layout, AtRow(layout, "keyboard", y)).SetText(layout.String(line, "keyboard"));
        MakeLabel(root, row + "Controller", layout, AtRow(layout, "controller", y))
            .SetText(layout.String(line, "controller"));
        // Positions grow upwards, so the rows go down by subtracting: with first 400 and spacing
        // 90 they stand at 400, 310 and 220.
        y -= spacing;
    }
    menu.optionalBackButton = &MakeMenuButton(root, "BackButton", layout, layout.Element("backButton"), "back",
                                              world.services.fx, [m] { m->ReturnClicked(); });

    // The entry on the settings screen.
    Game::UI::Settings::SettingsMenu* settings = world.screens.settingsMenu;
    // The button belongs to the settings menu's object, although its look comes from this screen's
    // layout.
    MakeMenuButton(settings->GetSceneObject(), "ControlsButton", layout, layout.Element("settingsEntry"),
                   "keys_and_buttons", world.services.fx,
                   [settings] { settings->menus->Transition<Game::UI::Controls::ControlsMenu>(); });
}

} // namespace App::Screens
