#include "engine/sdl/DesktopApp.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/StartupTimeline.h"
#include "engine/input/Device.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlTextLayout.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>

namespace Engine::Sdl {

DesktopApp::DesktopApp() = default;
DesktopApp::~DesktopApp() { Close(); }

bool DesktopApp::Open(const DesktopOptions& options, std::string* error)
{
    Close();
    quit_ = false;
    // Touches arrive as touches; the mouse copies SDL would add are dropped by the pump anyway.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    double since = StartupTimeline::Now();
    if (!window_.Open(options.window, error)) return false;
    // Game controllers are optional: without the subsystem the game plays on with keyboard and pointer.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Info(std::string("Input - no game controllers: ") + SDL_GetError());
    StartupTimeline::Step("window and OpenGL context", since);
    since = StartupTimeline::Now();
    try {
        renderer_.Initialise();
        StartupTimeline::Step("renderer (shaders compiled)", since);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        Close();
        return false;
    }
    std::string why;
    since = StartupTimeline::Now();
    const bool text = text_.Open(&why);
    StartupTimeline::Step("text rasteriser (fonts found)", since);
    if (text) {
        layout_ = std::make_shared<SdlTextLayout>(text_);
        UI::TextLayout::SetCurrent(layout_);
    } else {
        Log::Warning("Display - " + why + "; texts are not drawn");
    }
    ui_ = std::make_unique<UiRenderer>(renderer_, text_);
    if (options.audio) {
        // The device can take a tenth of a second or more to open: it opens beside the first frames.
        since = StartupTimeline::Now();
        if (audio_.StartSubsystem(&why)) {
            AudioOutput::Install(&startingAudio_);
            audioOpening_ = std::async(std::launch::async, [this] {
                const double opening = StartupTimeline::Now();
                std::string reason;
                if (!audio_.OpenDevice(&reason) && reason.empty()) reason = "No audio device";
                StartupTimeline::Step("audio device (worker)", opening);
                return reason;
            });
        } else {
            Log::Info("Audio - " + why + "; running silent");
        }
        StartupTimeline::Step("audio subsystem", since);
    }
    settingsApplied_ = false;
    ApplyRuntimeSettings();
    UpdateScreenSize();
    lastFrame_ = SDL_GetPerformanceCounter();
    paced_ = false;
    frames_ = 0;
    return true;
}

void DesktopApp::FinishAudio(bool wait)
{
    if (!audioOpening_.valid()) return;
    if (!wait && audioOpening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    const std::string why = audioOpening_.get();
    const bool current = &AudioOutput::Current() == &startingAudio_;
    if (!why.empty()) {
        Log::Info("Audio - " + why + "; running silent");
        if (current) AudioOutput::Install(nullptr);
    } else if (current) {
        AudioOutput::Install(&audio_);
        if (startingAudio_.music) audio_.PlayMusic(startingAudio_.music, startingAudio_.musicVolume);
        // The first piece starts from silence without a fade.
        if (startingAudio_.score) audio_.PlayScore(startingAudio_.score, startingAudio_.musicVolume, 0.0f);
    }
    startingAudio_.music.reset();
    startingAudio_.score.reset();
}

void DesktopApp::WaitForAudio() { FinishAudio(true); }

void DesktopApp::Close()
{
    FinishAudio(true);
    if (&AudioOutput::Current() == &startingAudio_) AudioOutput::Install(nullptr);
    if (&AudioOutput::Current() == &audio_) AudioOutput::Install(nullptr);
    audio_.Close();
    if (layout_) {
        UI::TextLayout::SetCurrent(nullptr);
        layout_.reset();
    }
    if (ui_) ui_->Clear();
    ui_.reset();
    text_.Close();
    pump_.CloseControllers();
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (window_.IsOpen()) renderer_.Shutdown();
    window_.Close();
}

void DesktopApp::ApplyRuntimeSettings()
{
    const RuntimeSettings& wanted = RuntimeSettings::Current();
    if (!settingsApplied_ || wanted.keepScreenAwake != applied_.keepScreenAwake) {
        if (wanted.keepScreenAwake)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }
    pump_.SetMultiTouch(wanted.multiTouch);
    applied_ = wanted;
    settingsApplied_ = true;
}

void DesktopApp::UpdateScreenSize()
{
    int w = window_.DrawableWidth(), h = window_.DrawableHeight();
    if (w > 0 && h > 0 && (w != Device::ScreenWidth() || h != Device::ScreenHeight())) Device::SetScreenSize(w, h);
}

bool DesktopApp::PollEvents()
{
    if (!window_.IsOpen()) return false;
    FinishAudio(false);
    ApplyRuntimeSettings();
    PumpResult result = pump_.Poll(glm::vec2(float(window_.Width()), float(window_.Height())),
        glm::vec2(float(window_.DrawableWidth()), float(window_.DrawableHeight())));
    if (result.toggleFullscreen) window_.ToggleFullscreen();
    window_.TrackPlacement();
    UpdateScreenSize();
    if (onApplicationPause) {
        if (result.focusLost) onApplicationPause(true);
        if (result.focusGained) onApplicationPause(false);
    }
    if (result.quit) quit_ = true;
    return !quit_;
}

void DesktopApp::Render(const Scene& scene)
{
    if (!window_.IsOpen()) return;
    int w = window_.DrawableWidth(), h = window_.DrawableHeight();
    renderer_.Render(scene, w, h);
    if (ui_) ui_->Render(scene, w, h);
}

bool DesktopApp::Screenshot(const std::string& path, std::string* error)
{
    if (!window_.IsOpen()) {
        if (error) *error = "No window";
        return false;
    }
    return WriteScreenshotPng(path, window_.DrawableWidth(), window_.DrawableHeight(), error);
}

void DesktopApp::Present()
{
    window_.Swap();
    // Once the first picture is up, the 3D shaders are compiled for the frames to come.
    if (frames_ == 0)
        renderer_.WarmUp();
    else
        renderer_.PrepareStep();
    // Converted sounds of clips that have gone are freed now and then, not every frame.
    ++frames_;
    if (!audioOpening_.valid() && audio_.IsOpen() && frames_ % 300 == 0) audio_.Collect();
    // A piece made ready on its worker starts; faded-out ones are let go.
    if (!audioOpening_.valid() && audio_.IsOpen()) audio_.Pump();
}

float DesktopApp::NextDeltaTime()
{
    const RuntimeSettings& settings = RuntimeSettings::Current();
    const double frequency = double(SDL_GetPerformanceFrequency());
    // The first frame is drawn at once: nothing was shown yet that pacing could keep even.
    if (settings.targetFrameRate > 0 && paced_) {
        const double frame = 1.0 / double(settings.targetFrameRate);
        for (;;) {
            double elapsed = double(SDL_GetPerformanceCounter() - lastFrame_) / frequency;
            if (elapsed >= frame) break;
            double rest = frame - elapsed;
            // Sleep most of the rest, then yield in short steps: SDL_Delay is only good to a millisecond or so.
            SDL_Delay(rest > 0.002 ? Uint32((rest - 0.001) * 1000.0) : 0);
        }
    }
    paced_ = true;
    std::uint64_t now = SDL_GetPerformanceCounter();
    float delta = float(double(now - lastFrame_) / frequency);
    lastFrame_ = now;
    if (settings.maximumDeltaTime > 0.0f) delta = std::min(delta, settings.maximumDeltaTime);
    return delta;
}

bool DesktopApp::RunFrame(Scene& scene, float deltaTime)
{
    if (!PollEvents()) return false;
    scene.Update(deltaTime);
    Render(scene);
    WritePendingCaptures();
    Present();
    return !quit_;
}

void DesktopApp::CaptureNextFrame(const std::string& path, Done done) { captures_.emplace_back(path, std::move(done)); }

void DesktopApp::WritePendingCaptures()
{
    // Taken out first: a listener may ask for another picture, which waits for the next frame.
    auto captures = std::move(captures_);
    captures_.clear();
    for (auto& [path, done] : captures) {
        std::string error;
        const bool written = Screenshot(path, &error);
        if (done) done(written ? std::string() : (error.empty() ? std::string("cannot write ") + path : error));
    }
}

void DesktopApp::Run(Scene& scene)
{
    while (RunFrame(scene, NextDeltaTime())) {
    }
}

} // namespace Engine::Sdl
