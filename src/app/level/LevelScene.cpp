#include "app/level/LevelScene.h"

#include "app/screens/ScreenKit.h"
#include "app/screens/coins/CoinDisplay.h"
#include "app/screens/main/MainScreen.h"
#include "app/screens/settings/SettingsScreen.h"
#include "app/screens/controls/ControlsScreen.h"
#include "app/screens/help/HelpScreen.h"
#include "game/ui/controls/ControlsMenu.h"
#include "game/ui/help/HelpMenu.h"
#include "app/screens/welcome/WelcomeScreen.h"
#include "app/desktop/DesktopRewardedVideo.h"
#include "app/screens/game/GameScreen.h"
#include "game/coins/Expenditure.h"
#include "app/screens/results/ResultScreens.h"

#include "engine/Error.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/input/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "app/screens/notice/SaveNotice.h"
#include "engine/ConfigReader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/assets/AssetText.h"
#include "framework/assets/LocalizedTextLibrary.h"
#include "framework/ui/DisableableButton.h"
#include "framework/ui/KeyboardShortcuts.h"
#include "framework/ui/MenuFocus.h"
#include "framework/ui/MenuTransitionDefinition.h"
#include "framework/ui/Menus.h"
#include "game/assets/PlaceholderTemplates.h"
#include "game/audio/GameFx.h"
#include "game/cameras/CameraPositioner.h"
#include "game/cameras/LevelIntroAnimation.h"
#include "game/characters/CreatureSettings.h"
#include "game/characters/CreatureTemplates.h"
#include "app/level/DailyPuzzle.h"
#include "app/level/SolverAdvisor.h"
#include "game/guidance/BoardWatch.h"
#include "game/guidance/DeadEndWarningChoice.h"
#include "game/guidance/Pointers.h"
#include "game/ui/settings/DeadEndWarningSwitch.h"
#include "solver/CreatureSettings.h"
#include "game/guidance/TutorialCaption.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/InputManager.h"
#include "game/levels/InputPlane.h"
#include "game/levels/InputSettings.h"
#include "game/levels/KeyboardPlay.h"
#include "game/levels/LevelMovement.h"
#include "game/levels/LevelPopulator.h"
#include "game/levels/LevelStarter.h"
#include "game/levels/MovesLeft.h"
#include "game/moves/configuration/LegConfiguration.h"
#include "game/moves/configuration/LegConfigurationReader.h"
#include "game/persistence/Progress.h"
#include "game/persistence/ProgressSettings.h"
#include "game/themes/ThemeSelector.h"
#include "game/ui/game/GameMenu.h"
#include "game/ui/hints/HintPanel.h"
#include "game/ui/hints/HintTutorial.h"
#include "game/undos/UndoManager.h"
#include "framework/audio/QLNTags.h"
#include "game/ui/language/LanguageMenu.h"
#include "game/ui/main/MainMenu.h"
#include "game/ui/settings/SettingsMenu.h"
#include "game/ui/welcome/WelcomeMenu.h"
#include "game/tracking/PlayLog.h"
#include "game/coins/CoinAction.h"
#include "game/ui/rate/RateMenu.h"
#include "framework/settings/AppSettings.h"
#include "app/screens/editor/EditorScreen.h"
#include "engine/FileSystem.h"
#include "game/editor/OwnLevels.h"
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

template <typename T> T* AddMenu(SceneObject& parent, const std::string& name, bool veil)
{
    SceneObject* object = parent.CreateChild(name);
    RectTransform::Of(*object).Stretch();
    auto* menu = object->AddComponent<T>();
    menu->veil = veil;
    return menu;
}

} // namespace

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
        const auto euler = config.Floats("cameraRigEuler", 3, -360.0f, 360.0f);
        settings.cameraRigEuler = {euler[0], euler[1], euler[2]};
    }
    if (config.Has("inputPlaneSize")) {
        const auto size = config.Floats("inputPlaneSize", 2, 0.001f, 100000.0f);
        settings.inputPlaneSize = {size[0], size[1]};
    }
    return settings;
}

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
    s.deadEnds.advisor = std::make_shared<SolverAdvisor>(
        Solver::CreatureSettings::From(Game::Characters::CreatureSettings::Load(), legs->retreatTravelDistance),
        deadEnds.budget);
    s.deadEnds.warningPacks = deadEnds.warnInPacksUpTo;
}

// Shared assets: the move engine's configuration and the creature templates pointing back at them.
void PrepareAssets(LevelScene& s, const LevelSceneOptions& options)
{
    if (options.configureAssets) {
        options.configureAssets(s.assets);
    } else {
        auto legs = std::make_shared<Game::Assets::LegConfiguration>(*Game::Moves::Configuration::LegConfigurationReader::Load());
        const auto creatures = Game::Characters::CreatureSettings::Load();
        creatures.ApplyTo(*legs);
        s.assets = Game::Assets::PlaceholderTemplates::MakeSharedAssets({}, legs);
        s.assets.characterTemplatesPerType = Game::Characters::BuildCharacterTemplates(creatures, &s.assets);
        s.assets.eggTemplate = Game::Characters::BuildEggTemplate();
    }
    s.defaultTheme = options.defaultTheme ? options.defaultTheme
                                          : std::make_shared<const Game::Assets::Theme>(Game::Assets::PlaceholderTemplates::MakeTheme());
    s.services.rewardedVideo = options.rewardedVideo ? options.rewardedVideo : &Desktop::DesktopRewardedVideo::Shared();
}

// Input, progress and sound come first: the components below read them when they wake.
void AddServices(LevelScene& s, const LevelSceneOptions& options)
{
    s.scene.Instantiate(Template{"EventSystem", [&s, &options](SceneObject& root) {
        s.services.eventSystem = root.AddComponent<Engine::UI::EventSystem>();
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
        if (options.configureFx) options.configureFx(*s.services.fx);
    }});
}

// The camera rig looks down on the board; the positioner moves the camera along the rig's z axis.
void AddCameraAndThemes(LevelScene& s)
{
    s.scene.Instantiate(Template{"CameraRig", [&s](SceneObject& root) {
        root.GetTransform().SetEulerAngles(s.settings.cameraRigEuler);
        SceneObject* cameraObject = root.CreateChild("Main Camera");
        s.view.camera = cameraObject->AddComponent<Engine::Camera>();
        s.view.cameraPositioner = root.AddComponent<Game::Cameras::CameraPositioner>();
        s.view.cameraPositioner->theCamera = s.view.camera;
    }});
    s.view.camera->MakeMain();
    s.scene.Instantiate(Template{"Themes", [&s](SceneObject& root) {
        s.view.themeSelector = root.AddComponent<Game::Themes::ThemeSelector>();
        s.view.themeSelector->defaultTheme = s.defaultTheme;
    }});
    s.view.environmentParticlesParent = s.scene.CreateObject("EnvironmentParticles");
}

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
    auto veiled = []<typename T>(T* menu, const char* screen) {
        const Screens::ScreenLayout screenLayout = Screens::ScreenLayout::Load(screen);
        menu->hasCustomVeilColor = true;
        menu->customVeilColor = screenLayout.Color(screenLayout.json, "veilColor", menu->customVeilColor);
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
        SceneObject* veilObject = ui.CreateChild("Veil");
        RectTransform::Of(*veilObject).Stretch();
        auto* veil = veilObject->AddComponent<Engine::UI::Image>();
        veil->raycastTarget = false;

        AddGameScreen(s, ui, canvas, input);
        s.results = Screens::BuildResultScreens(ui, *s.services.progress, s.services.fx, *s.gameScreen.coinInventory);
        AddMenuScreens(s, ui);

        s.screens.menus = ui.AddComponent<Quillon::UI::Core::Menus>();
        s.screens.menus->veil = veil;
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
        const Engine::Json json = Engine::Json::parse(Engine::Resources::LoadTextOrFail(source), nullptr, false);
        if (json.is_discarded()) throw Engine::DataError(source + ": not JSON");
        screens.shortcuts->shortcuts = Quillon::UI::Core::KeyboardShortcuts::Read(json, source);
        // Tab, Return and the arrows on the screen in front.
        auto* focus = root.AddComponent<Quillon::UI::Core::MenuFocus>();
        focus->menus = screens.menus;
        focus->boardMenu = screens.gameMenu;
        focus->shortcuts = screens.shortcuts;
        auto* help = root.AddComponent<Game::UI::Help::HelpKey>();
        help->menus = screens.menus;
        help->help = screens.helpMenu;
        help->boardMenu = screens.gameMenu;
        focus->cursorMenu = screens.editorMenu;
    }});
}

void AddBoardContainers(LevelScene& s, SceneObject& level)
{
    s.board.levelObject = &level;
    s.board.slotsParent = level.CreateChild("Slots");
    s.board.wallsParent = level.CreateChild("Walls");
    s.board.charactersParent = level.CreateChild("Characters");
    s.board.eggsParent = level.CreateChild("Eggs");
}

// The tutorial's words beside its pointer, where the hint tutorial's pages speak (the two never show at once):
// the board is framed clear of that line.
void AddTutorialCaption(LevelScene& s)
{
    const Screens::ScreenLayout layout = Screens::ScreenLayout::Load("game");
    Engine::UI::Text& line = Screens::MakeLabel(s.screens.gameMenu->GetSceneObject(), "TutorialCaption", layout,
                                                layout.Element("tutorialText"), "tutorial_swipe");
    auto* caption = line.GetSceneObject().AddComponent<Game::Guidance::TutorialCaption>();
    caption->pointers = s.play.pointers;
    caption->text = line.GetSceneObject().GetComponent<Quillon::Assets::AssetText>();
    caption->firstMove = Quillon::Assets::LocalizedTextLibrary::Shared().Get("tutorial_swipe");
    caption->laterMoves = Quillon::Assets::LocalizedTextLibrary::Shared().Get("tutorial_goal");
    line.GetSceneObject().ScaleToZero();
}

void AddPointersAndWatch(LevelScene& s, SceneObject& level)
{
    auto& play = s.play;
    play.pointers = level.AddComponent<Game::Guidance::Pointers>();
    play.pointers->gameMenu = s.screens.gameMenu;
    play.pointers->a = &s.assets;
    AddTutorialCaption(s);

    play.boardWatch = level.AddComponent<Game::Guidance::BoardWatch>();
    play.boardWatch->advisor = s.deadEnds.advisor;
    play.boardWatch->slotsParent = s.board.slotsParent;
    play.pointers->watch = play.boardWatch;
    Game::Guidance::Pointers* pointers = play.pointers;
    play.boardWatch->onCurrentVerdictChanged = [pointers] { pointers->WatchChanged(); };
}

void AddMovementAndInput(LevelScene& s, SceneObject& level, const Game::Levels::InputSettings& input)
{
    auto& play = s.play;
    play.levelMovement = level.AddComponent<Game::Levels::LevelMovement>();
    play.levelMovement->currentLevel = play.currentLevel;
    play.levelMovement->theCamera = &s.view.camera->GetSceneObject();
    play.levelMovement->slotsParent = s.board.slotsParent;
    play.levelMovement->menus = s.screens.menus;
    play.levelMovement->progress = s.services.progress;
    play.levelMovement->fx = s.services.fx;
    play.levelMovement->a = &s.assets;

    play.inputManager = level.AddComponent<Game::Levels::InputManager>();
    play.inputManager->gameMenu = s.screens.gameMenu;
    play.inputManager->fx = s.services.fx;
    play.inputManager->downDistanceThreshold = input.downDistanceThreshold;
    play.inputManager->moveDistanceThreshold = input.moveDistanceThreshold;
    play.inputManager->upDistanceThreshold = input.upDistanceThreshold;
    play.inputManager->a = &s.assets;

    // After the input manager: the keys play through its pointer handlers.
    play.keyboardPlay = level.AddComponent<Game::Levels::KeyboardPlay>();
    play.keyboardPlay->menus = s.screens.menus;
    play.keyboardPlay->gameMenu = s.screens.gameMenu;
    play.keyboardPlay->a = &s.assets;
    play.keyboardPlay->hintTutorial = s.gameScreen.hintTutorial;
}

void AddPopulator(LevelScene& s, SceneObject& level)
{
    auto* populator = s.play.populator = level.AddComponent<Game::Levels::LevelPopulator>();
    populator->level = &level;
    populator->slotsParent = s.board.slotsParent;
    populator->wallsParent = s.board.wallsParent;
    populator->charactersParent = s.board.charactersParent;
    populator->eggsParent = s.board.eggsParent;
    populator->a = &s.assets;
    Game::Levels::InputManager* inputManager = s.play.inputManager;
    populator->onGridCreated = [inputManager](const Game::Slots::SlotGrid& grid) {
        inputManager->SetSlotSelector(std::make_unique<Game::Levels::SlotSelector>(grid));
    };
}

void AddUndoAndStarter(LevelScene& s, SceneObject& level)
{
    auto& play = s.play;
    play.undoManager = level.AddComponent<Game::Undos::UndoManager>();
    play.undoManager->movesLeft = s.gameScreen.movesLeft;
    play.undoManager->pointers = play.pointers;
    play.undoManager->gameMenu = s.screens.gameMenu;
    play.undoManager->fx = s.services.fx;
    play.undoManager->a = &s.assets;

    play.levelStarter = level.AddComponent<Game::Levels::LevelStarter>();
    play.levelStarter->currentLevel = play.currentLevel;
    play.levelStarter->cameraPositioner = s.view.cameraPositioner;
    play.levelStarter->themeSelector = s.view.themeSelector;
    play.levelStarter->environmentParticlesParent = s.view.environmentParticlesParent;
    play.levelStarter->menus = s.screens.menus;
    play.levelStarter->gameMenu = s.screens.gameMenu;
    play.levelStarter->progress = s.services.progress;
}

// The level object: every component of level play, the board containers below it.
void AddLevelObject(LevelScene& s, const Game::Levels::InputSettings& input)
{
    s.scene.Instantiate(Template{"Level", [&s, &input](SceneObject& level) {
        AddBoardContainers(s, level);
        s.play.currentLevel = level.AddComponent<Game::Levels::CurrentLevel>();
        s.play.currentLevel->progress = s.services.progress;
        AddPointersAndWatch(s, level);
        AddMovementAndInput(s, level, input);
        AddPopulator(s, level);
        AddUndoAndStarter(s, level);
        s.play.introAnimation = level.AddComponent<Game::Cameras::LevelIntroAnimation>();
    }});
}

// The level flow's events go to the scene's play log (and to the caller's hook).
void AddPlayLog(LevelScene& s, const LevelSceneOptions& options)
{
    s.scene.Instantiate(Template{"PlayLog", [&s](SceneObject& root) {
        s.services.playLog = root.AddComponent<Game::Tracking::PlayLog>();
        s.services.playLog->progress = s.services.progress;
    }});
    Game::Tracking::PlayLog* log = s.services.playLog;
    auto hook = options.analytics;
    s.play.levelStarter->sendAnalyticsEvent = [log, hook](const std::string& name) {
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
        s.view.inputPlane->inputManager = s.play.inputManager;
        s.view.inputPlane->theCamera = s.view.camera;
        s.view.inputPlane->size = s.settings.inputPlaneSize;
    }});
    s.services.eventSystem->SetWorldPointerTarget(s.view.inputPlane);
}

// The game and result screens' references to level play; the coin actions' shared context.
void ConnectScreensToPlay(LevelScene& s)
{
    s.scene.Instantiate(Template{"Expenditure", [&s](SceneObject& root) {
        auto* source = s.services.fx ? s.services.fx->GetComponent<Engine::AudioSource>() : nullptr;
        s.gameScreenContext.expenditure =
            root.AddComponent<Game::Coins::Expenditure>(*s.services.progress, *s.gameScreen.coinInventory, source);
    }});
    const auto& play = s.play;
    Screens::ConnectGameScreen(
        s.gameScreen, {play.levelStarter, play.inputManager, play.undoManager, play.pointers, play.currentLevel, s.screens.menus},
        s.gameScreenContext);
    Screens::ConnectResultScreens(s.results, s);
    // The game screen's way to the main menu, which now exists.
    Game::UI::Main::MainMenu* mainMenu = s.screens.mainMenu;
    Quillon::UI::Core::Menus* menus = s.screens.menus;
    s.screens.gameMenu->mainMenuTransition = [mainMenu, menus] {
        mainMenu->RefreshForCurrentLevel();
        menus->Transition(*mainMenu);
    };
    if (s.gameScreen.mainMenuButton) s.gameScreen.mainMenuButton->GetSceneObject().SetActive(true);
}

// The rating prompt rates through the application's rating hook, which calls back on the player's return.
void ConnectRating(LevelScene& s)
{
    if (!s.results.rate) return;
    s.results.rate->rating = [](Quillon::Data::Events::Callback returned) {
        if (auto* settings = Quillon::Settings::AppSettings::Instance) settings->Rating(std::move(returned));
    };
}

// Reports a paid choice once it is paid: wraps the action of every coin action on a button of that name.
void OnPaid(LevelScene& s, const char* button, std::function<void()> report)
{
    for (auto* action : s.screens.menus->GetSceneObject().GetComponentsInChildren<Game::Coins::CoinAction>(true)) {
        if (action->GetSceneObject().Name() != button) continue;
        action->action = [report, inner = action->action] {
            report();
            if (inner) inner();
        };
    }
}

// The player's choices that the play log counts, taken where they happen.
void CountPlayerChoices(LevelScene& s)
{
    Game::Tracking::PlayLog* log = s.services.playLog;
    Game::Levels::CurrentLevel* level = s.play.currentLevel;
    OnPaid(s, "ExtraMoveButton", [log, level] { log->CoinMove(level->id); });
    OnPaid(s, "SkipLevelButton", [log, level] { log->LevelSkipped(level->id, Game::Tracking::PlayLog::MENU_SKIP); });
    OnPaid(s, "CoinHintButton", [log, level] { log->CoinHint(level->id); });
    // A free hint counts when one is given, not for a tap with no charge left.
    s.screens.gameMenu->videoHintGiven = [log, level] { log->VideoHint(level->id); };
    Game::UI::Rate::RateMenu* prompt = s.results.rate;
    if (!prompt) return;
    for (auto* b : prompt->GetSceneObject().GetComponentsInChildren<Engine::UI::Button>(true)) {
        if (b->GetSceneObject().Name() == "RateButton")
            b->onClick.AddListener([log, prompt] { log->RateYes(prompt->FollowedLevel()); });
        if (b->GetSceneObject().Name() == "DeclineButton")
            b->onClick.AddListener([log, prompt] { log->RateNo(prompt->FollowedLevel()); });
    }
}

// The dead-end warning and the hints from the board as it stands.
void ConnectDeadEndWarning(LevelScene& s, const LevelSceneOptions& options)
{
    Game::Tracking::PlayLog* log = s.services.playLog;
    Game::Levels::CurrentLevel* level = s.play.currentLevel;
    Game::UI::Game::GameMenu* gameMenu = s.screens.gameMenu;
    gameMenu->watch = s.play.boardWatch;
    if (s.deadEnds.warningSwitch) s.deadEnds.warningSwitch->currentLevel = s.play.currentLevel;
    const int packs = s.deadEnds.warningPacks;
    gameMenu->deadEndWarningWanted = [packs](int packNo) {
        return Game::Guidance::DeadEndWarningChoice::InForce(packNo, packs);
    };
    auto hook = options.analytics;
    gameMenu->onGuidanceEvent = [log, level, hook](const std::string& event) {
        log->CustomLevelEvent(level->id, event);
        if (hook) hook(event);
    };
}

void ConnectStartScreens(LevelScene& s)
{
    s.screens.welcomeMenu->levelStarter = s.play.levelStarter;
    s.screens.mainMenu->levelStarter = s.play.levelStarter;
    s.screens.mainMenu->currentLevel = s.play.currentLevel;
}

void ConnectEditor(LevelScene& s)
{
    s.extraLevels.ownLevels = std::make_shared<Game::Editor::OwnLevels>(Engine::FileSystem::DataFolder());
    Game::UI::Editor::EditorMenu* editor = s.screens.editorMenu;
    editor->levelStarter = s.play.levelStarter;
    editor->populator = s.play.populator;
    editor->cameraPositioner = s.view.cameraPositioner;
    editor->themeSelector = s.view.themeSelector;
    editor->inputPlane = s.view.inputPlane;
    editor->gameMenu = s.screens.gameMenu;
    editor->ownLevels = s.extraLevels.ownLevels;
    editor->judge = Screens::MakeEditorJudge(s.assets);
    editor->cursorTemplate = s.assets.selectionTemplate;
    editor->keyboardPlay = s.play.keyboardPlay;
    // Not under the level object, which a new board clears.
    editor->marksParent = s.scene.CreateObject("EditorMarks");
    editor->marksParent->SetActive(false);
}

void ConnectMyLevels(LevelScene& s, const std::function<void()>& toMainMenu)
{
    Game::UI::Editor::MyLevelsMenu* mine = s.screens.myLevelsMenu;
    mine->ownLevels = s.extraLevels.ownLevels;
    mine->editor = s.screens.editorMenu;
    mine->levelStarter = s.play.levelStarter;
    mine->themeSelector = s.view.themeSelector;
    mine->gameMenu = s.screens.gameMenu;
    mine->leave = toMainMenu;
    Quillon::UI::Core::Menus* menus = s.screens.menus;
    mine->editorLeave = [mine, menus] { menus->Transition(*mine); };
}

void ConnectDailyPuzzle(LevelScene& s, const std::function<void()>& toMainMenu)
{
    DailyPuzzle* daily = s.extraLevels.dailyPuzzle;
    if (!daily) return;
    daily->levelStarter = s.play.levelStarter;
    daily->themeSelector = s.view.themeSelector;
    daily->menus = s.screens.menus;
    daily->gameMenu = s.screens.gameMenu;
    daily->mainMenu = s.screens.mainMenu;
    daily->streak = std::make_shared<Game::Daily::DailyStreak>(Engine::FileSystem::DataFolder());
    daily->settings = DailyPuzzle::GameSettings();
    daily->toMainMenu = toMainMenu;
}

// The editor and My levels use the level object's board, and go back to the level in progress when the player
// leaves them for the main menu.
void ConnectOwnLevels(LevelScene& s)
{
    ConnectEditor(s);
    Game::UI::Main::MainMenu* mainMenu = s.screens.mainMenu;
    Quillon::UI::Core::Menus* menus = s.screens.menus;
    Game::Levels::LevelStarter* starter = s.play.levelStarter;
    auto toMainMenu = [mainMenu, menus, starter] {
        starter->EndOwnLevel();
        mainMenu->RefreshForCurrentLevel();
        menus->Transition(*mainMenu);
    };
    ConnectMyLevels(s, toMainMenu);
    ConnectDailyPuzzle(s, toMainMenu);
    s.screens.editorMenu->leave = toMainMenu;
    // The game screen's way back (its button and Escape) leads to the editor or My levels during an own level.
    auto toMenu = s.screens.gameMenu->mainMenuTransition;
    s.screens.gameMenu->mainMenuTransition = [starter, toMenu] {
        if (starter->PlaysOwnLevel()) starter->LeaveOwnLevel();
        else if (toMenu) toMenu();
    };
}

} // namespace

std::unique_ptr<LevelScene> LevelScene::Build(Engine::Scene& scene, const LevelSceneOptions& options)
{
    std::unique_ptr<LevelScene> built(new LevelScene(scene));
    LevelScene& s = *built;
    s.settings = LevelSceneSettings::Load();
    const Game::Levels::InputSettings input = Game::Levels::InputSettings::Load();
    // Some screens read their layouts only when they first open: every layout is checked here, before anything.
    Screens::CheckAllLayouts();
    PrepareDeadEnds(s);
    PrepareAssets(s, options);
    AddServices(s, options);
    AddCameraAndThemes(s);
    AddScreens(s, input);
    AddKeyboardShortcuts(s);
    AddLevelObject(s, input);
    AddPlayLog(s, options);
    AddInputPlane(s);
    ConnectScreensToPlay(s);
    ConnectRating(s);
    CountPlayerChoices(s);
    ConnectDeadEndWarning(s, options);
    ConnectStartScreens(s);
    ConnectOwnLevels(s);
    return built;
}

void LevelScene::OpenEditor()
{
    auto* editor = screens.editorMenu;
    if (!editor || !screens.menus) return;
    Game::UI::Main::MainMenu* main = screens.mainMenu;
    Quillon::UI::Core::Menus* owner = screens.menus;
    Game::Levels::LevelStarter* starter = play.levelStarter;
    editor->leave = [main, owner, starter] {
        starter->EndOwnLevel();
        main->RefreshForCurrentLevel();
        owner->Transition(*main);
    };
    editor->OpenNew();
    owner->Transition(*editor);
}

void LevelScene::OpenMyLevels()
{
    if (screens.myLevelsMenu && screens.menus) screens.menus->Transition(*screens.myLevelsMenu);
}

} // namespace App::Level
