#pragma once
#include "app/Options.h"
#include "app/art/ThemeArt.h"
#include "app/audio/MusicLibrary.h"
#include "app/audio/Sounds.h"
#include "app/level/LevelScene.h"
#include "engine/Scene.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"

#include <future>
#include <memory>
#include <string>

namespace Engine::Sdl {
class Renderer;
}

namespace App::Desktop {
class DeveloperTools;
}

namespace App {

// The desktop game's scene: the level scene with the game's art, sounds, themes, background, music, runtime
// settings; on the level given with --level, else the one in progress.
struct DesktopGame {
    Engine::Scene scene;
    std::unique_ptr<Level::LevelScene> world;
    Art::ThemeLibrary themes;
    // The music's pieces, read on a worker while the loading scene shows (the game scene takes them when built).
    std::shared_future<Audio::MusicLibrary> music;
    // The sound effects, made on a worker likewise.
    std::shared_future<Audio::PreparedFx> fx;
    // The sky of the level the game opens on, painted on a worker likewise: the level named on the command
    // line, else the first level's (where a new player starts).
    std::string openingLevel;
    std::shared_future<void> sky;
    // F12's screenshot and, with --developer, the designer's keys.
    Desktop::DeveloperTools* developerTools = nullptr;
};

// Input comes from the given queue, or the main one (where the window's events go) when null.
std::unique_ptr<DesktopGame> BuildDesktopGame(const Options& options, Engine::InputQueue* inputQueue = nullptr);
// The name under which the game scene is registered with the scene loader.
inline constexpr const char* GAME_SCENE = "Game";
// Fills the game's empty scene with the loading scene and registers the game scene, which the main loop's
// SceneLoader::ApplyPending builds in its place once the loading scene asks for it.
void BuildStartUpScene(DesktopGame& game, const Options& options, Engine::InputQueue* inputQueue = nullptr);
// Starts making the game scene's music and sound effects on workers (call once the first frame is up); without
// it the game scene makes them itself.
void StartPreparation(DesktopGame& game);
// True once the workers StartPreparation began have finished (or none were started). The main loop builds the
// game scene only then: building it earlier would wait for them inside one frame, a visible stall.
bool PreparationDone(const DesktopGame& game);
// Loads the themes now (the game scene takes them when built) and has the renderer prepare the game scene's
// drawing states, a few frames' work, while the loading scene shows. Call once the first frame is up.
void PrepareDrawing(DesktopGame& game, Engine::Sdl::Renderer& renderer);
// Builds the game scene into the game's scene (empty, or holding only what outlives a scene load).
void BuildGameScene(DesktopGame& game, const Options& options, Engine::InputQueue* inputQueue = nullptr);

} // namespace App
