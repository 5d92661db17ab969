/*
 * Synthesises a score frame by frame. Event times are turned into frame numbers for the current
 * round; Render dispatches the events that are due, sums the voices and, at the end of the piece,
 * starts the next round in its own key and pace. Program, pan and volume are kept per channel and
 * copied into a voice when its note starts, so a change affects only later notes and carries over
 * into the next round.
 */
#include "engine/audio/ToneScoreStream.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
constexpr double TWO_PI = 6.28318530717958647692;
constexpr std::size_t MAX_VOICES = 48;
constexpr int DRUMS = 9;

// Pianos, mallets, guitars, basses, harp and pizzicato, and the plucked folk instruments ring and fade.
bool Plucked(int program)
{
    return program < 16 || (program >= 24 && program < 40) || (program >= 45 && program <= 47) ||
           (program >= 104 && program < 112);
}
} // namespace

ToneScoreStream::ToneScoreStream(std::shared_ptr<const Midi::Score> score, int sampleRate, float gain, PiecePlace start)
    : score_(std::move(score)), sampleRate_(sampleRate), gain_(gain * LEVEL)
{
    std::fill(std::begin(pan_), std::end(pan_), 64);
    std::fill(std::begin(volume_), std::end(volume_), 100);
    eventFrames_.resize(score_->events.size());
    // Needs eventFrames_ at its full size, and sets the pace_ and endFrame_ used below. endFrame_
    // is at least 1, so endFrame_ - 1 cannot wrap.
    SetRound(std::max(0, start.round));
    voices_.reserve(MAX_VOICES);
    // Taken up where it was left: the settings as they stood there, the notes from there on.
    const std::uint64_t from = std::min(endFrame_ - 1, std::uint64_t(std::max(0.0, start.seconds) / pace_ * sampleRate_));
    for (; next_ < score_->events.size() && eventFrames_[next_] < from; ++next_)
        if (!score_->events[next_].IsNoteOn()) Dispatch(score_->events[next_]);
    frame_ = from;
}

void ToneScoreStream::SetRound(int round)
{
    round_ = round;
    const RoundVariation variation = VariationOfRound(round);
    transpose_ = variation.transpose;
    pace_ = variation.pace;
    // Events in time order get frames in the same order, which lets next_ sweep them once a round.
    // At pace 0.97 and 48000 Hz, an event at 10 s falls on frame 494845.
    for (std::size_t i = 0; i < eventFrames_.size(); ++i)
        eventFrames_[i] = std::uint64_t(std::llround(std::max(0.0, score_->events[i].time) / pace_ * sampleRate_));
    endFrame_ = std::max<std::uint64_t>(1, std::uint64_t(std::llround(score_->length / pace_ * sampleRate_)));
}

// Multiplying by the pace undoes the division in SetRound, so the place is in score seconds and
// holds at any pace.
PiecePlace ToneScoreStream::Place() const { return {round_, double(frame_) * pace_ / double(sampleRate_)}; }

void ToneScoreStream::NoteOn(int channel, int key, int velocity)
{
    // Making room before adding keeps the vector within its reserved capacity, so a new note does
    // not reallocate it.
    if (voices_.size() >= MAX_VOICES) voices_.erase(voices_.begin()); // the oldest gives way
    Voice v;
    v.channel = channel;
    v.key = key;
    v.drum = channel == DRUMS;
    v.plucked = v.drum || Plucked(program_[channel]);
    const double hz = 440.0 * std::pow(2.0, (key - 69) / 12.0);
    v.step = hz / sampleRate_;
    const float loud = float(velocity) / 127.0f * float(volume_[channel]) / 127.0f;
    v.amplitude = 0.25f * loud * loud;
    const float p = float(pan_[channel]) / 127.0f;
    // A quarter turn of cosine and sine keeps the sum of the squared gains at 1 for any pan.
    v.left = float(std::cos(p * TWO_PI / 4.0));
    v.right = float(std::sin(p * TWO_PI / 4.0));
    const float rate = float(sampleRate_);
    v.attack = 1.0f / (rate * (v.plucked ? 0.004f : 0.05f));
    // Low notes ring longer; drums are short.
    const float ring = v.drum ? 0.06f : (v.plucked ? float(std::clamp(2.2 - key / 60.0, 0.4, 1.6)) : 4.0f);
    // A factor per frame that brings the envelope down to 1/e after `ring` seconds: 2.2 - 60 / 60
    // = 1.2 s for a plucked key 60.
    v.decay = std::exp(-1.0f / (rate * ring));
    v.release = std::exp(-1.0f / (rate * (v.plucked ? 0.08f : 0.15f)));
    v.noise = unsigned(key * 2654435761u + 1u);
    voices_.push_back(v);
}

void ToneScoreStream::Dispatch(const Midi::Event& e)
{
    const int channel = e.Channel();
    // A drum's key chooses its sound rather than a pitch, so it is not transposed.
    const int key = channel == DRUMS ? e.data1 : std::clamp(e.data1 + transpose_, 0, 127);
    if (e.IsNoteOn()) {
        NoteOn(channel, key, e.data2);
    } else if (e.IsNoteOff()) {
        for (Voice& v : voices_)
            if (v.channel == channel && v.key == key && !v.drum) v.releasing = true;
    } else if (e.Kind() == 0xC0) {
        program_[channel] = e.data1;
    } else if (e.Kind() == 0xB0 && e.data1 == 10) {
        pan_[channel] = e.data2;
    } else if (e.Kind() == 0xB0 && e.data1 == 7) {
        volume_[channel] = e.data2;
    }
}

float ToneScoreStream::Sample(Voice& v)
{
    // Release overrides the other stages. Otherwise the envelope climbs in a straight line to 1,
    // and attack is then zeroed so that decaying below 1 does not set it climbing again.
    if (v.releasing) v.envelope *= v.release;
    else if (v.attack > 0.0f && v.envelope < 1.0f) v.envelope = std::min(1.0f, v.envelope + v.attack);
    else {
        v.attack = 0.0f;
        v.envelope *= v.decay;
    }
    if (v.drum) {
        v.noise = v.noise * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly and map to [-1, 1). The low-pass coefficient below
        // runs from 0.2 to 0.75 with the key, brighter as it grows: key 42 gives 0.2 + 6 * 0.05 =
        // 0.5.
        const float white = float(v.noise >> 8) / float(1u << 24) * 2.0f - 1.0f;
        v.filtered += (white - v.filtered) * (0.2f + float(v.key % 12) * 0.05f);
        return v.filtered * v.amplitude * v.envelope;
    }
    v.phase += v.step;
    if (v.phase >= 1.0) v.phase -= 1.0;
    const double x = v.phase * TWO_PI;
    // A warm tone: the fundamental with a little of the next two partials.
    const double tone = std::sin(x) + 0.3 * std::sin(2.0 * x) + (v.plucked ? 0.12 : 0.2) * std::sin(3.0 * x);
    return float(tone) * v.amplitude * v.envelope;
}

void ToneScoreStream::Render(float* stereo, std::size_t frames)
{
    const auto& events = score_->events;
    for (std::size_t f = 0; f < frames; ++f) {
        if (frame_ >= endFrame_) {
            // Released before SetRound changes the transposition, after which a note off would
            // look for another key. Offs that fall on endFrame_ itself are not dispatched, so
            // those notes end here too.
            for (Voice& v : voices_) v.releasing = true;
            frame_ = 0;
            next_ = 0;
            SetRound(round_ + 1);
        }
        while (next_ < events.size() && eventFrames_[next_] <= frame_) Dispatch(events[next_++]);
        float left = 0.0f, right = 0.0f;
        for (Voice& v : voices_) {
            const float s = Sample(v);
            left += s * v.left;
            right += s * v.right;
        }
        stereo[2 * f] = left * gain_;
        stereo[2 * f + 1] = right * gain_;
        ++frame_;
        if ((frame_ & 255) == 0)
            voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                         [](const Voice& v) { return v.attack == 0.0f && v.envelope < 1e-4f; }),
                          voices_.end());
    }
}

} // namespace Engine
