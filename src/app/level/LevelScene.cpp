/*
 * Builds the whole level scene in one fixed sequence and opens the editor and the own-levels
 * screen on request. Every step takes the same LevelScene, fills in its part of the pointers and
 * reads those that earlier steps left there, so the order in Build is a dependency order.
 * Configuration is loaded and checked first; then come assets, services, camera, screens and the
 * level object. The play log, the input plane and the connecting steps follow, since they hook
 * into components that must already exist. Options from the caller can replace the assets, theme,
 * input source and rewarded video, or add hooks for sound and analytics.
 */
#include "app/level/LevelScene.h"
#include "app/level/LevelSceneSteps.h"

#include "app/ConfigMembers.h"

#include "app/screens/ScreenKit.h"
#include "app/screens/main/MainScreen.h"
#include "app/screens/settings/SettingsScreen.h"
#include "app/screens/controls/ControlsScreen.h"
#include "app/screens/help/HelpScreen.h"
#include "game/ui/controls/ControlsMenu.h"
#include "game/ui/help/HelpMenu.h"
#include "app/screens/welcome/WelcomeScreen.h"
#include "app/desktop/DesktopRewardedVideo.h"
#include "app/screens/game/GameScreen.h"
#include "app/screens/results/ResultScreens.h"

#include "engine/Error.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/input/Device.h"
#include "engine/render/Camera.h"
#include "app/screens/notice/SaveNotice.h"
#include "engine/ConfigReader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/KeyboardShortcuts.h"
#include "framework/ui/MenuFocus.h"
#include "framework/ui/MenuTransitionDefinition.h"
#include "framework/ui/Menus.h"
#include "game/assets/PlaceholderTemplates.h"
#include "game/audio/GameFx.h"
#include "game/cameras/CameraPositioner.h"
#include "game/characters/CreatureSettings.h"
#include "game/characters/CreatureTemplates.h"
#include "app/level/SolverAdvisor.h"
#include "solver/CreatureSettings.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/InputManager.h"
#include "game/levels/InputPlane.h"
#include "game/levels/InputSettings.h"
#include "game/levels/LevelMovement.h"
#include "game/levels/LevelStarter.h"
#include "game/moves/configuration/LegConfiguration.h"
#include "game/moves/configuration/LegConfigurationReader.h"
#include "game/persistence/Progress.h"
#include "game/persistence/ProgressSettings.h"
#include "game/themes/ThemeSelector.h"
#include "game/ui/game/GameMenu.h"
#include "framework/audio/QLNTags.h"
#include "game/ui/language/LanguageMenu.h"
#include "game/ui/main/MainMenu.h"
#include "game/ui/settings/SettingsMenu.h"
#include "game/ui/welcome/WelcomeMenu.h"
#include "game/tracking/PlayLog.h"
#include "app/screens/editor/EditorScreen.h"
#include "game/ui/editor/EditorMenu.h"
#include "game/ui/editor/MyLevelsMenu.h"

namespace App::Level {

using Engine::SceneObject;
using Engine::Template;
using Engine::UI::RectTransform;

namespace {

std::shared_ptr<Quillon::UI::Core::MenuTransitionDefinition> SlideTransition(float duration)
{
    using namespace Quillon::UI::Core;
    // Only x is applied, so a slide leaves the height of the screen alone.
    auto slide = [duration](float zero, float one) {
        TransformationDefinition d;
        d.type = TransformationType::POSITION;
        d.applyToX = true;
        d.scaledPositions = true;
        d.zeroValue = zero;
        d.oneValue = one;
        d.curve.duration = duration;
        return d;
    };
    auto definition = std::make_shared<MenuTransitionDefinition>();
    definition->origin.transformations = {slide(0.0f, -1.0f)};
    definition->destination.transformations = {slide(1.0f, 0.0f)};
    return definition;
}

// Makes a child that fills its parent and puts the menu component on it. The scene owns the
// object; the caller gets a plain pointer. The veil flag tells whether the shared veil belongs
// behind this menu.
template <typename T> T* AddMenu(SceneObject& parent, const std::string& name, bool veil)
{
    SceneObject* object = parent.CreateChild(name);
    RectTransform::Of(*object).Stretch();
    auto* menu = object->AddComponent<T>();
    menu->veil = veil;
    return menu;
}

} // namespace

// An absent file gives the defaults, and so does each absent member. A member that is present is
// read through the reader's checks, with the limits given here.
LevelSceneSettings LevelSceneSettings::Load()
{
    LevelSceneSettings settings;
    const auto text = Engine::Resources::LoadText(RESOURCE);
    if (!text) return settings;
    const Engine::Json json = Engine::ConfigReader::ParseObject(*text, RESOURCE);
    const Engine::ConfigReader config(json, RESOURCE);
    settings.menuTransitionDuration = config.Has("menuTransitionDuration") ? config.Positive("menuTransitionDuration", 60.0f)
                                                                           : settings.menuTransitionDuration;
    if (config.Has("cameraRigEuler")) {
        // Exactly three angles in degrees, each from -360 to 360; the count given to the reader is
        // what makes the three indexes below valid.
        const auto euler = config.Floats("cameraRigEuler", 3, -360.0f, 360.0f);
        settings.cameraRigEuler = {euler[0], euler[1], euler[2]};
    }
    if (config.Has("inputPlaneSize")) {
        // The lower limit lies above zero, so a configured plane cannot be flat and miss every
        // pointer.
        const auto size = config.Floats("inputPlaneSize", 2, 0.001f, 100000.0f);
        settings.inputPlaneSize = {size[0], size[1]};
    }
    return settings;
}

// The screen size is asked for on each call, so the result follows a resized window. The camera
// must have been built.
glm::vec2 LevelScene::WorldToScreen(const glm::vec3& world) const
{
    return view.camera->WorldToScreenPoint(world, Engine::Device::ScreenSize());
}

namespace {

// The advisor models the creatures as the game's configuration has them.
void PrepareDeadEnds(LevelScene& s)
{
    const DeadEndSettings deadEnds = DeadEndSettings::Load();
    const auto legs = Game::Moves::Configuration::LegConfigurationReader::Load();
    // Uses the same creature settings and retreat distance that the play assets are loaded from;
    // different values would let the advisor judge moves by other rules than the board's.
    s.deadEnds.advisor = std::make_shared<SolverAdvisor>(
        Solver::CreatureSettings::From(Game::Characters::CreatureSettings::Load(), legs->retreatTravelDistance),
        deadEnds.budget);
    s.deadEnds.warningPacks = deadEnds.warnInPacksUpTo;
}

// Shared assets: the move engine's configuration and the creature templates pointing back at them.
void PrepareAssets(LevelScene& s, const LevelSceneOptions& options)
{
    // A caller that configures the assets takes over completely: none of the defaults below are
    // built, templates included.
    if (options.configureAssets) {
        options.configureAssets(s.assets);
    } else {
        // A copy, because ApplyTo writes the creature values into it and the loaded configuration
        // should stay as it was read.
        auto legs = std::make_shared<Game::Assets::LegConfiguration>(*Game::Moves::Configuration::LegConfigurationReader::Load());
        const auto creatures = Game::Characters::CreatureSettings::Load();
        creatures.ApplyTo(*legs);
        // Assigns the whole struct, so the character and egg templates have to be set after it or
        // they would be overwritten.
        s.assets = Game::Assets::PlaceholderTemplates::MakeSharedAssets({}, legs);
        // The templates keep the address of s.assets. That address stays good because Build puts
        // the scene on the heap and hands over only the owning pointer.
        s.assets.characterTemplatesPerType = Game::Characters::BuildCharacterTemplates(creatures, &s.assets);
        s.assets.eggTemplate = Game::Characters::BuildEggTemplate();
    }
    s.defaultTheme = options.defaultTheme ? options.defaultTheme
                                          : std::make_shared<const Game::Assets::Theme>(Game::Assets::PlaceholderTemplates::MakeTheme());
    // Without a replacement from the caller the shared desktop instance is used; the scene holds a
    // plain pointer and owns neither.
    s.services.rewardedVideo = options.rewardedVideo ? options.rewardedVideo : &Desktop::DesktopRewardedVideo::Shared();
}

// Input, progress and sound come first: the components below read them when they wake.
void AddServices(LevelScene& s, const LevelSceneOptions& options)
{
    s.scene.Instantiate(Template{"EventSystem", [&s, &options](SceneObject& root) {
        s.services.eventSystem = root.AddComponent<Engine::UI::EventSystem>();
        // Without a queue from the caller the event system keeps the source it has by default.
        if (options.inputQueue) s.services.eventSystem->SetSource(options.inputQueue);
    }});
    s.scene.Instantiate(Template{"Progress", [&s](SceneObject& root) {
        s.services.progress = root.AddComponent<Game::Persistence::Progress>(Game::Persistence::ProgressSettings::Load());
    }});
    s.scene.Instantiate(Template{"GameFx", [&s, &options](SceneObject& root) {
        root.AddComponent<Engine::AudioSource>();
        s.services.fx = root.AddComponent<Game::Audio::GameFx>();
        // Button clicks find the effects through this tag.
        root.SetTag(Quillon::Audio::QLNTags::FX);
        // Runs once the component exists and the object is tagged, so the hook sees the effects as
        // the rest of the scene finds them.
        if (options.configureFx) options.configureFx(*s.services.fx);
    }});
}

// The camera rig looks down on the board; the positioner moves the camera along the rig's z axis.
void AddCameraAndThemes(LevelScene& s)
{
    s.scene.Instantiate(Template{"CameraRig", [&s](SceneObject& root) {
        root.GetTransform().SetEulerAngles(s.settings.cameraRigEuler);
        // A child of the rig, so the camera takes over the rig's angle and can move along the
        // rig's own axis.
        SceneObject* cameraObject = root.CreateChild("Main Camera");
        s.view.camera = cameraObject->AddComponent<Engine::Camera>();
        s.view.cameraPositioner = root.AddComponent<Game::Cameras::CameraPositioner>();
        s.view.cameraPositioner->theCamera = s.view.camera;
    }});
    // Outside the template, since s.view.camera is set only when the template has run.
    s.view.camera->MakeMain();
    s.scene.Instantiate(Template{"Themes", [&s](SceneObject& root) {
        s.view.themeSelector = root.AddComponent<Game::Themes::ThemeSelector>();
        // The default theme was chosen in PrepareAssets, which therefore has to run before this.
        s.view.themeSelector->defaultTheme = s.defaultTheme;
    }});
    s.view.environmentParticlesParent = s.scene.CreateObject("EnvironmentParticles");
}

// Made without a veil, as the board is to be seen behind it. The context is filled before
// BuildGameScreen because the builder works from it, and the result is kept for the later steps
// that need the moves counter, the coins and the hint tutorial.
void AddGameScreen(LevelScene& s, SceneObject& ui, Engine::UI::Canvas* canvas, const Game::Levels::InputSettings& input)
{
    auto* game = AddMenu<Game::UI::Game::GameMenu>(ui, "GameMenu", false);
    s.screens.gameMenu = game;
    s.gameScreenContext.progress = s.services.progress;
    s.gameScreenContext.fx = s.services.fx;
    s.gameScreenContext.rewardedVideo = s.services.rewardedVideo;
    s.gameScreenContext.movesLeftAnimationDuration = input.movesLeftAnimationDuration;
    s.gameScreen = Screens::BuildGameScreen(*game, s.gameScreenContext);
    // The board is framed clear of the game screen's labels and buttons.
    s.view.cameraPositioner->occupiedScreenAreas = [layout = Screens::ScreenLayout::Load("game"),
                                                    canvas = Engine::Ref<Engine::UI::Canvas>(canvas)] {
        return canvas ? Screens::GameScreenOccupiedAreas(layout, *canvas.Get()) : std::vector<Engine::UI::Rect>{};
    };
}

// The start-up and menu screens, each with its veil colour from its layout file.
void AddMenuScreens(LevelScene& s, SceneObject& ui)
{
    // Wraps AddMenu for the screens that cover the board: sets the veil colour from the screen's
    // layout and makes the menu catch the pointer, so that presses beside its buttons do not fall
    // through to the board. Returns the same pointer with its type kept.
    auto veiled = []<typename T>(T* menu, const char* screen) {
        const Screens::ScreenLayout screenLayout = Screens::ScreenLayout::Load(screen);
        menu->hasCustomVeilColor = true;
        menu->customVeilColor = screenLayout.Color(screenLayout.json, "veilColor");
        Screens::CatchPointer(*menu);
        return menu;
    };
    auto& screens = s.screens;
    screens.welcomeMenu = veiled(AddMenu<Game::UI::Welcome::WelcomeMenu>(ui, "WelcomeMenu", true), "welcome");
    screens.mainMenu = veiled(AddMenu<Game::UI::Main::MainMenu>(ui, "MainMenu", true), "main");
    screens.settingsMenu = veiled(AddMenu<Game::UI::Settings::SettingsMenu>(ui, "SettingsMenu", true), "settings");
    screens.languageMenu = veiled(AddMenu<Game::UI::Language::LanguageMenu>(ui, "LanguageMenu", true), "language");
    screens.controlsMenu = veiled(AddMenu<Game::UI::Controls::ControlsMenu>(ui, "ControlsMenu", true), "controls");
    screens.helpMenu = veiled(AddMenu<Game::UI::Help::HelpMenu>(ui, "HelpMenu", true), "help");
    // The editor shows the board itself: no veil, and presses outside its buttons reach the board.
    screens.editorMenu = AddMenu<Game::UI::Editor::EditorMenu>(ui, "EditorMenu", false);
    screens.myLevelsMenu = veiled(AddMenu<Game::UI::Editor::MyLevelsMenu>(ui, "MyLevelsMenu", true), "mylevels");
    // The builders run only after all the menus exist, because each receives the whole scene and
    // may link to another screen.
    Screens::BuildWelcomeScreen(s);
    Screens::BuildMainScreen(s);
    Screens::BuildSettingsScreen(s);
    Screens::BuildLanguageScreen(s);
    Screens::BuildControlsScreen(s);
    Screens::BuildHelpScreen(s);
    Screens::BuildEditorScreen(s);
    Screens::BuildMyLevelsScreen(s);
}

// The screens, under one canvas with the veil behind them.
void AddScreens(LevelScene& s, const Game::Levels::InputSettings& input)
{
    s.scene.Instantiate(Template{"UI", [&s, &input](SceneObject& ui) {
        auto* canvas = ui.AddComponent<Engine::UI::Canvas>();
        canvas->keepReferenceWidth = true;
        RectTransform::Of(ui);
        // Created before the menus, so that it lies behind them.
        SceneObject* veilObject = ui.CreateChild("Veil");
        RectTransform::Of(*veilObject).Stretch();
        auto* veil = veilObject->AddComponent<Engine::UI::Image>();
        // The veil is only a picture; pointer presses pass it by, and each menu decides for itself
        // whether to catch them.
        veil->raycastTarget = false;

        AddGameScreen(s, ui, canvas, input);
        // Needs the coin inventory from the game screen, so AddGameScreen has to come before it.
        s.results = Screens::BuildResultScreens(ui, *s.services.progress, s.services.fx, *s.gameScreen.coinInventory);
        AddMenuScreens(s, ui);

        s.screens.menus = ui.AddComponent<Quillon::UI::Core::Menus>();
        s.screens.menus->veil = veil;
        // The welcome menu is the starting screen, so the menus must have been created by now.
        s.screens.menus->currentMenu = s.screens.welcomeMenu;
        s.screens.menus->defaultTransition = SlideTransition(s.settings.menuTransitionDuration);
        // Over every screen: says so while progress cannot be saved.
        App::Screens::AddSaveNotice(ui, s.services.progress);
    }});
}

// The keyboard shortcuts press the current screen's buttons by name.
void AddKeyboardShortcuts(LevelScene& s)
{
    s.scene.Instantiate(Template{"KeyboardShortcuts", [&s](SceneObject& root) {
        auto& screens = s.screens;
        screens.shortcuts = root.AddComponent<Quillon::UI::Core::KeyboardShortcuts>();
        screens.shortcuts->menus = screens.menus;
        const std::string source = "config/shortcuts.json";
        // With exceptions turned off the parser returns a discarded value for broken text, which
        // the next line turns into an error that names the file.
        const Engine::Json json = Engine::Json::parse(Engine::Resources::LoadTextOrFail(source), nullptr, false);
        if (json.is_discarded()) throw Engine::DataError(source + ": not JSON");
        screens.shortcuts->shortcuts = Quillon::UI::Core::KeyboardShortcuts::Read(json, source);
        // Tab, Return and the arrows on the screen in front.
        auto* focus = root.AddComponent<Quillon::UI::Core::MenuFocus>();
        focus->menus = screens.menus;
        focus->boardMenu = screens.gameMenu;
        // The focus shares the shortcuts component, so it must be created and filled first.
        focus->shortcuts = screens.shortcuts;
        auto* help = root.AddComponent<Game::UI::Help::HelpKey>();
        help->menus = screens.menus;
        help->help = screens.helpMenu;
        help->boardMenu = screens.gameMenu;
        focus->cursorMenu = screens.editorMenu;
    }});
}

// The level flow's events go to the scene's play log (and to the caller's hook).
void AddPlayLog(LevelScene& s, const LevelSceneOptions& options)
{
    // Runs after the level object is built, because the starter and the movement get their
    // callbacks here. The menu entry for analytics is the same log.
    s.scene.Instantiate(Template{"PlayLog", [&s](SceneObject& root) {
        s.services.playLog = root.AddComponent<Game::Tracking::PlayLog>();
        s.services.playLog->progress = s.services.progress;
    }});
    Game::Tracking::PlayLog* log = s.services.playLog;
    // Copied, because the options belong to the caller and may be gone when an event is sent.
    auto hook = options.analytics;
    s.play.levelStarter->sendAnalyticsEvent = [log, hook](const std::string& name) {
        // The log is told first; the caller's hook is optional and is tested on each event.
        log->Report(name);
        if (hook) hook(name);
    };
    s.play.levelStarter->onLevelStarted = [log](const Game::Levels::CurrentLevel& l) { log->LevelStarted(l); };
    s.play.levelMovement->onLevelCompleting = [log](const Game::Levels::CurrentLevel& l) { log->LevelCompleted(l); };
    s.screens.mainMenu->analytics = log;
}

// The plane that takes the board's pointers, just under the creatures' feet.
void AddInputPlane(LevelScene& s)
{
    s.scene.Instantiate(Template{"InputPlane", [&s](SceneObject& root) {
        s.view.inputPlane = root.AddComponent<Game::Levels::InputPlane>();
        // The plane passes the board's pointers to the input manager, so the level object must
        // exist already.
        s.view.inputPlane->inputManager = s.play.inputManager;
        s.view.inputPlane->theCamera = s.view.camera;
        s.view.inputPlane->size = s.settings.inputPlaneSize;
    }});
    // Set after the template has run, as the plane's pointer is empty before that.
    s.services.eventSystem->SetWorldPointerTarget(s.view.inputPlane);
}

} // namespace

// The caller owns the returned scene data, while the objects live in the given engine scene.
// Callbacks and assets point into the LevelScene, so it must stay alive as long as those objects
// are used. A step that throws ends the build, and the partly filled LevelScene is freed by its
// unique_ptr.
std::unique_ptr<LevelScene> LevelScene::Build(Engine::Scene& scene, const LevelSceneOptions& options)
{
    std::unique_ptr<LevelScene> built(new LevelScene(scene));
    LevelScene& s = *built;
    s.settings = LevelSceneSettings::Load();
    const Game::Levels::InputSettings input = Game::Levels::InputSettings::Load();
    // Some screens read their layouts, and some parts their tuning, only when they first open: every layout and every
    // tuning file's members are checked here, before anything.
    Screens::CheckAllLayouts();
    CheckConfigMembers();
    // The advisor has to be ready before AddLevelObject gives it to the board watch.
    PrepareDeadEnds(s);
    PrepareAssets(s, options);
    AddServices(s, options);
    AddCameraAndThemes(s);
    // Comes before the level object, which copies the menus, the game menu and parts of the game
    // screen.
    AddScreens(s, input);
    AddKeyboardShortcuts(s);
    AddLevelObject(s, input);
    AddPlayLog(s, options);
    AddInputPlane(s);
    // From here on the steps only link parts that exist, so they stay behind everything that
    // creates one.
    ConnectScreensToPlay(s);
    ConnectRating(s);
    CountPlayerChoices(s);
    ConnectDeadEndWarning(s, options);
    ConnectStartScreens(s);
    ConnectOwnLevels(s);
    return built;
}

// Does nothing when the editor or the menus are absent. The leave action is set again on each
// opening, and before OpenNew, so the editor has its way out from the start.
void LevelScene::OpenEditor()
{
    auto* editor = screens.editorMenu;
    if (!editor || !screens.menus) return;
    Game::UI::Main::MainMenu* main = screens.mainMenu;
    Quillon::UI::Core::Menus* owner = screens.menus;
    Game::Levels::LevelStarter* starter = play.levelStarter;
    // Captures the three components rather than this. The own level is ended first, so the main
    // menu refreshes for the regular current level before it slides in.
    editor->leave = [main, owner, starter] {
        starter->EndOwnLevel();
        main->RefreshForCurrentLevel();
        owner->Transition(*main);
    };
    // The new level is set up before the transition, so the editor does not slide in with the
    // contents of its last use.
    editor->OpenNew();
    owner->Transition(*editor);
}

void LevelScene::OpenMyLevels()
{
    if (screens.myLevelsMenu && screens.menus) screens.menus->Transition(*screens.myLevelsMenu);
}

} // namespace App::Level
