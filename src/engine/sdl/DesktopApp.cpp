#include "engine/sdl/DesktopApp.h"

#include "engine/Background.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/StartupTimeline.h"
#include "engine/input/Device.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlTextLayout.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

namespace Engine::Sdl {
namespace {
double Seconds() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

constexpr int MOST_PRESENTS = 8;

std::int64_t Area(const Renderer::Region& r) { return std::int64_t(r.x1 - r.x0) * (r.y1 - r.y0); }

// The two parts whose union adds the least area join until at most `most` are left.
void JoinParts(std::vector<Renderer::Region>& parts, int most)
{
    while (int(parts.size()) > most) {
        std::size_t a = 0, b = 1;
        std::int64_t best = std::numeric_limits<std::int64_t>::max();
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                Renderer::Region u = parts[i];
                u.Add(parts[j]);
                const std::int64_t added = Area(u) - Area(parts[i]) - Area(parts[j]);
                if (added < best) best = added, a = i, b = j;
            }
        parts[a].Add(parts[b]);
        parts.erase(parts.begin() + std::ptrdiff_t(b));
    }
}

// The changed rectangles as a few larger ones on a grid of cells, each drawn in its own pass; false when they
// cover so much of the picture (or come in so many pieces) that drawing it whole costs less.
bool MergeParts(std::vector<Renderer::Region>& parts, int width, int height)
{
    constexpr int CELL = 32;
    constexpr int MOST_PASSES = 16;
    const int columns = (width + CELL - 1) / CELL, rows = (height + CELL - 1) / CELL;
    if (columns <= 0 || rows <= 0) return false;
    std::vector<char> cells(std::size_t(columns * rows), 0); // 0 clean, 1 changed, 2 taken into a pass
    int changed = 0;
    for (const Renderer::Region& r : parts)
        for (int y = std::max(0, r.y0 / CELL); y <= std::min(rows - 1, (r.y1 - 1) / CELL); ++y)
            for (int x = std::max(0, r.x0 / CELL); x <= std::min(columns - 1, (r.x1 - 1) / CELL); ++x) {
                char& c = cells[std::size_t(y * columns + x)];
                if (!c) ++changed;
                c = 1;
            }
    if (changed * 2 > columns * rows) return false;
    parts.clear();
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            if (cells[std::size_t(y * columns + x)] != 1) continue;
            int end = x;
            while (end < columns && cells[std::size_t(y * columns + end)] == 1) ++end;
            // Down as far as the same run of cells has changed too.
            int below = y + 1;
            auto runChanged = [&](int row) {
                for (int k = x; k < end; ++k)
                    if (cells[std::size_t(row * columns + k)] != 1) return false;
                return true;
            };
            while (below < rows && runChanged(below)) ++below;
            for (int row = y; row < below; ++row)
                for (int k = x; k < end; ++k) cells[std::size_t(row * columns + k)] = 2;
            parts.push_back({x * CELL, y * CELL, std::min(width, end * CELL), std::min(height, below * CELL)});
        }
    // Each pass costs its draws whatever its size.
    JoinParts(parts, MOST_PASSES);
    std::int64_t covered = 0;
    for (const Renderer::Region& r : parts) covered += Area(r);
    return covered * 2 <= std::int64_t(width) * height;
}
} // namespace

namespace {
#ifdef __EMSCRIPTEN__
constexpr bool WAITS_FOR_FRAME = false;
#else
constexpr bool WAITS_FOR_FRAME = true;
#endif
bool fontsArrived = false;
} // namespace

void DesktopApp::FontsArrived() { fontsArrived = true; }

DesktopApp::DesktopApp() = default;
DesktopApp::~DesktopApp() { Close(); }

void DesktopApp::ShowError(const std::string& title, const std::string& message)
{
    // The box is drawn by a process forked from this one, which now and then fails at once while the game's other
    // threads were busy: asked again, it shows.
    for (int attempt = 0; attempt < 3; ++attempt)
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0) return;
    Log::Warning(std::string("Display - no message box: ") + SDL_GetError());
}

bool DesktopApp::Open(const DesktopOptions& options, std::string* error)
{
    Close();
    quit_ = false;
    // Touches arrive as touches; the mouse copies SDL would add are dropped by the pump anyway.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    text_.FindLatinAhead();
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
    } else if (options.needsText) {
        if (error) *error = why + ": the game cannot show its texts (install a font such as fonts-dejavu-core)";
        Close();
        return false;
    } else {
        Log::Warning("Display - " + why + "; texts are not drawn");
    }
    ui_ = std::make_unique<UiRenderer>(renderer_, text_);
    if (options.audio) {
        // The device can take a tenth of a second or more to open: it opens beside the first frames.
        since = StartupTimeline::Now();
        if (audio_.StartSubsystem(&why)) {
            AudioOutput::Install(&startingAudio_);
            audioOpening_ = RunInBackground([this] {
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
    presented_ = 0;
    shown_ = false;
    restRate_ = 0;
    redraw_ = false;
    lastActive_ = lastDrawn_ = Seconds();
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

void DesktopApp::Close()
{
    // The worker must be done before audio_ is closed under it.
    FinishAudio(true);
    if (&AudioOutput::Current() == &startingAudio_) AudioOutput::Install(nullptr);
    // The current output is shared by the whole program and must not go on pointing at a closed
    // device.
    if (&AudioOutput::Current() == &audio_) AudioOutput::Install(nullptr);
    audio_.Close();
    // The layout and the UI renderer were built on text_, so both are released before it closes.
    if (layout_) {
        UI::TextLayout::SetCurrent(nullptr);
        layout_.reset();
    }
    if (ui_) ui_->Clear();
    ui_.reset();
    text_.Close();
    pump_.CloseControllers();
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    // The renderer shuts down while the window and its OpenGL context still exist.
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
    // A width or height of zero is ignored, so Device keeps the last usable size.
    if (w > 0 && h > 0 && (w != Device::ScreenWidth() || h != Device::ScreenHeight())) Device::SetScreenSize(w, h);
}

bool DesktopApp::PollEvents()
{
    if (!window_.IsOpen()) return false;
    FinishAudio(false);
    // Converted sounds of clips that have gone are freed now and then, not every frame.
    if (!audioOpening_.valid() && audio_.IsOpen() && ++polls_ % 300 == 0) audio_.Collect();
    // A piece made ready on its worker starts; faded-out ones are let go.
    if (!audioOpening_.valid() && audio_.IsOpen()) audio_.Pump();
    if (fontsArrived) {
        fontsArrived = false;
        // Texts drawn while their face was on its way are drawn again with it.
        if (text_.FontsArrived() && ui_) ui_->Clear();
    }
    ApplyRuntimeSettings();
    PumpResult result = pump_.Poll(glm::vec2(float(window_.Width()), float(window_.Height())),
        glm::vec2(float(window_.DrawableWidth()), float(window_.DrawableHeight())));
    if (result.toggleFullscreen) window_.ToggleFullscreen();
    // What the window showed may be gone (uncovered, resized, back from full screen): it is drawn anew.
    if (result.exposed || result.resized || result.toggleFullscreen) redraw_ = true;
    inputSeen_ = result.input;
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
    renderer_.LeaveKeptFrame();
    presentInParts_ = false;
    // The next frame of the frame loop is drawn whatever it shows.
    shown_ = false;
}

bool DesktopApp::RenderIfChanged(const Scene& scene)
{
    if (!window_.IsOpen()) return false;
    const int w = window_.DrawableWidth(), h = window_.DrawableHeight();
    const std::uint64_t world = renderer_.Gather(scene, w, h);
    const std::uint64_t overlay = ui_ ? ui_->Gather(scene) : 0;
    const double now = Seconds();
    // Drawing-state preparation draws into the frames it rides on; input and busy play want every frame.
    if (inputSeen_ || renderer_.Preparing() || (busy && busy())) lastActive_ = now;
    const bool must = drawEveryFrame_ || redraw_ || !shown_ || frames_ == 0 || renderer_.Preparing();
    const RuntimeSettings& settings = RuntimeSettings::Current();
    const bool resting = !must && now - lastActive_ >= double(settings.restAfter);
    // The rest rate is for idle motion in the world; an interface animation and a guidance hand have a rate
    // of their own, near the full one. Their frames are drawn in part like any other at rest.
    const bool animating = overlay != shownOverlay_ || (watched && watched());
    restRate_ = resting ? (animating ? settings.restAnimationFrameRate : settings.restFrameRate) : 0;
    if (!must) {
        if (world == shownWorld_ && overlay == shownOverlay_) return false;
        // A little slack, so that a frame paced a hair early is not put off by a whole frame.
        if (restRate_ > 0 && now - lastDrawn_ < 0.9 / double(restRate_)) return false;
    }
    bool drawn = true;
    // Nothing touched and nothing busy this frame: only what changed is drawn again, at the full rate too.
    bool kept = !must && lastActive_ < now;
    if (kept) {
        // Idle motion is small: only the parts of the picture that changed are drawn again, over a kept copy of
        // the frame. Where the window takes parts, that copy is its own back buffer and only the parts go to
        // the screen; elsewhere it is a framebuffer of its own that goes into the window whole.
        std::vector<Renderer::Region> parts;
        bool partial = renderer_.ChangedRegions(parts) && (!ui_ || ui_->ChangedRegions(parts, w, h))
            && MergeParts(parts, w, h);
        if (partial && parts.empty()) {
            drawn = false;
        } else if (renderer_.BeginKeptFrame(w, h, window_.CanPresentParts())) {
            if (!renderer_.KeptFrameValid()) partial = false;
            renderer_.Settle();
            if (partial) {
                for (const Renderer::Region& part : parts) {
                    renderer_.ClipTo(&part);
                    renderer_.DrawPass(w, h);
                    // The interface counts rows from the top.
                    const glm::vec4 clip(float(part.x0), float(h - part.y1), float(part.x1), float(h - part.y0));
                    if (ui_) ui_->DrawPass(w, h, &clip);
                }
                renderer_.ClipTo(nullptr);
            } else {
                renderer_.DrawPass(w, h);
                if (ui_) ui_->DrawPass(w, h, nullptr);
            }
            if (ui_) ui_->FinishFrame();
            renderer_.EndKeptFrame();
            presentInParts_ = window_.CanPresentParts();
            // The merged parts lie within the picture already.
            presentParts_ = partial ? parts : std::vector<Renderer::Region>{{0, 0, w, h}};
            // Each part sent waits on the window system: a few larger ones cost less than many small.
            JoinParts(presentParts_, MOST_PRESENTS);
        } else {
            kept = false;
        }
    }
    if (!kept) {
        renderer_.Draw(w, h);
        if (ui_) ui_->Draw(w, h);
        renderer_.LeaveKeptFrame();
        presentInParts_ = false;
    }
    renderer_.ShowGathered();
    if (ui_) ui_->ShowGathered(w, h);
    shownWorld_ = world;
    shownOverlay_ = overlay;
    shown_ = true;
    redraw_ = false;
    if (drawn) lastDrawn_ = now;
    return drawn;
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
    if (presentInParts_) {
        lastPixels_ = 0;
        for (const Renderer::Region& part : presentParts_) {
            window_.PresentPart(part.x0, part.y0, part.x1 - part.x0, part.y1 - part.y0);
            lastPixels_ += long(part.x1 - part.x0) * long(part.y1 - part.y0);
        }
    } else {
        window_.Swap();
        lastPixels_ = long(window_.DrawableWidth()) * long(window_.DrawableHeight());
    }
    ++presented_;
    // Once the first picture is up, the 3D shaders are compiled for the frames to come.
    if (frames_ == 0)
        renderer_.WarmUp();
    else
        renderer_.PrepareStep();
    ++frames_;
}

float DesktopApp::NextDeltaTime()
{
    const RuntimeSettings& settings = RuntimeSettings::Current();
    const double frequency = double(SDL_GetPerformanceFrequency());
    // The first frame is drawn at once: nothing was shown yet that pacing could keep even. In the browser the
    // animation frames pace the game, and a wait would only hold the page up.
    if (WAITS_FOR_FRAME && settings.targetFrameRate > 0 && paced_) {
        double frame = 1.0 / double(settings.targetFrameRate);
        // At rest the scene itself moves on at the rest rate, and any event (input above all) ends the wait.
        if (restRate_ > 0) frame = std::max(frame, 1.0 / double(restRate_));
        for (;;) {
            double elapsed = double(SDL_GetPerformanceCounter() - lastFrame_) / frequency;
            if (elapsed >= frame) break;
            double rest = frame - elapsed;
            if (restRate_ > 0) {
                if (SDL_WaitEventTimeout(nullptr, std::max(1, int(rest * 1000.0)))) break;
                continue;
            }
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
    // A screenshot asked for (F12) is taken from a frame drawn whole; otherwise an unchanged picture is not drawn.
    if (!captures_.empty()) {
        Render(scene);
        WritePendingCaptures();
        Present();
    } else if (RenderIfChanged(scene)) {
        Present();
    }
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
    // The wait happens before RunFrame polls, so each update works with input read after the
    // pause.
    while (RunFrame(scene, NextDeltaTime())) {
    }
}

} // namespace Engine::Sdl
