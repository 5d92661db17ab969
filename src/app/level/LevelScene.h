#pragma once
#include "app/screens/game/GameScreen.h"
#include "app/screens/results/ResultScreens.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "game/assets/SharedAssets.h"
#include "game/assets/Theme.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

namespace Engine {
class Camera;
}
namespace Engine::UI {
class EventSystem;
}
namespace Quillon::UI::Core {
class KeyboardShortcuts;
class Menus;
}
namespace Game::Audio {
class GameFx;
}
namespace Engine::Services {
class RewardedVideo;
}
namespace Game::Cameras {
class CameraPositioner;
class LevelIntroAnimation;
}
namespace Game::Guidance {
class BoardWatch;
class Pointers;
}
namespace Game::Levels {
class CurrentLevel;
class InputManager;
class KeyboardPlay;
class InputPlane;
class LevelMovement;
class LevelPopulator;
class LevelStarter;
}
namespace Game::Persistence {
class Progress;
}
namespace Game::Themes {
class ThemeSelector;
}
namespace Game::UI::Game {
class GameMenu;
}
namespace Game::Undos {
class UndoManager;
}
namespace Game::Tracking {
class PlayLog;
}
namespace Game::UI::Welcome {
class WelcomeMenu;
}
namespace Game::UI::Main {
class MainMenu;
}
namespace Game::UI::Settings {
class DeadEndWarningSwitch;
class SettingsMenu;
}
namespace Game::UI::Controls {
class ControlsMenu;
}
namespace Game::UI::Help {
class HelpMenu;
}
namespace Game::UI::Language {
class LanguageMenu;
}
namespace Quillon::UI::Core {
class ColorEnabledIndicator;
}
namespace Game::Editor {
class OwnLevels;
}
namespace Game::UI::Editor {
class EditorMenu;
class MyLevelsMenu;
}

namespace App::Level {

class DailyPuzzle;
class SolverAdvisor;

// The layout tuning of the level scene (data/config/levelscene.json).
struct LevelSceneSettings {
    static constexpr const char* RESOURCE = "config/levelscene.json";

    float menuTransitionDuration = 0.3f;
    glm::vec3 cameraRigEuler{50.0f, 45.0f, 0.0f};
    glm::vec2 inputPlaneSize{200.0f, 200.0f};

    static LevelSceneSettings Load();
};

struct LevelSceneOptions {
    // Where the event system reads its input; the main queue when empty.
    Engine::InputQueue* inputQueue = nullptr;
    // Fills in the game's sound clips (none when empty: every effect is silent).
    std::function<void(Game::Audio::GameFx&)> configureFx;
    // The shared templates with their character templates; the placeholder look with the game's creature
    // settings when empty. The result is kept by the scene, which must outlive nothing built from it.
    std::function<void(Game::Assets::SharedAssets&)> configureAssets;
    // The theme used for every level until the theme table is configured; the placeholder theme when empty.
    std::shared_ptr<const Game::Assets::Theme> defaultTheme;
    // Asked whether the free (video) hint may be offered; the desktop's answer (always) when empty.
    const Engine::Services::RewardedVideo* rewardedVideo = nullptr;
    // Receives the level flow's analytics events.
    std::function<void(const std::string&)> analytics;
};

// The level scene: the level object with every component of level play and their references, the board
// containers, the input plane, the camera rig, the game's sound effects, saved progress and the screens.
// Everything it builds belongs to the Engine::Scene; this object only keeps the handles and the shared assets.
class LevelScene {
public:
    static std::unique_ptr<LevelScene> Build(Engine::Scene& scene, const LevelSceneOptions& options = {});

    LevelScene(const LevelScene&) = delete;
    LevelScene& operator=(const LevelScene&) = delete;

    Engine::Scene& scene;
    LevelSceneSettings settings;
    Game::Assets::SharedAssets assets;
    std::shared_ptr<const Game::Assets::Theme> defaultTheme;

    // Input, saved progress, sound and the outside services that every part of the scene reads.
    struct Services {
        Engine::UI::EventSystem* eventSystem = nullptr;
        Game::Persistence::Progress* progress = nullptr;
        Game::Audio::GameFx* fx = nullptr;
        const Engine::Services::RewardedVideo* rewardedVideo = nullptr;
        Game::Tracking::PlayLog* playLog = nullptr;
    } services;

    // The camera and what stands around the board: its theme, its particles and the plane that takes its pointers.
    struct View {
        Engine::Camera* camera = nullptr;
        Game::Cameras::CameraPositioner* cameraPositioner = nullptr;
        Game::Themes::ThemeSelector* themeSelector = nullptr;
        Game::Levels::InputPlane* inputPlane = nullptr;
        Engine::SceneObject* environmentParticlesParent = nullptr;
    } view;

    // The screens' menus and the keys that press their buttons; the game opens on the welcome screen.
    struct ScreenSet {
        Quillon::UI::Core::Menus* menus = nullptr;
        Quillon::UI::Core::KeyboardShortcuts* shortcuts = nullptr;
        Game::UI::Game::GameMenu* gameMenu = nullptr;
        Game::UI::Welcome::WelcomeMenu* welcomeMenu = nullptr;
        Game::UI::Main::MainMenu* mainMenu = nullptr;
        Game::UI::Settings::SettingsMenu* settingsMenu = nullptr;
        Game::UI::Language::LanguageMenu* languageMenu = nullptr;
        Game::UI::Controls::ControlsMenu* controlsMenu = nullptr;
        Game::UI::Help::HelpMenu* helpMenu = nullptr;
        // The level editor and the player's own levels.
        Game::UI::Editor::EditorMenu* editorMenu = nullptr;
        Game::UI::Editor::MyLevelsMenu* myLevelsMenu = nullptr;
        // The music switch's mark: its switch is the scene's music, which the desktop game adds.
        Quillon::UI::Core::ColorEnabledIndicator* musicIndicator = nullptr;
    } screens;
    // The in-level screen's parts, and what its builder and coin actions share.
    Screens::GameScreen gameScreen;
    Screens::GameScreenContext gameScreenContext;
    // The screens between levels and the rating prompt.
    Screens::ResultScreens results;

    // The level object and the containers of the board below it.
    struct Board {
        Engine::SceneObject* levelObject = nullptr;
        Engine::SceneObject* slotsParent = nullptr;
        Engine::SceneObject* wallsParent = nullptr;
        Engine::SceneObject* charactersParent = nullptr;
        Engine::SceneObject* eggsParent = nullptr;
    } board;

    // The components of level play, all on the level object.
    struct Play {
        Game::Levels::CurrentLevel* currentLevel = nullptr;
        Game::Guidance::Pointers* pointers = nullptr;
        Game::Guidance::BoardWatch* boardWatch = nullptr;
        Game::Levels::LevelMovement* levelMovement = nullptr;
        Game::Levels::InputManager* inputManager = nullptr;
        Game::Levels::KeyboardPlay* keyboardPlay = nullptr;
        Game::Levels::LevelPopulator* populator = nullptr;
        Game::Undos::UndoManager* undoManager = nullptr;
        Game::Levels::LevelStarter* levelStarter = nullptr;
        Game::Cameras::LevelIntroAnimation* introAnimation = nullptr;
    } play;

    // The dead-end warning: who answers the board watch's questions (its budget may be changed between
    // questions), the packs where it is on until the player chooses, and the settings switch.
    struct DeadEnds {
        std::shared_ptr<SolverAdvisor> advisor;
        int warningPacks = 3;
        Game::UI::Settings::DeadEndWarningSwitch* warningSwitch = nullptr;
    } deadEnds;

    // The levels beyond the packs: the player's own (in levels/ of the data folder) and the day's puzzle with
    // its streak (daily.json in the data folder).
    struct ExtraLevels {
        std::shared_ptr<Game::Editor::OwnLevels> ownLevels;
        DailyPuzzle* dailyPuzzle = nullptr;
    } extraLevels;

    // Opens the editor on an empty board, from the main menu.
    void OpenEditor();
    void OpenMyLevels();

    // The screen point (pixels, top-left origin) where a world point of the board appears.
    glm::vec2 WorldToScreen(const glm::vec3& world) const;

private:
    explicit LevelScene(Engine::Scene& s) : scene(s) {}
};

} // namespace App::Level
