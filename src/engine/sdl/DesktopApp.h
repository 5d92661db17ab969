#pragma once
#include "engine/services/ScreenCapture.h"
#include "engine/RuntimeSettings.h"
#include "engine/sdl/EventPump.h"
#include "engine/sdl/MixerAudioOutput.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/TextRasterizer.h"
#include "engine/sdl/UiRenderer.h"
#include "engine/sdl/Window.h"

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Scene;
}

namespace Engine::Sdl {

class SdlTextLayout;

struct DesktopOptions {
    WindowOptions window;
    // Open the audio device; without one the game runs silent on the null output.
    bool audio = true;
    // Without any font the game could show no text at all: the window does not open.
    bool needsText = true;
};

// The desktop front end around one scene: window, renderer, interface pass, text, audio, event pump and frame
// pacing. Open it, then call RunFrame until it returns false, then Close.
class DesktopApp : public Services::ScreenCapture {
public:
    DesktopApp();
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // False (with the reason) when no window can be opened; a missing audio device is not a failure.
    bool Open(const DesktopOptions& options, std::string* error = nullptr);
    // Tells the player why the game cannot run, in a message box of the system's (for a player who started it
    // from a menu and sees no terminal). Waits until the box is closed.
    static void ShowError(const std::string& title, const std::string& message);
    void Close();
    bool IsOpen() const { return window_.IsOpen(); }

    // One frame: events, the scene's update with the given delta time, drawing and presenting. False once the
    // player has closed the window. A frame whose picture would be the same as the one on screen is neither
    // drawn nor presented; at rest (nothing touched and nothing busy for a while) frames that only show idle
    // motion are presented at the runtime settings' rest rate.
    bool RunFrame(Scene& scene, float deltaTime);
    // Frame time for the next frame: waits out the rest of the target frame time, then reports the time since
    // the previous call, capped at the runtime settings' maximum.
    float NextDeltaTime();
    // RunFrame with NextDeltaTime until the window closes.
    void Run(Scene& scene);

    // The steps of RunFrame, for callers that need to act between them.
    bool PollEvents();
    // Draws every time (screenshots, scripted sessions, measurements).
    void Render(const Scene& scene);
    // Draws when the picture has changed since the last one drawn and rest pacing allows; true when it drew
    // (then Present it).
    bool RenderIfChanged(const Scene& scene);
    // Writes the frame last rendered (call after Render, before Present).
    bool Screenshot(const std::string& path, std::string* error = nullptr);
    // A picture asked for while the frame ran (F12) is written from the frame just drawn; RunFrame calls this
    // after drawing, a loop of its own calls it likewise.
    void CaptureNextFrame(const std::string& path, Done done) override;
    void WritePendingCaptures();
    void Present();

    // A face fetched on first need has arrived (the browser build); the next frame draws with it.
    static void FontsArrived();
    bool QuitRequested() const { return quit_; }

    // Called when the window loses (true) or regains (false) the focus, as a phone app is paused and resumed.
    std::function<void(bool paused)> onApplicationPause;
    // True while the game plays something the player follows (a move, a screen sliding): frames keep the full
    // rate, as they do for a while after any input.
    std::function<bool()> busy;
    // True while something moves that the player follows though play is at rest (a guidance hand): its frames
    // keep the full rate, drawn in part like any other frame at rest.
    std::function<bool()> watched;
    // RunFrame draws every frame, changed or not (frame time measurements).
    void SetDrawEveryFrame(bool always) { drawEveryFrame_ = always; }
    // Frames presented since the window opened.
    long PresentedFrames() const { return presented_; }
    // The pixels the last frame sent to the screen: the whole window when swapped, less when sent in parts.
    long LastPresentedPixels() const { return lastPixels_; }

    Window& GetWindow() { return window_; }
    Renderer& GetRenderer() { return renderer_; }
    UiRenderer& GetUiRenderer() { return *ui_; }
    EventPump& GetEventPump() { return pump_; }

private:
    std::vector<std::pair<std::string, Done>> captures_;
    // Stands in for the audio output while the device opens: one-shots are dropped (nothing plays yet), the music
    // asked for is remembered and started on the device once it is there.
    class StartingAudio : public AudioOutput {
    public:
        void PlayOneShot(const std::shared_ptr<AudioClip>&, float) override {}
        void PlayMusic(const std::shared_ptr<AudioClip>& clip, float volume) override
        {
            music = clip;
            musicVolume = volume;
        }
        void SetMusicVolume(float volume) override { musicVolume = volume; }
        void StopMusic() override
        {
            music.reset();
            score.reset();
        }
        void PlayScore(const std::shared_ptr<const Midi::Score>& piece, float volume, float) override
        {
            score = piece;
            musicVolume = volume;
        }
        std::shared_ptr<AudioClip> music;
        std::shared_ptr<const Midi::Score> score;
        float musicVolume = 1.0f;
    };
    // Installs the device once the worker has opened it (or logs why not); called every frame.
    void FinishAudio(bool wait);
    void ApplyRuntimeSettings();
    void UpdateScreenSize();

    Window window_;
    Renderer renderer_;
    TextRasterizer text_;
    std::unique_ptr<UiRenderer> ui_;
    std::shared_ptr<SdlTextLayout> layout_;
    MixerAudioOutput audio_;
    StartingAudio startingAudio_;
    std::future<std::string> audioOpening_; // the reason when it failed, empty when it opened
    EventPump pump_;
    RuntimeSettings applied_;
    bool settingsApplied_ = false;
    bool quit_ = false;
    std::uint64_t lastFrame_ = 0;
    bool paced_ = false; // a frame has been paced since the window opened
    long frames_ = 0;
    long polls_ = 0;
    // What the picture on screen was drawn from, and when; whether it must be drawn again regardless (the
    // window was uncovered or resized).
    std::uint64_t shownWorld_ = 0, shownOverlay_ = 0;
    bool shown_ = false;
    bool redraw_ = false;
    bool inputSeen_ = false;
    bool drawEveryFrame_ = false;
    int restRate_ = 0; // the rate the last frame found the game shown at, at rest; 0: not at rest
    double lastActive_ = 0.0, lastDrawn_ = 0.0;
    long presented_ = 0;
    // A frame at rest goes to the screen in the parts that changed, where the window can take parts; the
    // window's back buffer is then the kept picture, which the next such frame draws over in parts.
    std::vector<Renderer::Region> presentParts_;
    bool presentInParts_ = false;
    long lastPixels_ = 0;
};

} // namespace Engine::Sdl
