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
    void Close();
    bool IsOpen() const { return window_.IsOpen(); }

    // One frame: events, the scene's update with the given delta time, drawing and presenting. False once the
    // player has closed the window (or RequestQuit was called).
    bool RunFrame(Scene& scene, float deltaTime);
    // Frame time for the next frame: waits out the rest of the target frame time, then reports the time since
    // the previous call, capped at the runtime settings' maximum.
    float NextDeltaTime();
    // RunFrame with NextDeltaTime until the window closes.
    void Run(Scene& scene);

    // The steps of RunFrame, for callers that need to act between them.
    bool PollEvents();
    void Render(const Scene& scene);
    // Writes the frame last rendered (call after Render, before Present).
    bool Screenshot(const std::string& path, std::string* error = nullptr);
    // A picture asked for while the frame ran (F12) is written from the frame just drawn; RunFrame calls this
    // after drawing, a loop of its own calls it likewise.
    void CaptureNextFrame(const std::string& path, Done done) override;
    void WritePendingCaptures();
    void Present();

    void RequestQuit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }

    // Called when the window loses (true) or regains (false) the focus, as a phone app is paused and resumed.
    std::function<void(bool paused)> onApplicationPause;

    Window& GetWindow() { return window_; }
    Renderer& GetRenderer() { return renderer_; }
    TextRasterizer& GetTextRasterizer() { return text_; }
    UiRenderer& GetUiRenderer() { return *ui_; }
    MixerAudioOutput& GetAudio() { return audio_; }
    EventPump& GetEventPump() { return pump_; }
    bool HasAudio() const { return !audioOpening_.valid() && audio_.IsOpen(); }
    // The audio device opens on a worker while the first frames draw; this waits for it (tests, shutdown).
    void WaitForAudio();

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
};

} // namespace Engine::Sdl
