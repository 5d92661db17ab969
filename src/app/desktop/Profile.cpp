#include "app/desktop/Profile.h"

#include "app/desktop/DesktopGame.h"
#include "app/screens/welcome/WelcomeScreen.h"
#include "engine/Resources.h"
#include "engine/StartupTimeline.h"
#include "engine/ui/SceneLoader.h"
#include "engine/sdl/DesktopApp.h"
#include "framework/ui/Menus.h"
#include "framework/ui/NamedButtons.h"
#include "game/assets/Theme.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/LevelStarter.h"
#include "game/themes/ThemeSelector.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace App {

namespace {

using Timeline = Engine::StartupTimeline;
// Game time given to each measured frame, whatever the frame really took, so a slow machine plays
// through the same stretch of a level as a fast one.
constexpr float FRAME = 1.0f / 60.0f;
// Start-up gives up after this long without the game screen (a broken build, not a slow one).
constexpr double START_UP_LIMIT_MS = 20000.0;
// Frames left to a level's intro before its frames count.
constexpr int SETTLE_FRAMES = 60;
constexpr int SINGLE_LEVEL_FRAMES = 600;
// Two seconds of game time at the fixed step, kept short because the table repeats it for every
// level.
constexpr int FRAMES_PER_LEVEL = 120;

// Milliseconds since the epoch, as `date +%s%N` gives them to a caller before exec: the time from exec is the
// caller's to take.
double EpochMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}
double firstPresentedEpochMs = 0.0;

// The kernel's high-water mark for resident memory, so it covers the whole life of the process and
// not just this moment. Gives 0 where /proc has no such entry.
double PeakResidentMb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    // The value is in kB after a six-character label; `stod` skips the blanks before the number
    // and stops at the unit, so 204800 kB becomes 200.0.
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

struct Percentiles {
    double median = 0.0, p95 = 0.0, worst = 0.0;
    std::size_t count = 0;
};

// Takes the times by value because it sorts them; the caller's list keeps its frame order. An
// empty list gives all zeros.
Percentiles Summarise(std::vector<double> times)
{
    Percentiles p;
    if (times.empty()) return p;
    std::sort(times.begin(), times.end());
    p.count = times.size();
    p.median = times[times.size() / 2];
    // Both picks are real samples, with no interpolation. Of 120 times the median is index 60 and
    // the 95th percentile is index 114, which leaves five samples above it.
    p.p95 = times[std::min(times.size() - 1, times.size() * 95 / 100)];
    p.worst = times.back();
    return p;
}

// One frame as the game runs it, timed from its start to the end of its present.
double TimedFrame(Engine::Sdl::DesktopApp& app, Engine::Scene& scene, float deltaTime)
{
    const double start = Timeline::Now();
    app.RunFrame(scene, deltaTime);
    Engine::SceneLoader::ApplyPending(scene);
    return Timeline::Now() - start;
}

// The real start-up: frames paced as in play until the game scene has drawn its first frame, and a second beyond.
// Returns false when the game screen never came.
bool StartUp(Engine::Sdl::DesktopApp& app, DesktopGame& game, double& slowestAfterFirst, int& slowestFrame)
{
    Engine::Scene& scene = game.scene;
    double lastPresent = -1.0;
    int readyFrame = -1;
    slowestAfterFirst = 0.0;
    slowestFrame = 0;
    for (int frame = 0;; ++frame) {
        const bool gameScene = game.world != nullptr;
        const float delta = app.NextDeltaTime();
        const double start = Timeline::Now();
        if (frame == 0 || (gameScene && readyFrame < 0)) {
            // The first frame of each scene in its steps.
            const std::string name = frame == 0 ? "first frame" : "game scene's first frame";
            app.PollEvents();
            scene.Update(delta);
            const double updated = Timeline::Now();
            Timeline::Step(name + ": update", start);
            app.Render(scene);
            Timeline::Step(name + ": draw", updated);
            const double drawn = Timeline::Now();
            app.Present();
            Timeline::Step(name + ": present", drawn);
            if (frame == 0) {
                Timeline::Mark("first frame presented");
                firstPresentedEpochMs = EpochMs();
                StartPreparation(game);
                PrepareDrawing(game, app.GetRenderer());
            }
        } else {
            app.RunFrame(scene, delta);
        }
        const double presented = Timeline::Now();
        // What a player sees: the time from one picture to the next.
        if (lastPresent >= 0.0 && presented - lastPresent > slowestAfterFirst) {
            slowestAfterFirst = presented - lastPresent;
            slowestFrame = frame;
        }
        lastPresent = presented;
        if (gameScene && readyFrame < 0) {
            Timeline::Mark("game screen ready");
            readyFrame = frame;
        }
        // A second of play after that, where work left for later frames shows up.
        if (readyFrame >= 0 && frame - readyFrame >= 60) return true;
        if (Engine::SceneLoader::HasPending(scene)) Timeline::Mark("loading scene's wait over");
        // As the game's loop does: the game scene is built once the workers are done.
        if (PreparationDone(game) && !app.GetRenderer().Preparing() && Engine::SceneLoader::ApplyPending(scene)) Timeline::Step("game scene built", presented);
        if (presented > START_UP_LIMIT_MS) return false;
    }
}

void PrintTimeline()
{
    std::printf("start-up timeline (ms since the process began; the step's own time in brackets):\n");
    for (const auto& e : Timeline::Entries()) {
        // Steps carry a duration and plain marks do not, so marks print without brackets.
        if (e.duration > 0.0)
            std::printf("  %8.1f  %-44s [%.1f]\n", e.at, e.step.c_str(), e.duration);
        else
            std::printf("  %8.1f  %s\n", e.at, e.step.c_str());
    }
}

std::string ThemeOf(DesktopGame& game, const Quillon::Levels::Core::LevelId& id)
{
    return game.world->view.themeSelector ? game.world->view.themeSelector->SelectTheme(id).name : std::string("?");
}

void OpenLevel(DesktopGame& game, const Quillon::Levels::Core::LevelId& id)
{
    auto& world = *game.world;
    if (world.play.currentLevel->id == id) return;
    world.play.currentLevel->ChangeTo(id);
    world.play.levelStarter->SetBackgroundForCurrentLevel();
    world.play.levelStarter->StartCurrentLevel(true, false);
}

// Processor time of the whole process (every rendering thread included), in ms.
double ProcessorMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Seconds and microseconds to ms: 1 s and 500000 us give 1500. User and system time are added
    // by the caller.
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

struct LevelTimes {
    Percentiles wall;
    // Processor time per frame over all threads: the work itself, which a busy machine disturbs less than the
    // wall-clock time.
    double processorMedian = 0.0;
};

// The level's frames on the game screen, after its intro has settled; unpaced.
LevelTimes LevelFrames(Engine::Sdl::DesktopApp& app, DesktopGame& game, int frames, double* slowestSettle = nullptr)
{
    // The settling frames stay out of the percentiles; only their slowest is kept, for callers
    // that ask what starting the level cost.
    double settle = 0.0;
    for (int i = 0; i < SETTLE_FRAMES; ++i) settle = std::max(settle, TimedFrame(app, game.scene, FRAME));
    if (slowestSettle) *slowestSettle = settle;
    std::vector<double> times, processor;
    // `frames` must not be negative, since the cast would turn it into an enormous size. Both
    // callers pass more than 60.
    times.reserve(std::size_t(frames));
    for (int i = 0; i < frames; ++i) {
        // Read outside the timed frame, so the cost of asking for processor time is not part of
        // the wall-clock figure.
        const double before = ProcessorMs();
        times.push_back(TimedFrame(app, game.scene, FRAME));
        processor.push_back(ProcessorMs() - before);
    }
    return {Summarise(times), Summarise(processor).median};
}

// Every shipped level, pack by pack: Levels/<pack>/<level>.json among the resources.
std::vector<Quillon::Levels::Core::LevelId> ShippedLevels()
{
    std::vector<Quillon::Levels::Core::LevelId> levels;
    const std::filesystem::path root = Engine::Resources::Root() / "Levels";
    // Counts up from 1 and stops at the first gap, for packs and for levels alike: with packs 1, 2
    // and 4 present, pack 4 is not listed.
    for (int pack = 1; std::filesystem::is_directory(root / std::to_string(pack)); ++pack)
        for (int level = 1; std::filesystem::exists(root / std::to_string(pack) / (std::to_string(level) + ".json"));
             ++level)
            levels.emplace_back(pack, level);
    return levels;
}

// The frame loop as in play, nothing touched, for the given time: processor time as a share of one core and
// frames presented a second, over the whole stretch and over its second half (when rest has set in), and how
// much of the window a presented frame sent to the screen.
void Rest(Engine::Sdl::DesktopApp& app, DesktopGame& game, const char* what, int seconds)
{
    app.SetDrawEveryFrame(false);
    struct Mark {
        double at, processor;
        long presented;
    };
    auto mark = [&] { return Mark{Timeline::Now(), ProcessorMs(), app.PresentedFrames()}; };
    const Mark start = mark();
    double sent = 0.0; // pixels sent to the screen
    Mark half{};
    bool halfway = false;
    while (!app.QuitRequested()) {
        const double elapsed = Timeline::Now() - start.at;
        if (!halfway && elapsed >= seconds * 500.0) {
            half = mark();
            halfway = true;
        }
        if (elapsed >= seconds * 1000.0) break;
        const long before = app.PresentedFrames();
        app.RunFrame(game.scene, app.NextDeltaTime());
        if (app.PresentedFrames() > before) sent += double(app.LastPresentedPixels());
        Engine::SceneLoader::ApplyPending(game.scene);
    }
    const Mark end = mark();
    auto share = [](const Mark& a, const Mark& b) { return (b.processor - a.processor) / (b.at - a.at) * 100.0; };
    auto rate = [](const Mark& a, const Mark& b) { return double(b.presented - a.presented) / (b.at - a.at) * 1000.0; };
    const long frames = end.presented - start.presented;
    const double window = double(app.GetWindow().DrawableWidth()) * double(app.GetWindow().DrawableHeight());
    std::printf("at rest on %s for %d s: %.1f%% of one core, %.1f frames presented a second (second half: %.1f%%, "
                "%.1f frames a second); a presented frame sent %.1f%% of the window on average\n",
        what, seconds, share(start, end), rate(start, end), share(half, end), rate(half, end),
        frames > 0 && window > 0.0 ? sent / double(frames) / window * 100.0 : 0.0);
    std::fflush(stdout);
    app.SetDrawEveryFrame(true);
}

} // namespace

int RunProfile(Engine::Sdl::DesktopApp& app, DesktopGame& game, const Options& o)
{
    // Frame times are those of frames drawn: every frame is drawn, changed or not.
    app.SetDrawEveryFrame(true);
    double slowest = 0.0;
    int slowestFrame = 0;
    if (!StartUp(app, game, slowest, slowestFrame)) {
        std::fprintf(stderr, "meadowstep: the game screen did not come within %.0f s\n", START_UP_LIMIT_MS / 1000.0);
        return 1;
    }
    auto& window = app.GetWindow();
    std::printf("renderer: %s, %d samples, %dx%d\n", window.RendererName().c_str(), window.Multisamples(),
                window.DrawableWidth(), window.DrawableHeight());
    PrintTimeline();
    const auto first = Timeline::Find("first frame presented");
    const auto ready = Timeline::Find("game screen ready");
    std::printf("first frame presented after: %.1f ms\n", first ? first->at : 0.0);
    std::printf("first frame presented at: %.3f ms since the epoch\n", firstPresentedEpochMs);
    const auto waited = Timeline::Find("loading scene's wait over");
    std::printf("game screen ready after: %.1f ms (the loading scene's configured wait: %.1f ms of it)\n",
                ready ? ready->at : 0.0, waited && first ? waited->at - first->at : 0.0);
    std::printf("slowest frame after the first (first second of play included): %.1f ms (frame %d)\n", slowest, slowestFrame);

    if (o.profileRest > 0) Rest(app, game, "the welcome screen", o.profileRest);

    // Onto the game screen, as a player pressing play.
    Screens::PressPlayOnWelcome(*game.world);
    for (int i = 0; i < 120 && game.world->screens.menus->IsTransitioning(); ++i) TimedFrame(app, game.scene, FRAME);
    if (o.profileRest > 0) {
        Rest(app, game, "the level", o.profileRest);
        // The main menu, as from the game screen's button, and back.
        Quillon::UI::Core::NamedButtons::Click(game.scene, game.world->screens.menus, "MainMenuButton");
        for (int i = 0; i < 120 && game.world->screens.menus->IsTransitioning(); ++i) TimedFrame(app, game.scene, FRAME);
        Rest(app, game, "the main menu", o.profileRest);
        Quillon::UI::Core::NamedButtons::Click(game.scene, game.world->screens.menus, "ResumeButton");
        for (int i = 0; i < 120 && game.world->screens.menus->IsTransitioning(); ++i) TimedFrame(app, game.scene, FRAME);
    }

    if (o.profileAll) {
        std::printf("%-6s %-16s %9s %9s %9s %9s %6s\n", "level", "theme", "median", "p95", "worst", "cpu", "draws");
        double worstMedian = 0.0, worstP95 = 0.0, worstSettle = 0.0;
        std::string worstMedianLevel, worstP95Level;
        const int frames = o.frames > 60 ? o.frames : FRAMES_PER_LEVEL;
        for (const auto& id : ShippedLevels()) {
            if (app.QuitRequested()) {
                std::printf("the window was closed; the table stops here\n");
                break;
            }
            OpenLevel(game, id);
            double settle = 0.0;
            const LevelTimes t = LevelFrames(app, game, frames, &settle);
            const Percentiles& p = t.wall;
            const std::string name = std::to_string(id.packNo) + "-" + std::to_string(id.levelNo);
            std::printf("%-6s %-16s %9.2f %9.2f %9.2f %9.2f %6d\n", name.c_str(), ThemeOf(game, id).c_str(), p.median,
                        p.p95, p.worst, t.processorMedian, app.GetRenderer().LastStats().drawCalls);
            std::fflush(stdout);
            if (p.median > worstMedian) worstMedian = p.median, worstMedianLevel = name;
            if (p.p95 > worstP95) worstP95 = p.p95, worstP95Level = name;
            worstSettle = std::max(worstSettle, settle);
        }
        std::printf("worst median frame time: %.2f ms (level %s)\n", worstMedian, worstMedianLevel.c_str());
        std::printf("worst 95th percentile: %.2f ms (level %s)\n", worstP95, worstP95Level.c_str());
        std::printf("slowest frame starting a level: %.2f ms\n", worstSettle);
    } else {
        const auto& id = game.world->play.currentLevel->id;
        const LevelTimes t = LevelFrames(app, game, std::max(o.frames, SINGLE_LEVEL_FRAMES));
        const Percentiles& p = t.wall;
        const auto& stats = app.GetRenderer().LastStats();
        std::printf("level %d-%d (%s): %d draw calls, %d triangles, %d particles\n", id.packNo, id.levelNo,
                    ThemeOf(game, id).c_str(), stats.drawCalls, stats.triangles, stats.particles);
        std::printf("median frame time: %.2f ms (95th percentile %.2f ms, slowest %.2f ms, %zu frames; processor "
                    "time %.2f ms a frame over all threads)\n",
                    p.median, p.p95, p.worst, p.count, t.processorMedian);
    }
    std::printf("peak resident memory: %.1f MB\n", PeakResidentMb());
    return 0;
}

} // namespace App
