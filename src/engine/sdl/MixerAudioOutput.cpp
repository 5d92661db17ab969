/*
 * Plays short clips and looping clip music on SDL_mixer channels, and scores through a Crossfader
 * that the mixer's music hook reads. A score takes a longer way: PlayScore starts a background
 * task that builds its stream, Pump picks the finished stream up and starts it with a fade, and a
 * later Pump stores where it stopped and releases it. RenderMusic is called by the mixer from its
 * audio thread, while the other methods belong to the game's side. Volume and mute pass through
 * ApplyMusicVolume, so that clip music and scores follow the same setting.
 */
#include "engine/sdl/MixerAudioOutput.h"

#include "engine/Background.h"
#include "engine/Log.h"
#include "engine/audio/ToneScoreStream.h"
#include "engine/sdl/FluidScoreStream.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace Engine::Sdl {
namespace {
constexpr int MUSIC_CHANNEL = 0;
}

MixerAudioOutput::~MixerAudioOutput() { Close(); }

bool MixerAudioOutput::Open(std::string* error)
{
    if (!StartSubsystem(error)) return false;
    if (OpenDevice(error)) return true;
    // Undoes StartSubsystem too, so a failed Open leaves nothing running.
    Close();
    return false;
}

bool MixerAudioOutput::StartSubsystem(std::string* error)
{
    // Makes reopening possible. SDL counts subsystem starts, and closing first keeps each start
    // paired with one quit.
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("No audio: ") + SDL_GetError();
        return false;
    }
    subsystem_ = true;
    return true;
}

bool MixerAudioOutput::OpenDevice(std::string* error)
{
    // The subsystem is left to Close, on the thread that started it.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        if (error) *error = std::string("No audio device: ") + Mix_GetError();
        return false;
    }
    // The device may run at another rate or channel count than requested. Clips are converted to,
    // and streams rendered at, what is read back here.
    Mix_QuerySpec(&frequency_, &format_, &channels_);
    Mix_AllocateChannels(INITIAL_CHANNELS);
    Mix_ReserveChannels(1); // channel 0 is the music's; one-shots never take it
    // The crossfader and the mix buffer must exist before the hook is installed, as the callback
    // may run at once and uses both.
    crossfader_ = std::make_unique<Crossfader>(frequency_);
    // Room for 4096 stereo frames, four times the requested buffer, so the callback normally has
    // no need to allocate.
    mixBuffer_.assign(8192, 0.0f);
    ApplyMusicVolume();
    // Streamed pieces are rendered into the mix ahead of the one-shots.
    Mix_HookMusic(&MixerAudioOutput::RenderMusic, this);
    open_ = true;
    return true;
}

void MixerAudioOutput::Close()
{
    if (open_) {
        // The hook goes first: the callback reaches the crossfader through this object, which must
        // not be destroyed while the mixer can still call it.
        Mix_HookMusic(nullptr, nullptr);
        // The task works on its own copies; waiting ensures that no instruments are still loading
        // when Close returns.
        if (prepared_.valid()) prepared_.wait();
        prepared_ = {};
        crossfader_.reset();
        streamed_.clear();
        places_.clear();
        score_.reset();
        preparing_.reset();
        sounding_.reset();
        // Channels stop and chunks are freed while the mixer is still open, since the chunks play
        // straight from the memory in chunks_.
        Mix_HaltChannel(-1);
        for (auto& [key, converted] : chunks_) Free(converted);
        chunks_.clear();
        music_.reset();
        Mix_CloseAudio();
        open_ = false;
    }
    // Outside the block above, because the subsystem can be running without an open device, as
    // after a failed OpenDevice.
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
}

void MixerAudioOutput::Free(Converted& converted)
{
    // Freeing a chunk halts the channels that play it first.
    if (converted.chunk) Mix_FreeChunk(converted.chunk);
    converted.chunk = nullptr;
    converted.data.clear();
}

int MixerAudioOutput::ToMixerVolume(float volume) const
{
    if (muted_) return 0;
    // Rounds to the nearest of the mixer's steps from 0 to 128: a volume of 0.7 gives 89.6, hence
    // 90.
    return std::clamp(int(volume * float(MIX_MAX_VOLUME) + 0.5f), 0, MIX_MAX_VOLUME);
}

// Converts a clip once and returns the stored chunk from then on. A failed conversion also leaves
// its entry, with a null chunk, so the same clip is neither tried nor warned about again.
Mix_Chunk* MixerAudioOutput::ChunkFor(const std::shared_ptr<AudioClip>& clip)
{
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0 || clip->channels < 1 || clip->channels > 2)
        return nullptr;
    auto [it, inserted] = chunks_.try_emplace(clip.get());
    Converted& converted = it->second;
    if (!inserted && converted.owner.lock() == clip) return converted.chunk;
    // An entry found here belonged to a dead clip at the same address; its chunk must go before
    // the data is replaced.
    Free(converted);
    converted.owner = clip;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(clip->channels), clip->sampleRate, format_, Uint8(channels_),
            frequency_)
        < 0) {
        Log::Warning(std::string("Audio - cannot convert clip ") + clip->name + ": " + SDL_GetError());
        return nullptr;
    }
    std::size_t bytes = clip->samples.size() * sizeof(std::int16_t);
    cvt.len = int(bytes);
    // SDL converts in place, so the buffer must hold the largest intermediate size, len_mult times
    // the source.
    converted.data.assign(bytes * std::size_t(std::max(cvt.len_mult, 1)), 0);
    std::memcpy(converted.data.data(), clip->samples.data(), bytes);
    cvt.buf = converted.data.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning(std::string("Audio - cannot convert clip ") + clip->name + ": " + SDL_GetError());
        converted.data.clear();
        return nullptr;
    }
    std::size_t length = cvt.needed ? std::size_t(cvt.len_cvt) : bytes;
    converted.data.resize(length);
    // The chunk points into converted.data without copying it, so the vector must stay untouched
    // until Free has released the chunk.
    converted.chunk = Mix_QuickLoad_RAW(converted.data.data(), Uint32(length));
    return converted.chunk;
}

void MixerAudioOutput::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume)
{
    if (!open_) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) {
        // Every channel busy: grow rather than drop the sound.
        int count = Mix_AllocateChannels(-1);
        // Doubles from 32 through 64 and 128 to 256; with all 256 busy the sound is dropped.
        if (count < MAX_CHANNELS) {
            Mix_AllocateChannels(std::min(count * 2, MAX_CHANNELS));
            channel = Mix_PlayChannel(-1, chunk, 0);
        }
    }
    // The volume comes after the start because only then is the channel known. It also replaces
    // whatever the channel's last sound had set.
    if (channel >= 0) Mix_Volume(channel, ToMixerVolume(volume));
}

void MixerAudioOutput::PlayMusic(const std::shared_ptr<AudioClip>& clip, float volume)
{
    if (!open_) return;
    musicVolume_ = volume;
    // Asking again for the clip already playing changes only its volume and does not restart it. A
    // null clip passes on to the halt below and leaves the channel silent.
    if (clip == music_ && Mix_Playing(MUSIC_CHANNEL)) {
        ApplyMusicVolume();
        return;
    }
    Mix_HaltChannel(MUSIC_CHANNEL);
    music_ = clip;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    Mix_Volume(MUSIC_CHANNEL, ToMixerVolume(musicVolume_));
    Mix_PlayChannel(MUSIC_CHANNEL, chunk, -1);
}

void MixerAudioOutput::ApplyMusicVolume()
{
    if (crossfader_) crossfader_->SetVolume(muted_ ? 0.0f : std::clamp(musicVolume_, 0.0f, 1.0f));
    if (open_) Mix_Volume(MUSIC_CHANNEL, ToMixerVolume(musicVolume_));
}

void MixerAudioOutput::RenderMusic(void* self, std::uint8_t* stream, int length)
{
    auto* out = static_cast<MixerAudioOutput*>(self);
    // The device was opened for 16-bit samples; its channel count may differ from the streams' two.
    const int channels = std::max(1, out->channels_);
    // For 4096 bytes and two channels this is 4096 / 2 / 2 = 1024 frames.
    const std::size_t frames = std::size_t(length) / sizeof(std::int16_t) / std::size_t(channels);
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    if (out->mixBuffer_.size() < frames * 2) out->mixBuffer_.resize(frames * 2);
    float* mix = out->mixBuffer_.data();
    out->crossfader_->Render(mix, frames);
    // Clamped before scaling, as a sum of loud streams may pass 1 and would not fit 16 bits: 1.5
    // becomes 32767.
    auto toSample = [](float v) { return std::int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); };
    for (std::size_t f = 0; f < frames; ++f) {
        std::int16_t* frame = samples + f * std::size_t(channels);
        if (channels == 1) {
            // Averaging keeps two full-scale sides within range.
            frame[0] = toSample(0.5f * (mix[2 * f] + mix[2 * f + 1]));
            continue;
        }
        frame[0] = toSample(mix[2 * f]);
        frame[1] = toSample(mix[2 * f + 1]);
        for (int c = 2; c < channels; ++c) frame[c] = 0;
    }
}

void MixerAudioOutput::PlayScore(const std::shared_ptr<const Midi::Score>& score, float volume, float fadeSeconds)
{
    if (!open_) return;
    musicVolume_ = volume;
    ApplyMusicVolume();
    // The same score again only updates the volume, so repeated requests neither restart the piece
    // nor change its fade.
    if (score == score_) return;
    score_ = score;
    fadeSeconds_ = fadeSeconds;
    // A clip that looped as music gives way.
    Mix_HaltChannel(MUSIC_CHANNEL);
    music_.reset();
    if (!score) {
        crossfader_->Stop(fadeSeconds);
        // Forgotten at once, so that asking for this piece during its fade-out prepares it anew
        // instead of taking it as still playing.
        sounding_.reset();
        return;
    }
    // Asked back for the piece that still sounds (the other not yet ready): it simply goes on.
    if (!prepared_.valid() && score != sounding_) PrepareScore(score);
}

// The caller makes sure that no task is pending, as there is one future. Everything the worker
// needs is read here and captured by value, so it never touches this object's fields.
void MixerAudioOutput::PrepareScore(const std::shared_ptr<const Midi::Score>& score)
{
    preparing_ = score;
    const std::vector<std::string> fonts = FluidScoreStream::SoundFonts();
    const int rate = frequency_;
    const PiecePlace place = PlaceOf(score);
    prepared_ = RunInBackground([score, fonts, rate, place]() -> std::shared_ptr<MusicStream> {
#ifndef MEADOW_NO_SOUND_FONTS
        std::string why;
        if (auto stream = FluidScoreStream::Make(score, fonts, rate, score->gain, &why, place)) return stream;
        Log::Warning("Audio - " + score->name + ": " + why + "; the game's own voices play it");
#endif
        // Reached when no sound font stream could be made or when they are compiled out, so the
        // task still yields a stream.
        return std::make_shared<ToneScoreStream>(score, rate, score->gain, place);
    });
}

PiecePlace MixerAudioOutput::PlaceOf(const std::shared_ptr<const Midi::Score>& score) const
{
    auto it = places_.find(score);
    return it != places_.end() ? it->second : PiecePlace{};
}

void MixerAudioOutput::Pump()
{
    if (!crossfader_) return;
    if (prepared_.valid() && prepared_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        // Taking the result also empties the future, which lets PrepareScore below use it again.
        std::shared_ptr<MusicStream> stream = prepared_.get();
        // Only the piece asked for last plays; one asked for in between is skipped.
        if (preparing_ == score_ && stream) {
            // Recorded before the move empties stream. The raw pointer serves only to recognise
            // the stream when it retires.
            streamed_.emplace_back(stream.get(), preparing_);
            sounding_ = preparing_;
            crossfader_->Start(std::move(stream), fadeSeconds_);
        }
        // Say A sounds, B is being made and C is asked for: B is discarded here and C begins. If A
        // was asked for again instead, it just goes on.
        if (preparing_ != score_ && score_ && score_ != sounding_) PrepareScore(score_);
    }
    // Letting a synthesiser go frees its voices and samples: here, not on the audio thread.
    for (const std::shared_ptr<MusicStream>& gone : crossfader_->TakeRetired())
        for (auto it = streamed_.begin(); it != streamed_.end(); ++it)
            if (it->first == gone.get()) {
                places_[it->second] = gone->Place();
                streamed_.erase(it);
                break;
            }
}

void MixerAudioOutput::FinishPendingScore()
{
    // A loop, since Pump may discard the finished piece and begin the one asked for meanwhile.
    while (prepared_.valid()) {
        prepared_.wait();
        Pump();
    }
}

void MixerAudioOutput::SetMusicVolume(float volume)
{
    musicVolume_ = volume;
    ApplyMusicVolume();
}

void MixerAudioOutput::StopMusic()
{
    if (open_) Mix_HaltChannel(MUSIC_CHANNEL);
    music_.reset();
    if (crossfader_) crossfader_->Stop(0.25f);
    // With no score wanted, Pump discards a piece still being prepared.
    score_.reset();
    sounding_.reset();
}

void MixerAudioOutput::SetMuted(bool muted)
{
    muted_ = muted;
    ApplyMusicVolume();
    // One-shots are short; the ones playing now fall silent too.
    if (open_ && muted_)
        for (int c = 1; c < Mix_AllocateChannels(-1); ++c) Mix_Volume(c, 0);
}

int MixerAudioOutput::ChannelCount() const { return open_ ? Mix_AllocateChannels(-1) : 0; }
bool MixerAudioOutput::IsMusicPlaying() const
{
    return open_ && ((music_ && Mix_Playing(MUSIC_CHANNEL) != 0) || (score_ && crossfader_ && crossfader_->Playing() > 0));
}

void MixerAudioOutput::Collect()
{
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        // Freeing cuts short a one-shot whose clip has died. The looping clip is held by music_
        // and so stays.
        if (it->second.owner.expired()) {
            Free(it->second);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine::Sdl
