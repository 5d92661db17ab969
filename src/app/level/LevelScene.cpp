#include "app/level/LevelScene.h"

#include "app/ConfigMembers.h"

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
#include "game/tracking/GameAnalyticsX.h"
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
    return camera->WorldToScreenPoint(world, Engine::Device::ScreenSize());
}

std::unique_ptr<LevelScene> LevelScene::Build(Engine::Scene& scene, const LevelSceneOptions& options)
{
    std::unique_ptr<LevelScene> s(new LevelScene(scene));
    s->settings = LevelSceneSettings::Load();
    const Game::Levels::InputSettings input = Game::Levels::InputSettings::Load();
    // Some screens read their layouts, and some parts their tuning, only when they first open: every layout and every
    // tuning file's members are checked here, before anything.
    Screens::CheckAllLayouts();
    CheckConfigMembers();

    // The advisor models the creatures as the game's configuration has them.
    {
        const DeadEndSettings deadEnds = DeadEndSettings::Load();
        const auto legs = Game::Moves::Configuration::LegConfigurationReader::Load();
        s->advisor = std::make_shared<SolverAdvisor>(
            Solver::CreatureSettings::From(Game::Characters::CreatureSettings::Load(), legs->retreatTravelDistance),
            deadEnds.budget);
        s->deadEndWarningPacks = deadEnds.warnInPacksUpTo;
    }
    // Shared assets: the move engine's configuration and the creature templates pointing back at them.
    if (options.configureAssets) {
        options.configureAssets(s->assets);
    } else {
        auto legs = std::make_shared<Game::Assets::LegConfiguration>(*Game::Moves::Configuration::LegConfigurationReader::Load());
        const auto creatures = Game::Characters::CreatureSettings::Load();
        creatures.ApplyTo(*legs);
        s->assets = Game::Assets::PlaceholderTemplates::MakeSharedAssets({}, legs);
        s->assets.characterTemplatesPerType = Game::Characters::BuildCharacterTemplates(creatures, &s->assets);
        s->assets.eggTemplate = Game::Characters::BuildEggTemplate();
    }
    s->defaultTheme = options.defaultTheme ? options.defaultTheme
                                           : std::make_shared<const Game::Assets::Theme>(Game::Assets::PlaceholderTemplates::MakeTheme());
    LevelScene* self = s.get();
    self->rewardedVideo = options.rewardedVideo ? options.rewardedVideo : &Desktop::DesktopRewardedVideo::Shared();

    // Input, progress and sound come first: the components below read them when they wake.
    scene.Instantiate(Template{"EventSystem", [self, &options](SceneObject& root) {
        self->eventSystem = root.AddComponent<Engine::UI::EventSystem>();
        if (options.inputQueue) self->eventSystem->SetSource(options.inputQueue);
    }});
    scene.Instantiate(Template{"Progress", [self](SceneObject& root) {
        self->progress = root.AddComponent<Game::Persistence::Progress>(Game::Persistence::ProgressSettings::Load());
    }});
    scene.Instantiate(Template{"GameFx", [self, &options](SceneObject& root) {
        root.AddComponent<Engine::AudioSource>();
        self->fx = root.AddComponent<Game::Audio::GameFx>();
        // Button clicks find the effects through this tag.
        root.SetTag(Quillon::Audio::QLNTags::FX);
        if (options.configureFx) options.configureFx(*self->fx);
    }});

    // The camera rig looks down on the board; the positioner moves the camera along the rig's z axis.
    scene.Instantiate(Template{"CameraRig", [self](SceneObject& root) {
        root.GetTransform().SetEulerAngles(self->settings.cameraRigEuler);
        SceneObject* cameraObject = root.CreateChild("Main Camera");
        self->camera = cameraObject->AddComponent<Engine::Camera>();
        self->cameraPositioner = root.AddComponent<Game::Cameras::CameraPositioner>();
        self->cameraPositioner->theCamera = self->camera;
    }});
    self->camera->MakeMain();
    scene.Instantiate(Template{"Themes", [self](SceneObject& root) {
        self->themeSelector = root.AddComponent<Game::Themes::ThemeSelector>();
        self->themeSelector->defaultTheme = self->defaultTheme;
    }});
    self->environmentParticlesParent = scene.CreateObject("EnvironmentParticles");

    // The screens.
    scene.Instantiate(Template{"UI", [self, &input](SceneObject& ui) {
        auto* canvas = ui.AddComponent<Engine::UI::Canvas>();
        canvas->keepReferenceWidth = true;
        RectTransform::Of(ui);
        SceneObject* veilObject = ui.CreateChild("Veil");
        RectTransform::Of(*veilObject).Stretch();
        auto* veil = veilObject->AddComponent<Engine::UI::Image>();
        veil->raycastTarget = false;

        // The game screen.
        auto* game = AddMenu<Game::UI::Game::GameMenu>(ui, "GameMenu", false);
        self->gameMenu = game;
        self->gameScreenContext.progress = self->progress;
        self->gameScreenContext.fx = self->fx;
        self->gameScreenContext.rewardedVideo = self->rewardedVideo;
        self->gameScreenContext.movesLeftAnimationDuration = input.movesLeftAnimationDuration;
        self->gameScreen = Screens::BuildGameScreen(*game, self->gameScreenContext);
        // The board is framed clear of the game screen's labels and buttons.
        self->cameraPositioner->occupiedScreenAreas = [layout = Screens::ScreenLayout::Load("game"),
                                                       canvas = Engine::Ref<Engine::UI::Canvas>(canvas)] {
            return canvas ? Screens::GameScreenOccupiedAreas(layout, *canvas.Get()) : std::vector<Engine::UI::Rect>{};
        };
        self->movesLeft = self->gameScreen.movesLeft;
        self->restartButton = self->gameScreen.restartButton;
        self->undoButton = self->gameScreen.undoButton;
        self->hintPanel = self->gameScreen.hintPanel;
        self->hintTutorial = self->gameScreen.hintTutorial;
        self->coinInventory = self->gameScreen.coinInventory;

        // The screens between levels and the rating prompt.
        self->resultScreens = Screens::BuildResultScreens(ui, *self->progress, self->fx, *self->coinInventory);
        self->levelCompletedMenu = self->resultScreens.levelCompleted;
        self->packUnlockedMenu = self->resultScreens.packUnlocked;
        self->packCompletedMenu = self->resultScreens.packCompleted;
        self->outOfMovesMenu = self->resultScreens.outOfMoves;
        self->deathMenu = self->resultScreens.death;
        self->skipLevelMenu = self->resultScreens.skipLevel;
        self->hintTutorialCompletedMenu = self->resultScreens.hintTutorialCompleted;
        self->rateMenu = self->resultScreens.rate;

        // The start-up and menu screens, each with its veil colour from its layout file.
        auto veiled = []<typename T>(T* menu, const char* screen) {
            const Screens::ScreenLayout screenLayout = Screens::ScreenLayout::Load(screen);
            menu->hasCustomVeilColor = true;
            menu->customVeilColor = screenLayout.Color(screenLayout.json, "veilColor");
            Screens::CatchPointer(*menu);
            return menu;
        };
        self->welcomeMenu = veiled(AddMenu<Game::UI::Welcome::WelcomeMenu>(ui, "WelcomeMenu", true), "welcome");
        self->mainMenu = veiled(AddMenu<Game::UI::Main::MainMenu>(ui, "MainMenu", true), "main");
        self->settingsMenu = veiled(AddMenu<Game::UI::Settings::SettingsMenu>(ui, "SettingsMenu", true), "settings");
        self->languageMenu = veiled(AddMenu<Game::UI::Language::LanguageMenu>(ui, "LanguageMenu", true), "language");
        self->controlsMenu = veiled(AddMenu<Game::UI::Controls::ControlsMenu>(ui, "ControlsMenu", true), "controls");
        self->helpMenu = veiled(AddMenu<Game::UI::Help::HelpMenu>(ui, "HelpMenu", true), "help");
        // The editor shows the board itself: no veil, and presses outside its buttons reach the board.
        self->editorMenu = AddMenu<Game::UI::Editor::EditorMenu>(ui, "EditorMenu", false);
        self->myLevelsMenu = veiled(AddMenu<Game::UI::Editor::MyLevelsMenu>(ui, "MyLevelsMenu", true), "mylevels");
        Screens::BuildWelcomeScreen(*self);
        Screens::BuildMainScreen(*self);
        Screens::BuildSettingsScreen(*self);
        Screens::BuildLanguageScreen(*self);
        Screens::BuildControlsScreen(*self);
        Screens::BuildHelpScreen(*self);
        Screens::BuildEditorScreen(*self);
        Screens::BuildMyLevelsScreen(*self);

        self->menus = ui.AddComponent<Quillon::UI::Core::Menus>();
        self->menus->veil = veil;
        self->menus->currentMenu = self->welcomeMenu;
        self->menus->defaultTransition = SlideTransition(self->settings.menuTransitionDuration);
        // Over every screen: says so while progress cannot be saved.
        App::Screens::AddSaveNotice(ui, self->progress);
    }});

    // The keyboard shortcuts press the current screen's buttons by name.
    scene.Instantiate(Template{"KeyboardShortcuts", [self](SceneObject& root) {
        self->shortcuts = root.AddComponent<Quillon::UI::Core::KeyboardShortcuts>();
        self->shortcuts->menus = self->menus;
        const std::string source = "config/shortcuts.json";
        const Engine::Json json = Engine::Json::parse(Engine::Resources::LoadTextOrFail(source), nullptr, false);
        if (json.is_discarded()) throw Engine::DataError(source + ": not JSON");
        self->shortcuts->shortcuts = Quillon::UI::Core::KeyboardShortcuts::Read(json, source);
        // Tab, Return and the arrows on the screen in front.
        auto* focus = root.AddComponent<Quillon::UI::Core::MenuFocus>();
        focus->menus = self->menus;
        focus->boardMenu = self->gameMenu;
        focus->shortcuts = self->shortcuts;
        auto* help = root.AddComponent<Game::UI::Help::HelpKey>();
        help->menus = self->menus;
        help->help = self->helpMenu;
        help->boardMenu = self->gameMenu;
        focus->cursorMenu = self->editorMenu;
    }});

    // The level object: every component of level play, the board containers below it.
    scene.Instantiate(Template{"Level", [self, &input](SceneObject& level) {
        self->levelObject = &level;
        self->slotsParent = level.CreateChild("Slots");
        self->wallsParent = level.CreateChild("Walls");
        self->charactersParent = level.CreateChild("Characters");
        self->eggsParent = level.CreateChild("Eggs");

        self->currentLevel = level.AddComponent<Game::Levels::CurrentLevel>();
        self->currentLevel->progress = self->progress;

        self->pointers = level.AddComponent<Game::Guidance::Pointers>();
        self->pointers->gameMenu = self->gameMenu;
        self->pointers->a = &self->assets;
        {
            // The tutorial's words beside its pointer, where the hint tutorial's pages speak (the two never
            // show at once): the board is framed clear of that line.
            const Screens::ScreenLayout layout = Screens::ScreenLayout::Load("game");
            Engine::UI::Text& line = Screens::MakeLabel(self->gameMenu->GetSceneObject(), "TutorialCaption", layout,
                                                        layout.Element("tutorialText"), "tutorial_swipe");
            auto* caption = line.GetSceneObject().AddComponent<Game::Guidance::TutorialCaption>();
            caption->pointers = self->pointers;
            caption->text = line.GetSceneObject().GetComponent<Quillon::Assets::AssetText>();
            caption->firstMove = Quillon::Assets::LocalizedTextLibrary::Shared().Get("tutorial_swipe");
            caption->laterMoves = Quillon::Assets::LocalizedTextLibrary::Shared().Get("tutorial_goal");
            line.GetSceneObject().ScaleToZero();
        }

        self->boardWatch = level.AddComponent<Game::Guidance::BoardWatch>();
        self->boardWatch->advisor = self->advisor;
        self->boardWatch->slotsParent = self->slotsParent;
        self->pointers->watch = self->boardWatch;
        Game::Guidance::Pointers* pointers = self->pointers;
        self->boardWatch->onCurrentVerdictChanged = [pointers] { pointers->WatchChanged(); };

        self->levelMovement = level.AddComponent<Game::Levels::LevelMovement>();
        self->levelMovement->currentLevel = self->currentLevel;
        self->levelMovement->theCamera = &self->camera->GetSceneObject();
        self->levelMovement->slotsParent = self->slotsParent;
        self->levelMovement->menus = self->menus;
        self->levelMovement->progress = self->progress;
        self->levelMovement->fx = self->fx;
        self->levelMovement->a = &self->assets;

        self->inputManager = level.AddComponent<Game::Levels::InputManager>();
        self->inputManager->gameMenu = self->gameMenu;
        self->inputManager->fx = self->fx;
        self->inputManager->downDistanceThreshold = input.downDistanceThreshold;
        self->inputManager->moveDistanceThreshold = input.moveDistanceThreshold;
        self->inputManager->upDistanceThreshold = input.upDistanceThreshold;
        self->inputManager->a = &self->assets;

        // After the input manager: the keys play through its pointer handlers.
        self->keyboardPlay = level.AddComponent<Game::Levels::KeyboardPlay>();
        self->keyboardPlay->menus = self->menus;
        self->keyboardPlay->gameMenu = self->gameMenu;
        self->keyboardPlay->a = &self->assets;
        self->keyboardPlay->hintTutorial = self->hintTutorial;

        self->populator = level.AddComponent<Game::Levels::LevelPopulator>();
        self->populator->level = &level;
        self->populator->slotsParent = self->slotsParent;
        self->populator->wallsParent = self->wallsParent;
        self->populator->charactersParent = self->charactersParent;
        self->populator->eggsParent = self->eggsParent;
        self->populator->a = &self->assets;
        Game::Levels::InputManager* inputManager = self->inputManager;
        self->populator->onGridCreated = [inputManager](const Game::Slots::SlotGrid& grid) {
            inputManager->SetSlotSelector(std::make_unique<Game::Levels::SlotSelector>(grid));
        };

        self->undoManager = level.AddComponent<Game::Undos::UndoManager>();
        self->undoManager->movesLeft = self->movesLeft;
        self->undoManager->pointers = self->pointers;
        self->undoManager->gameMenu = self->gameMenu;
        self->undoManager->fx = self->fx;
        self->undoManager->a = &self->assets;

        self->levelStarter = level.AddComponent<Game::Levels::LevelStarter>();
        self->levelStarter->currentLevel = self->currentLevel;
        self->levelStarter->cameraPositioner = self->cameraPositioner;
        self->levelStarter->themeSelector = self->themeSelector;
        self->levelStarter->environmentParticlesParent = self->environmentParticlesParent;
        self->levelStarter->menus = self->menus;
        self->levelStarter->gameMenu = self->gameMenu;
        self->levelStarter->progress = self->progress;

        self->introAnimation = level.AddComponent<Game::Cameras::LevelIntroAnimation>();
    }});
    // The level flow's analytics: the events go to the scene's analytics reporter (and to the caller's hook).
    scene.Instantiate(Template{"GameAnalytics", [self](SceneObject& root) {
        self->analytics = root.AddComponent<Game::Tracking::GameAnalyticsX>();
        self->analytics->progress = self->progress;
    }});
    {
        Game::Tracking::GameAnalyticsX* analytics = self->analytics;
        auto hook = options.analytics;
        self->levelStarter->sendAnalyticsEvent = [analytics, hook](const std::string& name) {
            analytics->Report(name);
            if (hook) hook(name);
        };
        self->levelStarter->onLevelStarted = [analytics](const Game::Levels::CurrentLevel& l) { analytics->LevelStarted(l); };
        self->levelMovement->onLevelCompleting = [analytics](const Game::Levels::CurrentLevel& l) { analytics->LevelCompleted(l); };
        self->mainMenu->analytics = analytics;
    }

    // The plane that takes the board's pointers, just under the creatures' feet.
    scene.Instantiate(Template{"InputPlane", [self](SceneObject& root) {
        self->inputPlane = root.AddComponent<Game::Levels::InputPlane>();
        self->inputPlane->inputManager = self->inputManager;
        self->inputPlane->theCamera = self->camera;
        self->inputPlane->size = self->settings.inputPlaneSize;
    }});
    self->eventSystem->SetWorldPointerTarget(self->inputPlane);

    // The game screen's references to level play; the coin actions' shared context.
    scene.Instantiate(Template{"Expenditure", [self](SceneObject& root) {
        auto* source = self->fx ? self->fx->GetComponent<Engine::AudioSource>() : nullptr;
        self->expenditure = root.AddComponent<Game::Coins::Expenditure>(*self->progress, *self->coinInventory, source);
    }});
    self->gameScreenContext.expenditure = self->expenditure;
    Screens::ConnectGameScreen(self->gameScreen,
                               {self->levelStarter, self->inputManager, self->undoManager, self->pointers,
                                self->currentLevel, self->menus},
                               self->gameScreenContext);

    Screens::ConnectResultScreens(self->resultScreens, *self);
    // The game screen's way to the main menu, which now exists.
    {
        Game::UI::Main::MainMenu* mainMenu = self->mainMenu;
        Quillon::UI::Core::Menus* menus = self->menus;
        self->gameMenu->mainMenuTransition = [mainMenu, menus] {
            mainMenu->RefreshForCurrentLevel();
            menus->Transition(*mainMenu);
        };
        if (self->gameScreen.mainMenuButton) self->gameScreen.mainMenuButton->GetSceneObject().SetActive(true);
    }
    // The rating prompt rates through the application's rating hook, which calls back on the player's return.
    if (self->rateMenu) {
        self->rateMenu->rating = [](Quillon::Data::Events::Callback returned) {
            if (auto* settings = Quillon::Settings::AppSettings::Instance) settings->Rating(std::move(returned));
        };
    }
    // The player's choices that the analytics count, taken where they happen: a paid choice once it is paid.
    {
        Game::Tracking::GameAnalyticsX* analytics = self->analytics;
        Game::Levels::CurrentLevel* level = self->currentLevel;
        auto paid = [self](const char* button, std::function<void()> report) {
            for (auto* action : self->menus->GetSceneObject().GetComponentsInChildren<Game::Coins::CoinAction>(true)) {
                if (action->GetSceneObject().Name() != button) continue;
                action->action = [report, inner = action->action] {
                    report();
                    if (inner) inner();
                };
            }
        };
        paid("ExtraMoveButton", [analytics, level] { analytics->CoinMove(level->id); });
        paid("SkipLevelButton", [analytics, level] {
            analytics->LevelSkipped(level->id, Game::Tracking::GameAnalyticsX::MENU_SKIP);
        });
        paid("CoinHintButton", [analytics, level] { analytics->CoinHint(level->id); });
        // A free hint counts when one is given, not for a tap with no charge left.
        self->gameMenu->videoHintGiven = [analytics, level] { analytics->VideoHint(level->id); };
        if (auto* prompt = self->rateMenu) {
            Engine::SceneObject& rate = prompt->GetSceneObject();
            for (auto* b : rate.GetComponentsInChildren<Engine::UI::Button>(true)) {
                if (b->GetSceneObject().Name() == "RateButton")
                    b->onClick.AddListener([analytics, prompt] { analytics->RateYes(prompt->FollowedLevel()); });
                if (b->GetSceneObject().Name() == "DeclineButton")
                    b->onClick.AddListener([analytics, prompt] { analytics->RateNo(prompt->FollowedLevel()); });
            }
        }
    }
    // The dead-end warning and the hints from the board as it stands.
    {
        Game::Tracking::GameAnalyticsX* analytics = self->analytics;
        Game::Levels::CurrentLevel* level = self->currentLevel;
        self->gameMenu->watch = self->boardWatch;
        if (self->deadEndWarningSwitch) self->deadEndWarningSwitch->currentLevel = self->currentLevel;
        const int packs = self->deadEndWarningPacks;
        self->gameMenu->deadEndWarningWanted = [packs](int packNo) {
            return Game::Guidance::DeadEndWarningChoice::InForce(packNo, packs);
        };
        auto hook = options.analytics;
        self->gameMenu->onGuidanceEvent = [analytics, level, hook](const std::string& event) {
            analytics->CustomLevelEvent(level->id, event);
            if (hook) hook(event);
        };
    }
    self->welcomeMenu->levelStarter = self->levelStarter;
    self->mainMenu->levelStarter = self->levelStarter;
    self->mainMenu->currentLevel = self->currentLevel;

    // The editor and My levels: they use the level object's board, and go back to the level in progress when
    // the player leaves them for the main menu.
    {
        self->ownLevels = std::make_shared<Game::Editor::OwnLevels>(Engine::FileSystem::DataFolder());
        Game::UI::Editor::EditorMenu* editor = self->editorMenu;
        Game::UI::Editor::MyLevelsMenu* mine = self->myLevelsMenu;
        editor->levelStarter = self->levelStarter;
        editor->populator = self->populator;
        editor->cameraPositioner = self->cameraPositioner;
        editor->themeSelector = self->themeSelector;
        editor->inputPlane = self->inputPlane;
        editor->gameMenu = self->gameMenu;
        editor->ownLevels = self->ownLevels;
        editor->judge = Screens::MakeEditorJudge(self->assets);
        editor->cursorTemplate = self->assets.selectionTemplate;
        editor->keyboardPlay = self->keyboardPlay;
        // Not under the level object, which a new board clears.
        editor->marksParent = scene.CreateObject("EditorMarks");
        editor->marksParent->SetActive(false);
        mine->ownLevels = self->ownLevels;
        mine->editor = editor;
        mine->levelStarter = self->levelStarter;
        mine->themeSelector = self->themeSelector;
        mine->gameMenu = self->gameMenu;
        Game::UI::Main::MainMenu* mainMenu = self->mainMenu;
        Quillon::UI::Core::Menus* menus = self->menus;
        Game::Levels::LevelStarter* starter = self->levelStarter;
        auto toMainMenu = [mainMenu, menus, starter] {
            starter->EndOwnLevel();
            mainMenu->RefreshForCurrentLevel();
            menus->Transition(*mainMenu);
        };
        mine->leave = toMainMenu;
        if (DailyPuzzle* daily = self->dailyPuzzle) {
            daily->levelStarter = self->levelStarter;
            daily->themeSelector = self->themeSelector;
            daily->menus = self->menus;
            daily->gameMenu = self->gameMenu;
            daily->mainMenu = self->mainMenu;
            daily->streak = std::make_shared<Game::Daily::DailyStreak>(Engine::FileSystem::DataFolder());
            daily->settings = DailyPuzzle::GameSettings();
            daily->toMainMenu = toMainMenu;
        }
        mine->editorLeave = [mine, menus] { menus->Transition(*mine); };
        editor->leave = toMainMenu;
        // The game screen's way back (its button and Escape) leads to the editor or My levels during an own level.
        auto toMenu = self->gameMenu->mainMenuTransition;
        self->gameMenu->mainMenuTransition = [starter, toMenu] {
            if (starter->PlaysOwnLevel()) starter->LeaveOwnLevel();
            else if (toMenu) toMenu();
        };
    }
    return s;
}

void LevelScene::OpenEditor()
{
    if (!editorMenu || !menus) return;
    Game::UI::Main::MainMenu* main = mainMenu;
    Quillon::UI::Core::Menus* owner = menus;
    Game::Levels::LevelStarter* starter = levelStarter;
    editorMenu->leave = [main, owner, starter] {
        starter->EndOwnLevel();
        main->RefreshForCurrentLevel();
        owner->Transition(*main);
    };
    editorMenu->OpenNew();
    menus->Transition(*editorMenu);
}

void LevelScene::OpenMyLevels()
{
    if (myLevelsMenu && menus) menus->Transition(*myLevelsMenu);
}

} // namespace App::Level
