/*
 * Plays a score of timed MIDI events through FluidSynth by turning event times into frame numbers
 * and synthesising the sound between them. Make loads the font, works out the frame table with
 * SetRound and brings the synthesiser to the starting place. Render then sends the events that are
 * due, writes sound up to the next one, and at the end of the piece starts the next round with its
 * own pitch and pace. frame_ and next_ hold the playing position and have no lock; the mutex here
 * guards just the list of fonts. Under MEADOW_NO_SOUND_FONTS Make fails and Render writes silence.
 */
#include "engine/sdl/FluidScoreStream.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>

#ifndef MEADOW_NO_SOUND_FONTS
#include <fluidsynth.h>
#endif

namespace Engine::Sdl {

#ifndef MEADOW_NO_SOUND_FONTS
namespace {
void QuietLog(int level, const char* message, void*)
{
    // FluidSynth counts its levels up from the gravest, so "at most FLUID_WARN" means warnings,
    // errors and panics.
    if (level <= FLUID_WARN) Log::Warning(std::string("Audio - sound font synthesiser: ") + message);
}

// The log functions belong to the whole process, not to one synthesiser, so the first Make sets
// them for all; makers on other threads wait in call_once until that is done.
void RouteLogOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        fluid_set_log_function(FLUID_PANIC, QuietLog, nullptr);
        fluid_set_log_function(FLUID_ERR, QuietLog, nullptr);
        fluid_set_log_function(FLUID_WARN, QuietLog, nullptr);
        // A null function drops the messages of that level.
        fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
        fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    });
}
} // namespace
#endif

namespace {
std::mutex fontsMutex;
std::vector<std::string>& Fonts()
{
    static std::vector<std::string> fonts;
    return fonts;
}
} // namespace

void FluidScoreStream::SetSoundFonts(std::vector<std::string> candidates)
{
    std::lock_guard<std::mutex> lock(fontsMutex);
    Fonts() = std::move(candidates);
}

std::vector<std::string> FluidScoreStream::SoundFonts()
{
    std::lock_guard<std::mutex> lock(fontsMutex);
    // The copy is made while the lock is still held, so a caller can go through it while
    // SetSoundFonts replaces the list.
    return Fonts();
}

std::string FluidScoreStream::FindSoundFont(const std::vector<std::string>& candidates)
{
    // With an error code, a path that cannot be examined counts as no file and the search goes on,
    // instead of an exception ending it.
    std::error_code ec;
    for (const std::string& path : candidates)
        if (std::filesystem::is_regular_file(path, ec)) return path;
    return {};
}

#ifdef MEADOW_NO_SOUND_FONTS
// A build without the sound font player (the browser's) plays the pieces on the game's own voices.
std::shared_ptr<FluidScoreStream> FluidScoreStream::Make(std::shared_ptr<const Midi::Score>,
                                                         const std::vector<std::string>&, int, float,
                                                         std::string* error, PiecePlace)
{
    if (error) *error = "this build plays no sound fonts";
    return nullptr;
}
FluidScoreStream::~FluidScoreStream() = default;
void FluidScoreStream::SetRound(int) {}
PiecePlace FluidScoreStream::Place() const { return {}; }
void FluidScoreStream::Dispatch(const Midi::Event&, bool) {}
void FluidScoreStream::Render(float* stereo, std::size_t frames) { std::fill(stereo, stereo + frames * 2, 0.0f); }
#else
std::shared_ptr<FluidScoreStream> FluidScoreStream::Make(std::shared_ptr<const Midi::Score> score,
                                                         const std::vector<std::string>& soundFonts, int sampleRate,
                                                         float gain, std::string* error, PiecePlace start)
{
    RouteLogOnce();
    const std::string font = FindSoundFont(soundFonts);
    if (font.empty()) {
        if (error) *error = "no General MIDI sound font found";
        return nullptr;
    }
    // The constructor is private, so make_shared cannot be used. From here on the destructor frees
    // whatever has been created when a step below fails.
    std::shared_ptr<FluidScoreStream> stream(new FluidScoreStream());
    stream->score_ = std::move(score);
    stream->gain_ = gain;
    stream->settings_ = new_fluid_settings();
    fluid_settings_setnum(stream->settings_, "synth.sample-rate", double(sampleRate));
    // The synthesiser runs at unit gain; Render applies gain_ to the finished samples.
    fluid_settings_setnum(stream->settings_, "synth.gain", 1.0);
    fluid_settings_setint(stream->settings_, "synth.polyphony", 96);
    // Only the instruments a piece uses are read into memory, not the whole font.
    fluid_settings_setint(stream->settings_, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(stream->settings_, "synth.reverb.active", 1);
    fluid_settings_setint(stream->settings_, "synth.chorus.active", 1);
    stream->synth_ = new_fluid_synth(stream->settings_);
    if (!stream->synth_ || fluid_synth_sfload(stream->synth_, font.c_str(), 1) == FLUID_FAILED) {
        if (error) *error = "cannot load the sound font " + font;
        return nullptr;
    }
    // Group -1 addresses all the effect groups at once.
    fluid_synth_set_reverb_group_roomsize(stream->synth_, -1, 0.55);
    fluid_synth_set_reverb_group_level(stream->synth_, -1, 0.7);
    const auto& events = stream->score_->events;
    // SetRound multiplies by sampleRate_ and writes eventFrames_ by index, so both must be ready
    // before it is called.
    stream->sampleRate_ = sampleRate;
    stream->eventFrames_.resize(events.size());
    stream->SetRound(std::max(0, start.round));
    // The opening settings and instruments here, on the maker's thread: selecting an instrument reads its samples.
    while (stream->next_ < events.size() && stream->eventFrames_[stream->next_] == 0 && !events[stream->next_].IsNoteOn())
        stream->Dispatch(events[stream->next_++], false);
    // Taken up where it was left: the controllers as they stood there, the notes from there on.
    const std::uint64_t from = std::min(stream->endFrame_ - 1,
                                        std::uint64_t(std::max(0.0, start.seconds) / stream->pace_ * sampleRate));
    // Notes before the starting place are passed over, or they would all sound together in the
    // first block. Events exactly at `from` are left for Render. With start.seconds 10, pace 1.25
    // and 44100 Hz, `from` is 10 / 1.25 * 44100 = 352800.
    for (; stream->next_ < events.size() && stream->eventFrames_[stream->next_] < from; ++stream->next_)
        if (events[stream->next_].Kind() == 0xB0) stream->Dispatch(events[stream->next_], true);
    stream->frame_ = from;
    stream->looped_ = start.round > 0 || from > 0;
    return stream;
}

FluidScoreStream::~FluidScoreStream()
{
    // The synthesiser goes first because it was built on the settings. Either may be null after a
    // failed Make.
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
}

// Rebuilds the whole frame table for the round's pace: an event at 2 s with pace 1.25 and 44100 Hz
// falls on frame 70560. frame_ is not converted, so the position has to be set to match, as Make
// and Render do.
void FluidScoreStream::SetRound(int round)
{
    round_ = round;
    const RoundVariation variation = VariationOfRound(round);
    transpose_ = variation.transpose;
    pace_ = variation.pace;
    const auto& events = score_->events;
    for (std::size_t i = 0; i < events.size(); ++i)
        eventFrames_[i] = std::uint64_t(std::llround(std::max(0.0, events[i].time) / pace_ * sampleRate_));
    // At least one frame, so that endFrame_ - 1 in Make cannot wrap below zero and Render moves
    // forward even for a score of no length.
    endFrame_ = std::max<std::uint64_t>(1, std::uint64_t(std::llround(score_->length / pace_ * sampleRate_)));
}

// The reverse of the sum in Make, giving seconds of the score before the pace is applied: frame
// 70560 at pace 1.25 and 44100 Hz is 2 s.
PiecePlace FluidScoreStream::Place() const { return {round_, double(frame_) * pace_ / double(sampleRate_)}; }

void FluidScoreStream::Dispatch(const Midi::Event& e, bool looping)
{
    const int channel = e.Channel();
    // The drums' keys are instruments, not pitches: they stay.
    const int key = channel == 9 ? e.data1 : std::clamp(e.data1 + transpose_, 0, 127);
    switch (e.Kind()) {
    case 0x90:
        // In MIDI a note-on with velocity 0 means note-off.
        if (e.data2 > 0) fluid_synth_noteon(synth_, channel, key, e.data2);
        else fluid_synth_noteoff(synth_, channel, key);
        break;
    case 0x80: fluid_synth_noteoff(synth_, channel, key); break;
    case 0xB0: fluid_synth_cc(synth_, channel, e.data1, e.data2); break;
    // Instruments stay as chosen when the piece starts again: choosing one anew would read samples here, on
    // the audio thread.
    case 0xC0:
        if (!looping) fluid_synth_program_change(synth_, channel, e.data1);
        break;
    case 0xD0: fluid_synth_channel_pressure(synth_, channel, e.data1); break;
    // The bend is a 14-bit number with its low seven bits first: data 0 and 64 give 8192, the
    // centre.
    case 0xE0: fluid_synth_pitch_bend(synth_, channel, e.data1 | (e.data2 << 7)); break;
    default: break;
    }
}

// Cuts the block at event frames so that notes start on their exact frame: at frame 1000 with the
// next event at 1200, a block of 512 is written as 200 and then 312 frames. The events must be in
// time order, since the search for due ones stops at the first that is not.
void FluidScoreStream::Render(float* stereo, std::size_t frames)
{
    const auto& events = score_->events;
    std::size_t done = 0;
    while (done < frames) {
        while (next_ < events.size() && eventFrames_[next_] <= frame_) Dispatch(events[next_++], looped_);
        if (frame_ >= endFrame_) {
            // Round again from the top; the piece ends with a bar of air, so nothing is cut.
            fluid_synth_all_notes_off(synth_, -1);
            frame_ = 0;
            next_ = 0;
            looped_ = true;
            SetRound(round_ + 1);
            // Back to the top of the loop, so the events at frame 0 are sent before any sound of
            // the new round is written.
            continue;
        }
        std::uint64_t until = endFrame_;
        if (next_ < events.size()) until = std::min(until, eventFrames_[next_]);
        // Due events are already sent and the end is already checked, so `until` lies beyond
        // frame_ and count is at least 1.
        const int count = int(std::min<std::uint64_t>(frames - done, until - frame_));
        float* out = stereo + 2 * done;
        // Left and right go into the same buffer at offsets 0 and 1 with a step of 2, which
        // interleaves them.
        fluid_synth_write_float(synth_, count, out, 0, 2, out, 1, 2);
        for (int i = 0; i < 2 * count; ++i) out[i] *= gain_;
        done += std::size_t(count);
        frame_ += std::uint64_t(count);
    }
}

#endif

} // namespace Engine::Sdl
