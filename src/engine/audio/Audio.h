#pragma once
#include "engine/Component.h"
#include "engine/audio/Midi.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// Mono or stereo 16-bit PCM.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;

    float Length() const
    {
        return sampleRate > 0 && channels > 0 ? float(samples.size()) / float(sampleRate * channels) : 0.0f;
    }
};

// What plays sound: the desktop back end's mixer, or the null output for tests and machines without a device.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // One-shots overlap freely.
    virtual void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) = 0;
    // At most one looping track; a new one replaces the old.
    virtual void PlayMusic(const std::shared_ptr<AudioClip>& clip, float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void StopMusic() = 0;
    // A piece played as it goes, looping; a different piece fades in over `fadeSeconds` while the one before
    // fades out. The same piece again only changes the volume. Stopped by StopMusic, like a looping clip.
    virtual void PlayScore(const std::shared_ptr<const Midi::Score>& score, float volume, float fadeSeconds) = 0;

    static AudioOutput& Current();
    // nullptr restores the null output. The caller keeps the output alive while it is installed.
    static void Install(AudioOutput* output);
};

// Records what would have played; serves headless runs and tests.
class NullAudioOutput : public AudioOutput {
public:
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) override;
    void PlayMusic(const std::shared_ptr<AudioClip>& clip, float volume) override;
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void StopMusic() override
    {
        music.reset();
        score.reset();
    }
    void PlayScore(const std::shared_ptr<const Midi::Score>& piece, float volume, float fadeSeconds) override;

    std::vector<std::string> oneShots;
    std::shared_ptr<AudioClip> music;
    std::shared_ptr<const Midi::Score> score;
    std::vector<std::string> scoresPlayed; // each change of piece, by name
    float fadeSeconds = 0.0f;
    float musicVolume = 1.0f;
};

// A sound emitter on a scene object: one-shot playback of clips, or its own clip or score as looping music.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    // A looping source with a score plays it instead of the clip; changing pieces fades over fadeSeconds.
    std::shared_ptr<const Midi::Score> score;
    float fadeSeconds = 0.0f;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;

    bool IsMuted() const { return mute_; }
    void SetMute(bool mute);
    // Takes effect at once on music that plays.
    void SetVolume(float newVolume);
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool mute_ = false;
    bool playing_ = false;
};

} // namespace Engine
