// The level object: every component of level play and the containers of the board below it.
#include "app/level/LevelScene.h"
#include "app/level/LevelSceneSteps.h"

#include "app/level/SolverAdvisor.h"
#include "app/screens/ScreenKit.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "framework/assets/AssetText.h"
#include "framework/assets/LocalizedTextLibrary.h"
#include "framework/ui/Menus.h"
#include "game/audio/GameFx.h"
#include "game/cameras/CameraPositioner.h"
#include "game/cameras/LevelIntroAnimation.h"
#include "game/guidance/BoardWatch.h"
#include "game/guidance/Pointers.h"
#include "game/guidance/TutorialCaption.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/InputManager.h"
#include "game/levels/InputSettings.h"
#include "game/levels/KeyboardPlay.h"
#include "game/levels/LevelMovement.h"
#include "game/levels/LevelPopulator.h"
#include "game/levels/LevelStarter.h"
#include "game/levels/MovesLeft.h"
#include "game/persistence/Progress.h"
#include "game/themes/ThemeSelector.h"
#include "game/ui/game/GameMenu.h"
#include "game/ui/hints/HintTutorial.h"
#include "game/undos/UndoManager.h"

namespace App::Level {

using Engine::SceneObject;
using Engine::Template;

namespace {

// Comes first in the template: the watch, the movement and the populator copy these container
// pointers when they are added, and would keep stale ones if the containers were made later.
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
    // The caption component sits on the same object as the label it fills, so its text is looked
    // up there. The pointers must already be set in s.play, which is why AddPointersAndWatch calls
    // this only after creating them.
    auto* caption = line.GetSceneObject().AddComponent<Game::Guidance::TutorialCaption>();
    caption->pointers = s.play.pointers;
    caption->text = line.GetSceneObject().GetComponent<Quillon::Assets::AssetText>();
    // Both phrases are looked up once here; the first is also the key the label was made with.
    caption->firstMove = Quillon::Assets::LocalizedTextLibrary::Shared().Get("tutorial_swipe");
    caption->laterMoves = Quillon::Assets::LocalizedTextLibrary::Shared().Get("tutorial_goal");
    // Starts at zero scale, so the line is not seen until something scales it up.
    line.GetSceneObject().ScaleToZero();
}

// Pointers and watch refer to each other: the pointers hold the watch, and the watch calls back
// when its verdict changes. Both objects are therefore created before the two links are made.
void AddPointersAndWatch(LevelScene& s, SceneObject& level)
{
    auto& play = s.play;
    play.pointers = level.AddComponent<Game::Guidance::Pointers>();
    play.pointers->gameMenu = s.screens.gameMenu;
    play.pointers->a = &s.assets;
    AddTutorialCaption(s);

    play.boardWatch = level.AddComponent<Game::Guidance::BoardWatch>();
    // The advisor comes from PrepareDeadEnds, which Build runs before the level object exists; the
    // watch shares it with the scene.
    play.boardWatch->advisor = s.deadEnds.advisor;
    play.boardWatch->slotsParent = s.board.slotsParent;
    play.pointers->watch = play.boardWatch;
    // A local pointer, so the callback captures the component itself and not a reference to the
    // scene.
    Game::Guidance::Pointers* pointers = play.pointers;
    play.boardWatch->onCurrentVerdictChanged = [pointers] { pointers->WatchChanged(); };
}

// Reads the camera, menus, game screen, progress and sound from the scene, so all of these must be
// built before. The distance thresholds come from the input settings that Build loaded, not from
// constants here.
void AddMovementAndInput(LevelScene& s, SceneObject& level, const Game::Levels::InputSettings& input)
{
    auto& play = s.play;
    play.levelMovement = level.AddComponent<Game::Levels::LevelMovement>();
    play.levelMovement->currentLevel = play.currentLevel;
    // Takes the camera's scene object, not the rig's: the rig holds the viewing angle, and the
    // camera is its child.
    play.levelMovement->theCamera = &s.view.camera->GetSceneObject();
    play.levelMovement->slotsParent = s.board.slotsParent;
    play.levelMovement->menus = s.screens.menus;
    play.levelMovement->progress = s.services.progress;
    play.levelMovement->fx = s.services.fx;
    // Components here receive the address of the scene's own assets, so they all see one set, and
    // the scene must outlive them.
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
    // The hint tutorial belongs to the game screen, so the screen has to be built before the level
    // object.
    play.keyboardPlay->hintTutorial = s.gameScreen.hintTutorial;
}

// Needs the input manager and the board containers, both made earlier in the template. The
// populator gets one parent for each kind of board object.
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
    // Each new grid gives the input manager a new slot selector, which it then owns. Without this,
    // pointers would still be matched against the slots of the previous grid.
    populator->onGridCreated = [inputManager](const Game::Slots::SlotGrid& grid) {
        inputManager->SetSlotSelector(std::make_unique<Game::Levels::SlotSelector>(grid));
    };
}

// The last of the larger steps, because the undo manager takes the pointers and the game screen's
// moves counter, and the starter takes the current level.
void AddUndoAndStarter(LevelScene& s, SceneObject& level)
{
    auto& play = s.play;
    play.undoManager = level.AddComponent<Game::Undos::UndoManager>();
    // The counter made with the game screen, so the undo manager works on the same one the player
    // sees.
    play.undoManager->movesLeft = s.gameScreen.movesLeft;
    play.undoManager->pointers = play.pointers;
    play.undoManager->gameMenu = s.screens.gameMenu;
    play.undoManager->fx = s.services.fx;
    play.undoManager->a = &s.assets;

    play.levelStarter = level.AddComponent<Game::Levels::LevelStarter>();
    play.levelStarter->currentLevel = play.currentLevel;
    // The positioner and the theme selector were made with the camera and the themes, well before
    // this object.
    play.levelStarter->cameraPositioner = s.view.cameraPositioner;
    play.levelStarter->themeSelector = s.view.themeSelector;
    play.levelStarter->environmentParticlesParent = s.view.environmentParticlesParent;
    play.levelStarter->menus = s.screens.menus;
    play.levelStarter->gameMenu = s.screens.gameMenu;
    play.levelStarter->progress = s.services.progress;
}

} // namespace

// The level object: every component of level play, the board containers below it.
void AddLevelObject(LevelScene& s, const Game::Levels::InputSettings& input)
{
    // The lambda may capture s and input by reference because it has run by the time Instantiate
    // returns: Build hooks the starter and the movement right afterwards.
    s.scene.Instantiate(Template{"Level", [&s, &input](SceneObject& level) {
        AddBoardContainers(s, level);
        // Created before the movement and the starter, which both copy this pointer.
        s.play.currentLevel = level.AddComponent<Game::Levels::CurrentLevel>();
        s.play.currentLevel->progress = s.services.progress;
        AddPointersAndWatch(s, level);
        AddMovementAndInput(s, level, input);
        AddPopulator(s, level);
        AddUndoAndStarter(s, level);
        s.play.introAnimation = level.AddComponent<Game::Cameras::LevelIntroAnimation>();
    }});
}

} // namespace App::Level
