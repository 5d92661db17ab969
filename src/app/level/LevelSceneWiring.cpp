// The connections between the scene's parts that need them all built: the screens and level play, the play
// log's counts, the dead-end warning, and the editor, My levels and the day's puzzle.
#include "app/level/LevelScene.h"
#include "app/level/LevelSceneSteps.h"

#include "app/level/DailyPuzzle.h"
#include "app/screens/editor/EditorScreen.h"
#include "engine/FileSystem.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/Menus.h"
#include "game/audio/GameFx.h"
#include "game/cameras/CameraPositioner.h"
#include "game/coins/CoinAction.h"
#include "game/coins/Expenditure.h"
#include "game/editor/OwnLevels.h"
#include "game/guidance/BoardWatch.h"
#include "game/guidance/DeadEndWarningChoice.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/InputPlane.h"
#include "game/levels/KeyboardPlay.h"
#include "game/levels/LevelPopulator.h"
#include "game/levels/LevelStarter.h"
#include "game/persistence/Progress.h"
#include "game/themes/ThemeSelector.h"
#include "game/tracking/PlayLog.h"
#include "game/ui/editor/EditorMenu.h"
#include "game/ui/editor/MyLevelsMenu.h"
#include "game/ui/game/GameMenu.h"
#include "game/ui/main/MainMenu.h"
#include "game/ui/rate/RateMenu.h"
#include "game/ui/settings/DeadEndWarningSwitch.h"
#include "game/ui/welcome/WelcomeMenu.h"

namespace App::Level {

using Engine::SceneObject;
using Engine::Template;

// The game and result screens' references to level play; the coin actions' shared context.
void ConnectScreensToPlay(LevelScene& s)
{
    s.scene.Instantiate(Template{"Expenditure", [&s](SceneObject& root) {
        auto* source = s.services.fx ? s.services.fx->GetComponent<Engine::AudioSource>() : nullptr;
        s.gameScreenContext.expenditure =
            root.AddComponent<Game::Coins::Expenditure>(*s.services.progress, *s.gameScreen.coinInventory, source);
    }});
    const auto& play = s.play;
    const Screens::LevelPlay levelPlay{play.levelStarter, play.inputManager, play.undoManager,
                                       play.pointers,     play.currentLevel, s.screens.menus};
    Screens::ConnectGameScreen(s.gameScreen, levelPlay, s.gameScreenContext);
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

namespace {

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

} // namespace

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

namespace {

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

} // namespace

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

} // namespace App::Level
