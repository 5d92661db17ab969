#include "engine/audio/Audio.h"

namespace Engine {
namespace {
NullAudioOutput& NullOutput()
{
    static NullAudioOutput output;
    return output;
}
AudioOutput* installed = nullptr;
} // namespace

AudioOutput& AudioOutput::Current() { return installed ? *installed : NullOutput(); }
void AudioOutput::Install(AudioOutput* output) { installed = output; }

void NullAudioOutput::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float)
{
    if (clip) oneShots.push_back(clip->name);
}

void NullAudioOutput::PlayMusic(const std::shared_ptr<AudioClip>& clip, float volume)
{
    music = clip;
    musicVolume = volume;
}

void NullAudioOutput::PlayScore(const std::shared_ptr<const Midi::Score>& piece, float volume, float fade)
{
    musicVolume = volume;
    // The volume is already updated by now, so repeating the same piece changes nothing else and
    // adds no record.
    if (piece == score) return;
    score = piece;
    fadeSeconds = fade;
    if (piece) scoresPlayed.push_back(piece->name);
}

void AudioSource::Awake()
{
    if (playOnAwake) Play();
}

void AudioSource::SetMute(bool mute)
{
    if (mute_ == mute) return;
    mute_ = mute;
    // Muting silences looping music without stopping it, so unmuting restores the volume without a
    // new Play.
    if (loop && playing_) {
        AudioOutput::Current().SetMusicVolume(mute_ ? 0.0f : volume);
    }
}

void AudioSource::SetVolume(float newVolume)
{
    volume = newVolume;
    if (loop && playing_ && !mute_) AudioOutput::Current().SetMusicVolume(volume);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale)
{
    if (mute_ || !oneShot) return;
    AudioOutput::Current().PlayOneShot(oneShot, volume * volumeScale);
}

void AudioSource::Play()
{
    if (loop && score) {
        playing_ = true;
        // A muted loop still starts, at volume zero, whereas a muted one-shot below is never sent.
        AudioOutput::Current().PlayScore(score, mute_ ? 0.0f : volume, fadeSeconds);
        return;
    }
    if (!clip) return;
    playing_ = true;
    if (loop)
        AudioOutput::Current().PlayMusic(clip, mute_ ? 0.0f : volume);
    else if (!mute_)
        AudioOutput::Current().PlayOneShot(clip, volume);
}

void AudioSource::Stop()
{
    // The output has a single music track, so a source that is not playing a loop must leave it
    // alone.
    if (playing_ && loop) AudioOutput::Current().StopMusic();
    playing_ = false;
}

void AudioSource::OnDestroy() { Stop(); }

} // namespace Engine
