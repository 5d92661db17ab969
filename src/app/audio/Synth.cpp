/*
 * Paints sounds into one buffer of float samples and converts it to a 16-bit clip. Tone and Noise
 * add to what is there, so sounds can overlap in any order, while Tremolo multiplies the buffer
 * and must come after the sounds it should shake. Samples that fall outside the buffer are
 * dropped, so the length given at construction is final. ToClip leaves the buffer unchanged.
 */
#include "app/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace App::Audio {

namespace {
constexpr float TWO_PI = 6.28318530718f;

// One sample of the wave, from -1 to 1, for a phase counted in whole cycles. NOISE yields silence
// here; Synth::Noise makes the noise.
float Shape(Wave wave, float phase)
{
    const float p = phase - std::floor(phase);
    switch (wave) {
    case Wave::SINE: return std::sin(p * TWO_PI);
    case Wave::TRIANGLE: return 4.0f * std::abs(p - 0.5f) - 1.0f;
    case Wave::SQUARE: return p < 0.5f ? 1.0f : -1.0f;
    case Wave::SAW: return 2.0f * p - 1.0f;
    case Wave::NOISE: return 0.0f;
    }
    return 0.0f;
}

// Loudness at time t: a linear rise, then an exponential fall, or a steady level when decay is 0.
// An attack of 0 skips the division.
float Envelope(float t, float duration, float attack, float decay)
{
    if (t < attack) return t / attack;
    // Release over the last few milliseconds so that no note ends in a click.
    const float release = std::min(0.01f, duration * 0.2f);
    float e = decay > 0.0f ? std::exp(-(t - attack) / decay) : 1.0f;
    if (t > duration - release) e *= std::max(0.0f, (duration - t) / release);
    return e;
}
} // namespace

void Synth::Tone(float start, float duration, float fromHz, float toHz, Wave wave, float volume, float attack,
                 float decay, float vibrato, float vibratoRate)
{
    const int first = int(start * float(SAMPLE_RATE));
    const int count = int(duration * float(SAMPLE_RATE));
    const float dt = 1.0f / float(SAMPLE_RATE);
    // Glide and decay as per-sample factors: a long track stays cheap to make.
    const float glide = std::pow(toHz / fromHz, 1.0f / float(std::max(1, count)));
    // Multiplying by this once per sample gives the same curve as Envelope without an exp each
    // time. The glide works by ratio too: 260 to 820 Hz passes about 462 Hz halfway.
    const float fade = decay > 0.0f ? std::exp(-dt / decay) : 1.0f;
    const float release = std::min(0.01f, duration * 0.2f);
    float hz = fromHz, level = 1.0f, phase = 0.0f;
    for (int i = 0; i < count; ++i, hz *= glide) {
        const int index = first + i;
        const float t = float(i) * dt;
        if (t >= attack) level *= fade;
        // Pitch and level have moved on already, so a note that begins before the buffer enters at
        // the right point of its glide and decay.
        if (index < 0 || index >= int(samples_.size())) continue;
        float f = hz;
        if (vibrato > 0.0f) f *= 1.0f + vibrato * std::sin(TWO_PI * vibratoRate * t);
        // Adding up the phase keeps the wave continuous while the frequency changes; computing it
        // from t would make jumps.
        phase += f * dt;
        if (phase >= 1.0f) phase -= 1.0f;
        float e = t < attack ? t / attack : level;
        if (t > duration - release) e *= std::max(0.0f, (duration - t) / release);
        samples_[std::size_t(index)] += Shape(wave, phase) * volume * e;
    }
}

void Synth::Noise(float start, float duration, float volume, float smoothing, float attack, float decay)
{
    const int first = int(start * float(SAMPLE_RATE));
    const int count = int(duration * float(SAMPLE_RATE));
    float filtered = 0.0f;
    for (int i = 0; i < count; ++i) {
        const int index = first + i;
        if (index < 0 || index >= int(samples_.size())) continue;
        // The state carries over between calls, so successive bursts differ, yet a new Synth
        // repeats the same sequence and a sound comes out alike each time. Unsigned overflow wraps
        // by definition.
        noiseState_ = noiseState_ * 1664525u + 1013904223u;
        const float white = float(noiseState_ >> 8) / float(1u << 24) * 2.0f - 1.0f;
        filtered = filtered * smoothing + white * (1.0f - smoothing);
        const float t = float(i) / float(SAMPLE_RATE);
        // Smoothing takes away loudness, and the last factor gives some back: 2.8 times at 0.9.
        samples_[std::size_t(index)] += filtered * volume * Envelope(t, duration, attack, decay) * (1.0f + smoothing * 2.0f);
    }
}

void Synth::Tremolo(float start, float duration, float rateHz, float depth)
{
    const int first = int(start * float(SAMPLE_RATE));
    const int count = int(duration * float(SAMPLE_RATE));
    for (int i = 0; i < count; ++i) {
        const int index = first + i;
        if (index < 0 || index >= int(samples_.size())) continue;
        const float t = float(i) / float(SAMPLE_RATE);
        samples_[std::size_t(index)] *= 1.0f - depth * (0.5f + 0.5f * std::sin(TWO_PI * rateHz * t));
    }
}

std::shared_ptr<Engine::AudioClip> Synth::ToClip(const std::string& name, float gain) const
{
    auto clip = std::make_shared<Engine::AudioClip>();
    clip->name = name;
    clip->sampleRate = SAMPLE_RATE;
    clip->channels = 1;
    clip->samples.reserve(samples_.size());
    for (float s : samples_) {
        // A soft limiter keeps overlapping notes from clipping harshly.
        const float x = std::clamp(s * gain, -3.0f, 3.0f);
        // Close to tanh, and exactly 1 at x = 3, where the clamp sits. A sum of 1 becomes 0.78,
        // and the peak of 30000 fits 16 bits.
        const float v = x * (27.0f + x * x) / (27.0f + 9.0f * x * x);
        clip->samples.push_back(std::int16_t(std::lround(v * 30000.0f)));
    }
    return clip;
}

} // namespace App::Audio
