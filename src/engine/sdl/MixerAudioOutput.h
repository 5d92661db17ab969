#pragma once
#include "engine/audio/Audio.h"
#include "engine/audio/MusicStream.h"

#include <future>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace Engine::Sdl {

// Plays the engine's clips through SDL_mixer. Clips are converted to the device's format on first use and kept
// while the clip lives. One-shots overlap on as many channels as they need; music loops on a reserved channel.
class MixerAudioOutput : public AudioOutput {
public:
    MixerAudioOutput() = default;
    ~MixerAudioOutput() override;
    MixerAudioOutput(const MixerAudioOutput&) = delete;
    MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

    // False when there is no audio device (the game then stays on the null output).
    bool Open(std::string* error = nullptr);
    // Open in its two steps: the audio subsystem (main thread, beside the other SDL subsystems), then the device,
    // which may take a good part of a second and can be opened on another thread while nothing else uses this.
    bool StartSubsystem(std::string* error = nullptr);
    bool OpenDevice(std::string* error = nullptr);
    void Close();
    bool IsOpen() const { return open_; }

    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) override;
    void PlayMusic(const std::shared_ptr<AudioClip>& clip, float volume) override;
    void SetMusicVolume(float volume) override;
    void StopMusic() override;
    // The piece's instruments load on a worker; it fades in at the first Pump after they are ready.
    void PlayScore(const std::shared_ptr<const Midi::Score>& score, float volume, float fadeSeconds) override;
    // Starts a piece made ready and lets go of the ones that have faded out; call every frame.
    void Pump();
    // Waits for a piece being made ready and starts it (tests, recordings).
    void FinishPendingScore();
    const std::shared_ptr<const Midi::Score>& CurrentScore() const { return score_; }
    // Where a piece that has faded out was left (the start for one not heard yet).
    PiecePlace PlaceOf(const std::shared_ptr<const Midi::Score>& score) const;
    std::size_t StreamsPlaying() const { return crossfader_ ? crossfader_->Playing() : 0; }

    // Mute silences all without forgetting the volumes.
    void SetMuted(bool muted);
    bool IsMuted() const { return muted_; }

    int ChannelCount() const;
    bool IsMusicPlaying() const;
    // Frees converted clips whose clips have died; call now and then.
    void Collect();

    static constexpr int INITIAL_CHANNELS = 32;
    static constexpr int MAX_CHANNELS = 256;

private:
    struct Converted {
        std::weak_ptr<AudioClip> owner;
        std::vector<std::uint8_t> data;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip);
    void Free(Converted& converted);
    int ToMixerVolume(float volume) const;
    void ApplyMusicVolume();
    void PrepareScore(const std::shared_ptr<const Midi::Score>& score);
    static void RenderMusic(void* self, std::uint8_t* stream, int length);

    bool open_ = false;
    bool subsystem_ = false;
    int frequency_ = 0;
    unsigned short format_ = 0;
    int channels_ = 0;
    std::unordered_map<const AudioClip*, Converted> chunks_;
    std::shared_ptr<AudioClip> music_;
    float musicVolume_ = 1.0f;
    bool muted_ = false;

    std::unique_ptr<Crossfader> crossfader_;
    std::vector<float> mixBuffer_;
    std::shared_ptr<const Midi::Score> score_;   // the piece asked for last
    std::shared_ptr<const Midi::Score> preparing_;
    std::shared_ptr<const Midi::Score> sounding_; // the piece of the stream started last
    std::future<std::shared_ptr<MusicStream>> prepared_;
    // Each piece is taken up again where it was left, so that coming back to a screen does not restart its music.
    std::vector<std::pair<const MusicStream*, std::shared_ptr<const Midi::Score>>> streamed_;
    std::map<std::shared_ptr<const Midi::Score>, PiecePlace> places_;
    float fadeSeconds_ = 0.0f;
};

} // namespace Engine::Sdl
