#include "app/web/RunWeb.h"

#ifdef __EMSCRIPTEN__
#include "app/audio/Sounds.h"
#include "app/desktop/DesktopGame.h"
#include "app/desktop/RunDesktop.h"
#include "app/desktop/XdgLinkOpener.h"
#include "app/level/LevelScene.h"
#include "app/script/ScriptSession.h"
#include "engine/FileSystem.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/sdl/DesktopApp.h"
#include "engine/sdl/WebLinkOpener.h"
#include "engine/sdl/WebPage.h"
#include "engine/ui/SceneLoader.h"


#include <cstdio>
#include <future>
#include <memory>
#include <string>

namespace App {

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Everything the page keeps alive between animation frames. Made once and never freed: the page's life is the
// game's.
// Without threads the sounds and the sky are made on the page's own thread: one piece per animation frame
// while the loading scene shows, so that no frame waits for all of them.
struct Preparation {
    std::promise<Audio::PreparedFx> fxDone;
    std::promise<Audio::MusicLibrary> musicDone;
    Audio::PreparedFx fx;
    int step = 0;

    void Begin(DesktopGame& game)
    {
        game.fx = fxDone.get_future().share();
        game.music = musicDone.get_future().share();
    }
    // False once everything is made.
    bool Step(DesktopGame& game, Engine::Sdl::Renderer& renderer)
    {
        const std::size_t count = Audio::FxCount();
        const int at = step++;
        if (std::size_t(at) < count) {
            fx.push_back(Audio::PrepareFx(std::size_t(at)));
            if (fx.size() == count) fxDone.set_value(std::move(fx));
            return true;
        }
        if (std::size_t(at) == count) {
            musicDone.set_value(Audio::MusicLibrary::Load());
            return true;
        }
        if (std::size_t(at) == count + 1) PrepareDrawing(game, renderer);
        return false;
    }
};

struct WebGame {
    Engine::Sdl::DesktopApp app;
    std::unique_ptr<Engine::Sdl::WebLinkOpener> links;
    std::unique_ptr<DesktopGame> game;
    std::unique_ptr<Script::ScriptSession> session;
    Preparation preparation;
    bool preparing = false;
    long frames = 0;
    bool welcomed = false;
};

WebGame* web = nullptr;

void Frame()
{
    WebGame& w = *web;
    Engine::Scene& scene = w.game->scene;
    w.app.RunFrame(scene, w.app.NextDeltaTime());
    if (++w.frames == 1) {
        Engine::Sdl::TellPage("meadowFirstFrame");
        // The first picture is up: what the game scene needs is made while the loading scene shows.
        w.preparation.Begin(*w.game);
        w.preparing = true;
    } else if (w.preparing) {
        w.preparing = w.preparation.Step(*w.game, w.app.GetRenderer());
    }
    if (!w.game->world && !w.preparing && PreparationDone(*w.game) && !w.app.GetRenderer().Preparing())
        Engine::SceneLoader::ApplyPending(scene);
    if (w.game->world && !w.welcomed) {
        w.welcomed = true;
        Engine::Sdl::TellPage("meadowGameReady");
    }
}

} // namespace

int RunWeb(const Options& o)
{
    web = new WebGame;
    Engine::Sdl::DesktopOptions desktop;
    // The page's style sizes the canvas; the window follows it.
    desktop.window.resizable = true;
    desktop.window.vsync = true;
    desktop.window.multisamples = ConfiguredMultisamples();
    desktop.audio = true;
    std::string error;
    if (!web->app.Open(desktop, &error)) {
        std::fprintf(stderr, "meadowstep: cannot draw in this browser: %s\n", error.c_str());
        Engine::Sdl::TellPageFailed(error);
        return 1;
    }
    web->links = std::make_unique<Engine::Sdl::WebLinkOpener>(Engine::Resources::Root().string());
    Engine::Services::LinkOpener::Install(web->links.get());
    Desktop::ReturnFromLinksOnFocus(web->app);
    web->game = std::make_unique<DesktopGame>();
    BuildStartUpScene(*web->game, o);
    // Never returns: the stack is left as it is and the browser calls Frame once per animation frame.
    Engine::Sdl::RunPageLoop(Frame);
    return 0;
}

} // namespace App

// Called from the page; the link line (web/Web.cmake) exports them by name.
extern "C" {

// One --script command; the JSON line it answers (null for a comment). The game must be past its loading
// frames.
__attribute__((used)) const char* meadow_command(const char* line)
{
    static std::string answer;
    using App::web;
    if (!web || !web->game || !web->game->world) {
        answer = R"({"ok":false,"error":"the game is still loading"})";
        return answer.c_str();
    }
    if (!web->session) {
        App::Script::FrameDriver driver;
        driver.frame = [] {
            web->app.PollEvents();
            web->game->scene.Update(App::FRAME);
            web->app.Render(web->game->scene);
            web->app.Present();
        };
        web->session = std::make_unique<App::Script::ScriptSession>(*web->game, Engine::InputQueue::Main(),
                                                                    std::move(driver));
    }
    try {
        const Engine::Json result = web->session->Execute(line ? line : "");
        answer = result.is_null() ? "null" : result.dump();
    } catch (const std::exception& e) {
        answer = Engine::Json({{"ok", false}, {"error", std::string("the game failed: ") + e.what()}}).dump();
    }
    return answer.c_str();
}

// Where the board cell (x, z) is on the canvas, in the canvas's own pixels from its top left: [x, y].
__attribute__((used)) const char* meadow_cell(int x, int z)
{
    static std::string answer;
    using App::web;
    if (!web || !web->game || !web->game->world) return "null";
    const glm::vec2 at = web->game->world->WorldToScreen(glm::vec3(float(x), 0.0f, float(z)));
    answer = Engine::Json::array({at.x, at.y}).dump();
    return answer.c_str();
}

// Whether the page's latest copy of the data folder into IndexedDB failed: the save notice shows while it does.
__attribute__((used)) void meadow_store_failed(int failing) { Engine::FileSystem::SetStoreFailing(failing != 0); }

// A face the page fetched on first need is in place.
__attribute__((used)) void meadow_fonts_arrived() { Engine::Sdl::DesktopApp::FontsArrived(); }

} // extern "C"

#else

namespace App {
int RunWeb(const Options&) { return 1; }
} // namespace App

#endif
