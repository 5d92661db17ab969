/*
 * Fills two menus that the scene already has, settings and language, with titles, buttons, labels
 * and switch marks placed from JSON layout elements. Each builder takes its menu from
 * world.screens, loads a ScreenLayout and creates children under the menu's scene object. The
 * click lambdas hold the menu's pointer and call its handlers. The builders also write back into
 * the menu (indicators, volume labels, back button) and into world (the music mark and the
 * dead-end switch), so both menus must exist in world.screens before their builders run.
 */
#include "app/screens/settings/SettingsScreen.h"

#include "app/level/LevelScene.h"
#include "app/screens/MenuButtons.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/assets/Language.h"
#include "framework/assets/LanguageButton.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/ColorEnabledIndicator.h"
#include "game/audio/GameFx.h"
#include "game/ui/language/LanguageMenu.h"
#include "game/ui/settings/DeadEndWarningSwitch.h"
#include "game/ui/settings/SettingsMenu.h"

#include <functional>

namespace App::Screens {

using Engine::SceneObject;

namespace {

// A switch's on/off mark inside its button.
Quillon::UI::Core::ColorEnabledIndicator& AddIndicator(Engine::UI::Button& button, const ScreenLayout& layout)
{
    // Both switch colours come from the same layout element, so the marks look alike on every
    // switch. The enableable that a mark stands for is left unset here; it has to be assigned on
    // the returned indicator.
    const Engine::Json& e = layout.Element("switchIndicator");
    Engine::UI::Image& mark = MakeIcon(button.GetSceneObject(), "Indicator", layout, e, "disc");
    auto* indicator = mark.GetSceneObject().AddComponent<Quillon::UI::Core::ColorEnabledIndicator>();
    indicator->enabledColor = layout.Color(e, "enabledColor");
    indicator->disabledColor = layout.Color(e, "disabledColor");
    return *indicator;
}

// The volume beside a switch: - and + buttons either side of the level in percent.
Engine::UI::Text& AddVolumeControls(Engine::SceneObject& root, const std::string& prefix, const ScreenLayout& layout,
                                    const std::string& element, Game::Audio::GameFx* fx,
                                    std::function<void(int)> clicked)
{
    const Engine::Json& e = layout.Element(element);
    const Engine::Json& step = layout.Element("volumeStepButton");
    // The group carries the position of the whole control, so the two buttons and the level label
    // are placed relative to it and move together.
    Engine::SceneObject& group = MakeRect(root, prefix + "Volume", layout, e);
    for (int direction : {-1, 1}) {
        const bool up = direction > 0;
        // The callback and the direction are captured by copy because the button keeps the lambda
        // after this function has returned. A click passes -1 for the lower button and +1 for the
        // upper one.
        Engine::UI::Button& button = MakeMenuButton(group, prefix + (up ? "VolumeUp" : "VolumeDown"), layout, step, {}, fx,
                                                    [clicked, direction] { clicked(direction); });
        auto& rect = Engine::UI::RectTransform::Of(button.GetSceneObject());
        // The shared step element gives both buttons the same place, so they are moved apart here.
        // With a stepOffset of 90, minus lands at x = -90 and plus at x = 90, both at height 0 in
        // the group.
        rect.SetAnchoredPosition({(up ? 1.0f : -1.0f) * layout.Number(e, "stepOffset"), 0.0f});
        Engine::UI::Text& sign = MakeLabel(button.GetSceneObject(), "Label", layout, layout.Element("volumeStepLabel"));
        Engine::UI::RectTransform::Of(sign.GetSceneObject()).Stretch();
        sign.SetText(up ? "+" : "-");
    }
    // The label is returned without text; the caller stores it in the menu, which needs it to show
    // the level.
    return MakeLabel(group, prefix + "VolumeLevel", layout, layout.Element("volumeLevel"));
}

} // namespace

void BuildSettingsScreen(Level::LevelScene& world)
{
    Game::UI::Settings::SettingsMenu& menu = *world.screens.settingsMenu;
    SceneObject& root = menu.GetSceneObject();
    const ScreenLayout layout = ScreenLayout::Load("settings");
    Game::UI::Settings::SettingsMenu* m = &menu;
    Game::Audio::GameFx* fx = world.services.fx;
    MakeTitle(root, "Title", layout, "title", "settings");
    Engine::UI::Button& sound = MakeMenuButton(root, "SoundButton", layout, layout.Element("soundButton"),
                                               "sound_effects", fx, [m] { m->ToggleFxClicked(); });
    Engine::UI::Button& music = MakeMenuButton(root, "MusicButton", layout, layout.Element("musicButton"), "music", fx,
                                               [m] { m->ToggleMusicClicked(); });
    auto& fxIndicator = AddIndicator(sound, layout);
    fxIndicator.enableable = world.services.fx;
    menu.fx = world.services.fx;
    // Unlike the effects mark, the music mark gets no enableable in this function. Its pointer is
    // kept in world.screens so that it can still be reached after the build.
    world.screens.musicIndicator = &AddIndicator(music, layout);
    // This assignment replaces the whole list, so it must come before the dead-end mark is
    // appended below, or that mark would be lost from it.
    menu.enabledIndicators = {&fxIndicator, world.screens.musicIndicator};
    // The dead-end warning's switch: on where the warning is in force for the level in play.
    {
        auto* deadEnds = root.AddComponent<Game::UI::Settings::DeadEndWarningSwitch>();
        deadEnds->defaultPacksUpTo = world.deadEnds.warningPacks;
        // The switch is published in world.deadEnds as well, since it is a component of the
        // settings menu's object and would otherwise be known only to the button's lambda and its
        // mark.
        world.deadEnds.warningSwitch = deadEnds;
        Engine::UI::Button& button = MakeMenuButton(root, "DeadEndWarningButton", layout, layout.Element("deadEndWarningButton"),
                                                    "dead_end_warning_setting", fx, [m, deadEnds] {
                                                        // The state changes first and the marks are
                                                        // refreshed second; the other way round they would
                                                        // show the state from before the click.
                                                        deadEnds->ToggleEnabled();
                                                        m->RefreshEnabledIndicators();
                                                    });
        auto& indicator = AddIndicator(button, layout);
        indicator.enableable = deadEnds;
        menu.enabledIndicators.push_back(&indicator);
    }
    menu.fxVolumeLabel = &AddVolumeControls(root, "Fx", layout, "fxVolume", fx, [m](int d) { m->FxVolumeClicked(d); });
    menu.musicVolumeLabel =
        &AddVolumeControls(root, "Music", layout, "musicVolume", fx, [m](int d) { m->MusicVolumeClicked(d); });
    MakeMenuButton(root, "LanguageButton", layout, layout.Element("languageButton"), "language", fx,
                   [m] { m->LanguageClicked(); });
    Engine::UI::Button& website = MakeMenuButton(root, "WebsiteButton", layout, layout.Element("websiteButton"),
                                                 "website", fx, [m] { m->WebsiteClicked(); });
    Engine::UI::Button& privacy = MakeMenuButton(root, "PrivacyButton", layout, layout.Element("privacyButton"),
                                                 "privacy_policy", fx, [m] { m->PrivacyPolicyClicked(); });
    // An entry without an address has nowhere to go.
    const auto* settings = Quillon::Settings::AppSettings::Instance;
    // Without an AppSettings instance both entries are hidden, just as with an empty address. The
    // buttons are still created, only inactive.
    website.GetSceneObject().SetActive(settings && !settings->websiteUrl.empty());
    privacy.GetSceneObject().SetActive(settings && !settings->privacyPolicyUrl.empty());
    menu.optionalBackButton = &MakeMenuButton(root, "BackButton", layout, layout.Element("backButton"), "back", fx,
                                              [m] { m->ReturnClicked(); });
}

void BuildLanguageScreen(Level::LevelScene& world)
{
    Game::UI::Language::LanguageMenu& menu = *world.screens.languageMenu;
    SceneObject& root = menu.GetSceneObject();
    const ScreenLayout layout = ScreenLayout::Load("language");
    Game::UI::Language::LanguageMenu* m = &menu;
    MakeTitle(root, "Title", layout, "title", "language");
    const Engine::Json& e = layout.Element("languageButton");
    // At least one column, because the count is a divisor in the row calculation below.
    const int columns = std::max(1, layout.Integer(e, "columns"));
    const glm::vec2 spacing = layout.Vec2(e, "spacing");
    const glm::vec2 first = layout.Vec2(e, "position");
    const auto& all = Quillon::Assets::Language::ALL;
    // Rounds up so that a partly filled column still counts: 10 languages in 3 columns give (10 +
    // 2) / 3 = 4 rows. An empty list gives 0 rows, but then the loop that divides by rows never
    // runs.
    const int rows = (int(all.size()) + columns - 1) / columns;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Quillon::Assets::Language& language = *all[i];
        // Fills column by column, top to bottom. With 4 rows, index 5 goes to column 1, row 1.
        const int column = int(i) / rows, row = int(i) % rows;
        // The click handler is left empty here because it needs the LanguageButton component,
        // which can only be added once the button exists.
        Engine::UI::Button& button = MakeMenuButton(root, "LanguageButton_" + language.isoCode, layout, e,
                                                    "language_" + language.isoCode, world.services.fx, {});
        // Centres the columns on the configured position and steps downwards by row. With 3
        // columns the horizontal offsets are -1, 0 and +1 times spacing.x; with 2 they are -0.5
        // and +0.5.
        Engine::UI::RectTransform::Of(button.GetSceneObject())
            .SetAnchoredPosition(first + glm::vec2((float(column) - float(columns - 1) / 2.0f) * spacing.x, -float(row) * spacing.y));
        auto* languageButton = button.GetSceneObject().AddComponent<Quillon::Assets::LanguageButton>();
        languageButton->language = language.enumValue;
        languageButton->defaultColor = layout.Color(e, "defaultColor");
        languageButton->selectedColor = layout.Color(e, "selectedColor");
        languageButton->defaultTextColor = layout.Color(e, "textColor");
        languageButton->selectedTextColor = layout.Color(e, "selectedTextColor");
        Engine::Ref<Quillon::Assets::LanguageButton> ref(languageButton);
        // The reference is tested at click time, so a click does nothing if it no longer holds a
        // component.
        button.onClick.AddListener([m, ref] {
            if (ref) m->LanguageSelected(*ref);
        });
    }
    menu.optionalBackButton = &MakeMenuButton(root, "BackButton", layout, layout.Element("backButton"), "back",
                                              world.services.fx, [m] { m->ReturnClicked(); });
}

} // namespace App::Screens
