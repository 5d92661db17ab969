#include "app/desktop/RunDesktop.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/ScratchDataFolder.h"
#include "engine/Background.h"
#include "engine/ConfigReader.h"
#include "app/desktop/DesktopGame.h"
#include "app/desktop/DeveloperTools.h"

#include "app/art/ArtData.h"
#include "app/art/GameArt.h"
#include "app/art/ThemeArt.h"
#include "app/audio/MusicLibrary.h"
#include "app/audio/Sounds.h"
#include "app/desktop/Profile.h"
#include "app/desktop/WindowMemory.h"
#include "app/desktop/XdgLinkOpener.h"
#include "engine/sdl/SdlClipboard.h"
#include "app/screens/loading/LoadingScreen.h"
#include "engine/ui/SceneLoader.h"
#include "framework/externals/External.h"
#include "framework/ui/ColorEnabledIndicator.h"
#include "framework/ui/Menus.h"
#include "game/guidance/Pointer.h"
#include "game/guidance/Pointers.h"
#include "game/ui/controls/ControlsMenu.h"
#include "game/ui/game/GameMenu.h"
#include "game/ui/language/LanguageMenu.h"
#include "game/ui/main/MainMenu.h"
#include "game/ui/rate/RateMenu.h"
#include "game/ui/settings/SettingsMenu.h"
#include "game/ui/welcome/WelcomeMenu.h"
#include "app/level/LevelScene.h"
#include "engine/Error.h"
#include "engine/FileSystem.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/StartupTimeline.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/sdl/DesktopApp.h"
#include "engine/sdl/FluidScoreStream.h"
#include "framework/audio/Music.h"
#include "framework/settings/AppSettings.h"
#include "game/audio/ThemeMusic.h"
#include "game/cameras/CameraPositioner.h"
#include "game/characters/CreatureSettings.h"
#include "game/cameras/LevelIntroAnimation.h"
#include "framework/ui/Menus.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/InputManager.h"
#include "game/levels/LevelMovement.h"
#include "game/levels/LevelStarter.h"
#include "game/themes/LevelSpecificBackground.h"
#include "game/themes/ThemeSelector.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <optional>
#include <vector>

namespace App {

namespace {

// The captures' fixed step: the picture depends on the number of frames and not on the speed of
// the machine.
constexpr float FRAME = 1.0f / 60.0f;

// Turns a JSON error into a `DataError` that names the file, which the parser's own message cannot
// do. Other exceptions pass through unchanged.
Engine::Json LoadConfig(const std::string& path)
{
    try {
        return Engine::Json::parse(Engine::Resources::LoadTextOrFail(path));
    } catch (const Engine::Json::exception& e) {
        throw Engine::DataError(path + ": " + e.what());
    }
}

Quillon::Data::Core::Span ReadSpan(const Engine::Json& json, const char* member, const std::string& source)
{
    const Engine::Json& span = Art::ReadObject(json, member, source);
    return {Art::ReadFloat(span, "from", source), Art::ReadFloat(span, "to", source)};
}

// Camera and intro tuning from config/presentation.json.
Engine::Json ConfigurePresentation(Level::LevelScene& world)
{
    const std::string source = "config/presentation.json";
    Engine::Json json = LoadConfig(source);
    const Engine::Json& camera = Art::ReadObject(json, "camera", source);
    world.view.camera->fieldOfView = Art::ReadFloat(camera, "fieldOfView", source);
    auto& p = *world.view.cameraPositioner;
    p.levelWidthSpan = ReadSpan(camera, "levelWidthSpan", source);
    p.cameraZSpan = ReadSpan(camera, "cameraZSpan", source);
    p.standardAspect = Art::ReadFloat(camera, "standardAspect", source);
    p.tallExtremeAspect = Art::ReadFloat(camera, "tallExtremeAspect", source);
    p.tallExtremeZMultiplier = Art::ReadFloat(camera, "tallExtremeZMultiplier", source);
    p.wideExtremeAspect = Art::ReadFloat(camera, "wideExtremeAspect", source);
    p.wideExtremeZMultiplier = Art::ReadFloat(camera, "wideExtremeZMultiplier", source);
    // Keeping the board clear of the game screen's buttons and labels.
    const Engine::Json& framing = Art::ReadObject(camera, "framing", source);
    Engine::ConfigReader f(framing, source, "camera framing");
    p.framing.creatureHeight = f.Positive("creatureHeight", 10.0f);
    p.framing.creatureReach = f.Positive("creatureReach", 3.0f);
    p.framing.reachByKind.clear();
    if (auto kinds = framing.find("reachByKind"); kinds != framing.end()) {
        if (!kinds->is_object()) throw Engine::DataError(source + ": camera framing \"reachByKind\" must be an object");
        const Engine::ConfigReader byKind(*kinds, source, "camera framing reachByKind");
        for (auto it = kinds->begin(); it != kinds->end(); ++it) {
            Game::Characters::CharacterType type;
            if (!Game::Characters::CharacterTypeForName(it.key(), type))
                throw Engine::DataError(source + ": camera framing \"reachByKind\": no creature kind \"" + it.key() + "\"");
            p.framing.reachByKind[type] = byKind.Positive(it.key(), 3.0f);
        }
    }
    p.framing.pointerHeight = f.Float("pointerHeight", 0.0f, 10.0f);
    p.framing.margin = f.Float("margin", 0.0f, 0.2f);
    p.framing.maxPullBack = f.Float("maxPullBack", 1.0f, 10.0f);
    p.framing.verticalSteps = int(f.Positive("verticalSteps", 99.0f));
    const Engine::Json& intro = Art::ReadObject(json, "intro", source);
    auto& i = *world.play.introAnimation;
    i.delayMax = Art::ReadFloat(intro, "delayMax", source);
    i.delayRandomness = ReadSpan(intro, "delayRandomness", source);
    // The intro's scale animation divides by its duration.
    i.scaleDuration = Engine::ConfigReader(intro, source, "intro").Positive("scaleDuration", 60.0f);
    if (auto curve = intro.find("scaleCurve"); curve != intro.end()) i.scaleCurve = Engine::KeyframeCurve::FromJson(*curve);
    return json;
}

} // namespace

// The runtime settings and the links, on one object that outlives scene loads; a second one (the game scene
// after the loading scene) removes itself.
void AddAppSettings(Engine::Scene& scene)
{
    // One parse of the file serves both components. The links are optional; without them
    // `External` is added but not configured.
    scene.Instantiate(Engine::Template{"AppSettings", [](Engine::SceneObject& root) {
        const Engine::Json json = LoadConfig("config/app.json");
        root.AddComponent<Quillon::Settings::AppSettings>()->Configure(json, "config/app.json");
        auto* external = root.AddComponent<Quillon::Externals::External>();
        if (auto links = json.find("links"); links != json.end()) external->Configure(*links, "config/app.json links");
    }});
}

// Goes straight to the game scene, with no loading scene and no workers: themes, sound effects and
// music are all made during this call.
std::unique_ptr<DesktopGame> BuildDesktopGame(const Options& o, Engine::InputQueue* inputQueue)
{
    auto game = std::make_unique<DesktopGame>();
    BuildGameScene(*game, o, inputQueue);
    return game;
}

void BuildGameScene(DesktopGame& built, const Options& o, Engine::InputQueue* inputQueue)
{
    DesktopGame* game = &built;
    Engine::Scene& scene = game->scene;
    AddAppSettings(scene);

    double since = Engine::StartupTimeline::Now();
    if (!game->themes.defaultTheme) game->themes = Art::ThemeLibrary::Load();
    Engine::StartupTimeline::Step("game scene: themes (tile and sky art)", since);
    Level::LevelSceneOptions options;
    options.configureAssets = [](Game::Assets::SharedAssets& assets) {
        Engine::StartupTimeline::Scope step("game scene: shared assets");
        Art::ConfigureSharedAssets(assets);
    };
    options.configureFx = [prepared = game->fx](Game::Audio::GameFx& fx) {
        Engine::StartupTimeline::Scope step("game scene: sound effects");
        if (prepared.valid())
            Audio::ApplyFx(prepared.get(), fx);
        else
            Audio::ConfigureFx(fx);
    };
    options.defaultTheme = game->themes.defaultTheme;
    options.inputQueue = inputQueue;
    since = Engine::StartupTimeline::Now();
    game->world = Level::LevelScene::Build(scene, options);
    Engine::StartupTimeline::Step("game scene: level scene and screens", since);
    Level::LevelScene& world = *game->world;
    game->themes.Configure(*world.view.themeSelector);
    const Engine::Json presentation = ConfigurePresentation(world);

    world.play.levelStarter->levelSpecificBackground =
        Art::CreateBackground(scene, *world.view.camera, game->themes.uCount, game->themes.vCount);

    since = Engine::StartupTimeline::Now();
    const Audio::MusicLibrary library = game->music.valid() ? game->music.get() : Audio::MusicLibrary::Load();
    Engine::Sdl::FluidScoreStream::SetSoundFonts(library.soundFonts);
    scene.Instantiate(Engine::Template{"Music", [&library, &world](Engine::SceneObject& root) {
        auto* source = root.AddComponent<Engine::AudioSource>();
        source->loop = true;
        source->volume = library.volume;
        source->fadeSeconds = library.crossfadeSeconds;
        // The music switch and volume: the stored preferences may keep it muted or quieter.
        root.AddComponent<Quillon::Audio::Music>();
        auto* chooser = root.AddComponent<Game::Audio::ThemeMusic>();
        chooser->source = source;
        chooser->menus = world.screens.menus;
        chooser->currentLevel = world.play.currentLevel;
        chooser->themeSelector = world.view.themeSelector;
        chooser->menuScreens = {world.screens.welcomeMenu, world.screens.mainMenu};
        chooser->neutralScreens = {world.screens.settingsMenu, world.screens.languageMenu, world.screens.controlsMenu,
                                   world.results.rate};
        chooser->menuPiece = library.menu;
        chooser->themePieces = library.byTheme;
    }});
    Engine::StartupTimeline::Step("game scene: music taken", since);
    auto* music = scene.FindComponent<Quillon::Audio::Music>();
    world.screens.settingsMenu->music = music;
    world.screens.musicIndicator->enableable = music;

    game->developerTools = &Desktop::AddDeveloperTools(world, o.developer);

    if (!o.level.empty()) {
        const auto id = ParseLevelName(o.level);
        if (!id) throw Engine::DataError("--level " + o.level + ": expected P-L, as in 1-3");
        world.play.currentLevel->ChangeTo(Quillon::Levels::Core::LevelId(id->first, id->second));
    }
}

void StartPreparation(DesktopGame& game)
{
    if (game.music.valid() || game.world) return;
    game.music = Engine::RunInBackground([] {
                     Engine::StartupTimeline::Scope step("music pieces read (worker)");
                     return Audio::MusicLibrary::Load();
                 }).share();
    game.fx = Engine::RunInBackground([] {
                  Engine::StartupTimeline::Scope step("sound effects (worker)");
                  return Audio::PrepareFx();
              }).share();
}

void PrepareDrawing(DesktopGame& game, Engine::Sdl::Renderer& renderer)
{
    if (game.world) return;
    if (!game.themes.defaultTheme) {
        Engine::StartupTimeline::Scope step("themes (tile and sky art)");
        game.themes = Art::ThemeLibrary::Load();
    }
    for (const Engine::Material& state : Art::LevelDrawingStates(game.themes)) renderer.Prepare(state);
    // Painting the sky takes a few milliseconds that the game scene's first frame would otherwise spend. A
    // returning player's own level may have another theme: its sky is painted when it first shows, as before.
    Quillon::Levels::Core::LevelId opening(1, 1);
    if (const auto named = ParseLevelName(game.openingLevel)) opening = {named->first, named->second};
    Game::Themes::ThemeSelector selector;
    game.themes.Configure(selector);
    const auto& material = selector.SelectTheme(opening).backgroundMaterial;
    std::shared_ptr<Engine::Texture> sky = material ? material->texture : nullptr;
    if (sky && !game.sky.valid())
        game.sky = Engine::RunInBackground([sky] {
                       Engine::StartupTimeline::Scope step("sky art (worker)");
                       sky->EnsurePainted();
                   }).share();
}

bool PlayBusy(const DesktopGame& game)
{
    const Level::LevelScene* w = game.world.get();
    if (!w) return false;
    return (w->play.levelMovement && w->play.levelMovement->CurrentMove()) ||
           (w->screens.menus && w->screens.menus->IsTransitioning()) ||
           (w->play.inputManager && w->play.inputManager->GetState() == Game::Levels::InputManager::State::SWIPING);
}

// The tutorial's or a hint's hand, tapping on the game screen.
bool GuidanceShowing(const DesktopGame& game)
{
    const Level::LevelScene* w = game.world.get();
    if (!w || !w->play.pointers || !w->screens.menus || !w->screens.gameMenu) return false;
    const Game::Guidance::Pointer* pointer = w->play.pointers->CurrentPointer();
    return pointer && pointer->GetState() == Game::Guidance::Pointer::State::ANIMATING
        && pointer->GetSceneObject().ActiveInHierarchy()
        && w->screens.menus->CurrentMenu() == static_cast<const Quillon::UI::Core::Menu*>(w->screens.gameMenu);
}

// A poll that never blocks, so the loading scene keeps animating. Ready also covers a worker that
// threw; for music and effects the exception comes out when the builder calls `get`.
bool PreparationDone(const DesktopGame& game)
{
    auto done = [](const auto& future) {
        // Work that was never started counts as done. The validity test must come first, since
        // waiting on an invalid future is undefined.
        return !future.valid() || future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    return done(game.music) && done(game.fx) && done(game.sky);
}

// The registered builder keeps a plain pointer to `game`, which must therefore stay alive and in
// place until the scene has been swapped.
void BuildStartUpScene(DesktopGame& game, const Options& o, Engine::InputQueue* inputQueue)
{
    // The loading scene draws at once; the game scene replaces it when its short delay has passed. The options
    // are copied: the builder runs later, from the main loop.
    DesktopGame* g = &game;
    // Kept for `PrepareDrawing`, which receives no options and needs the level to pick the sky to
    // paint.
    game.openingLevel = o.level;
    Engine::SceneLoader::Register(GAME_SCENE, [g, o, inputQueue](Engine::Scene&) { BuildGameScene(*g, o, inputQueue); });
    AddAppSettings(game.scene);
    Screens::BuildLoadingScene(game.scene, GAME_SCENE);
}

int ConfiguredMultisamples()
{
    return int(Art::ReadFloat(
        Art::ReadObject(LoadConfig("config/presentation.json"), "window", "config/presentation.json"), "multisamples",
        "config/presentation.json window"));
}

int RunDesktop(const Options& o) { return RunDesktop(o, {}); }

int RunDesktop(const Options& o, const std::vector<ScriptedSwipe>& swipes)
{
#ifdef __GLIBC__
    // Large blocks (a theme's sky, a level's meshes) come from and go back to the system whole. The allocator
    // would otherwise raise that threshold after the first such block is freed and keep the rest in its heap,
    // where every theme visited leaves its share behind. The heap's free top is kept up to a few megabytes:
    // giving back every last block made each frame at rest shrink and grow the heap again.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 8 * 1024 * 1024);
#endif
    const bool capture = !o.screenshot.empty();
    const bool profile = o.profile;
    Engine::Sdl::DesktopOptions desktop;
    if (profile) {
        desktop.window.width = 1280;
        desktop.window.height = 720;
    }
    if (o.width > 0 && o.height > 0) {
        desktop.window.width = o.width;
        desktop.window.height = o.height;
    }
    // Captures and measurements run unattended (often on a virtual display) and as fast as they can.
    desktop.window.allowOffscreen = capture || profile;
    desktop.window.vsync = !(capture || profile);
    // The profile starts as a player's game does, audio device included.
    desktop.audio = !capture;
    // Multisampling costs a software renderer (a machine without a GPU) more than the frame has to spare.
    desktop.window.multisamples = ConfiguredMultisamples();

    // Interactive play opens the window where the player left it, and remembers it when it closes.
    const bool remembersWindow = !(capture || profile);
    if (remembersWindow) Desktop::WindowMemory::Restore(desktop.window, o, Engine::Preferences::Shared());

    std::optional<ScratchDataFolder> scratch;
    // Captures and measurements keep their progress in a scratch folder unless given one; play keeps the player's.
    if (!UseScratchUnlessGiven(!o.dataDir.empty() || !(capture || profile), scratch)) return 1;
    Engine::Sdl::DesktopApp app;
    std::string error;
    if (!app.Open(desktop, &error)) {
        std::fprintf(stderr, "meadowstep: cannot open the game window: %s\n", error.c_str());
        // A player's start, perhaps from a menu with no terminal in sight: said on screen as well. Captures and
        // measurements run unattended and say it on standard error only.
        if (remembersWindow) Engine::Sdl::DesktopApp::ShowError("Meadowstep", "Meadowstep cannot start: " + error);
        return 1;
    }
    Desktop::XdgLinkOpener links;
    Engine::Services::LinkOpener::Install(&links);
    struct Uninstall {
        ~Uninstall() { Engine::Services::LinkOpener::Install(nullptr); }
    } uninstall;
    Desktop::ReturnFromLinksOnFocus(app);
    Engine::Sdl::ScopedSdlClipboard clipboard;
    Engine::Services::ScreenCapture::Install(&app);
    struct UninstallCapture {
        ~UninstallCapture() { Engine::Services::ScreenCapture::Install(nullptr); }
    } uninstallCapture;
    std::unique_ptr<DesktopGame> game = std::make_unique<DesktopGame>();
    app.busy = [g = game.get()] { return PlayBusy(*g); };
    app.watched = [g = game.get()] { return GuidanceShowing(*g); };
    BuildStartUpScene(*game, o);
    Engine::StartupTimeline::Mark("loading scene built");
    Engine::Scene& scene = game->scene;

    if (capture) {
        const int frames = std::max(1, o.frames);
        for (int i = 0; i < frames; ++i) {
            app.PollEvents();
            for (const ScriptedSwipe& swipe : swipes) {
                if (swipe.frame != i || !game->world) continue;
                auto& queue = Engine::InputQueue::Main();
                const glm::vec3 from(float(swipe.x), 0.0f, float(swipe.z));
                const glm::vec3 to = from + glm::vec3(float(swipe.dx), 0.0f, float(swipe.dz)) * 0.8f;
                queue.PointerDown(game->world->WorldToScreen(from));
                // No direction: the finger stays down on the cell (the selection shows).
                if (swipe.dx == 0 && swipe.dz == 0) continue;
                queue.PointerMove(game->world->WorldToScreen(to));
                queue.PointerUp(game->world->WorldToScreen(to));
            }
            scene.Update(FRAME);
            // Every frame is drawn and presented, as in play; the last one is kept.
            app.Render(scene);
            if (i + 1 == frames && !app.Screenshot(o.screenshot, &error)) {
                std::fprintf(stderr, "meadowstep: cannot write %s: %s\n", o.screenshot.c_str(), error.c_str());
                return 1;
            }
            app.Present();
            Engine::SceneLoader::ApplyPending(scene);
        }
        return 0;
    }

    if (profile) return RunProfile(app, *game, o);

    for (bool first = true; app.RunFrame(scene, app.NextDeltaTime()); first = false) {
        // The first picture is up: what the game scene needs is made while the loading scene shows.
        if (first) {
            StartPreparation(*game);
            PrepareDrawing(*game, app.GetRenderer());
        }
        // The loading scene stays (its creature keeps growing) until the workers and the renderer are done.
        if (PreparationDone(*game) && !app.GetRenderer().Preparing()) Engine::SceneLoader::ApplyPending(scene);
    }
    if (remembersWindow) Desktop::WindowMemory::Remember(app.GetWindow(), Engine::Preferences::Shared());
    return 0;
}

} // namespace App
