/*
 * Runs the game from a script read from a file or standard input, either headless or in a window.
 * RunScript picks the input and the data folder, then one of two runners builds the game and a
 * FrameDriver, which tells the script session how to advance a frame. Both end in RunSession,
 * whose result becomes the exit code.
 */
#include "app/script/RunScript.h"

#include "app/Headless.h"
#include "app/ScratchDataFolder.h"
#include "app/desktop/DesktopGame.h"
#include "app/desktop/RunDesktop.h"
#include "app/script/ScriptSession.h"
#include "engine/FileSystem.h"
#include "engine/input/Input.h"
#include "engine/sdl/DesktopApp.h"
#include "engine/sdl/SdlClipboard.h"

#include <chrono>
#include <cstdio>
#include <thread>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

namespace App {

namespace {

// Each frame advances the scene by this fixed step, however long it took to compute.
constexpr float FRAME = 1.0f / 60.0f;

int RunSession(DesktopGame& game, Engine::InputQueue& queue, Script::FrameDriver driver, std::istream& in)
{
    // The first frame starts the level, as the game's own first frame does.
    driver.frame();
    // The driver is moved away here, so the first frame has to be run before this line.
    Script::ScriptSession session(game, queue, std::move(driver));
    const bool ok = session.Run(in, std::cout);
    std::cout.flush();
    return ok ? 0 : 1;
}

int RunHeadlessScript(const Options& o, std::istream& in)
{
    // Declared before the game, so it is destroyed after it.
    HeadlessBackEnds backEnds;
    Engine::InputQueue queue;
    std::unique_ptr<DesktopGame> game = BuildDesktopGame(o, &queue);
    Engine::Scene& scene = game->scene;
    Script::FrameDriver driver;
    driver.frame = [&scene] { scene.Update(FRAME); };
    return RunSession(*game, queue, std::move(driver), in);
}

int RunWindowedScript(const Options& o, std::istream& in)
{
    Engine::Sdl::DesktopOptions desktop;
    // A size counts only when both sides are positive; otherwise the window options keep their
    // defaults.
    if (o.width > 0 && o.height > 0) {
        desktop.window.width = o.width;
        desktop.window.height = o.height;
    }
    // Scripted sessions run unattended, often on a virtual display, as fast as they can; with their sound they
    // keep real time, so that what is heard is what a player would hear.
    desktop.window.allowOffscreen = true;
    desktop.window.vsync = false;
    desktop.audio = o.scriptAudio;
    desktop.window.multisamples = ConfiguredMultisamples();
    Engine::Sdl::DesktopApp app;
    std::string error;
    if (!app.Open(desktop, &error)) {
        std::fprintf(stderr, "meadowstep: cannot open the game window: %s\n", error.c_str());
        return 1;
    }
    Engine::Sdl::ScopedSdlClipboard clipboard;
    std::unique_ptr<DesktopGame> game = BuildDesktopGame(o);
    Engine::Scene& scene = game->scene;
    Script::FrameDriver driver;
    Engine::Services::ScreenCapture::Install(&app);
    // Declared after the app and the game, so it is destroyed first, and the capture service lets
    // go of the app while that still exists.
    struct UninstallCapture {
        ~UninstallCapture() { Engine::Services::ScreenCapture::Install(nullptr); }
    } uninstallCapture;
    const bool realTime = o.scriptAudio;
    auto next = std::chrono::steady_clock::now();
    driver.frame = [&app, &scene, realTime, &next] {
        app.PollEvents();
        scene.Update(FRAME);
        app.Render(scene);
        app.WritePendingCaptures();
        app.Present();
        if (!realTime) return;
        // The deadline advances from the previous deadline, not from now, so delays do not add up:
        // after a 20 ms frame the next wait is about 3 ms shorter.
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
    };
    driver.screenshot = [&app, &scene](const std::string& path) {
        // Draws the scene again without updating it, so a screenshot does not advance the game. An
        // empty string reports success.
        app.Render(scene);
        std::string failure;
        const bool written = app.Screenshot(path, &failure);
        app.Present();
        return written ? std::string() : "cannot write " + path + ": " + failure;
    };
    int result = RunSession(*game, Engine::InputQueue::Main(), std::move(driver), in);
    // The closing screenshot is taken only after a successful script, and failing to write it
    // turns the result into 1.
    if (result == 0 && !o.screenshot.empty()) {
        app.Render(scene);
        if (!app.Screenshot(o.screenshot, &error)) {
            std::fprintf(stderr, "meadowstep: cannot write %s: %s\n", o.screenshot.c_str(), error.c_str());
            result = 1;
        }
    }
    return result;
}

} // namespace

int RunScript(const Options& o)
{
    // Declared out here because the input pointer may refer to it until the run ends.
    std::istringstream file;
    std::istream* in = &std::cin;
    if (o.script != "-") {
        // A folder, a device or a FIFO is no script: refused at once, never read for ever (standard input is "-").
        const Engine::FileSystem::ReadOutcome read = Engine::FileSystem::ReadRegularFile(o.script);
        if (!read.bytes) {
            std::fprintf(stderr, "meadowstep: --script %s: cannot read the file (%s)\n", o.script.c_str(),
                         read.error.c_str());
            // An unreadable script gives 2, apart from the 1 of a failed run.
            return 2;
        }
        file.str(*read.bytes);
        in = &file;
    }
    // Lives until the run has returned, and is settled before the game is built.
    std::optional<ScratchDataFolder> scratch;
    if (!UseScratchUnlessGiven(!o.dataDir.empty(), scratch)) return 1;
    return o.headless ? RunHeadlessScript(o, *in) : RunWindowedScript(o, *in);
}

} // namespace App
