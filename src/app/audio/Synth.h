#pragma once
#include "engine/audio/Audio.h"

#include <memory>
#include <string>
#include <vector>

namespace App::Audio {

enum class Wave { SINE, TRIANGLE, SQUARE, SAW, NOISE };

// A mono buffer of float samples that placeholder sounds are painted into, then turned into a 16-bit clip.
class Synth {
public:
    static constexpr int SAMPLE_RATE = 22050;

    explicit Synth(float seconds) : samples_(std::size_t(seconds * float(SAMPLE_RATE)), 0.0f) {}

    // A note gliding from one frequency to another with an attack and an exponential decay; `vibrato` wobbles
    // the pitch by that fraction at `vibratoRate` Hz.
    void Tone(float start, float duration, float fromHz, float toHz, Wave wave, float volume, float attack = 0.005f,
              float decay = 0.0f, float vibrato = 0.0f, float vibratoRate = 0.0f);
    // Noise, low-passed by `smoothing` (0: white, towards 1: duller), with the same envelope.
    void Noise(float start, float duration, float volume, float smoothing, float attack = 0.002f, float decay = 0.0f);
    // Amplitude tremolo over a stretch (wing flutter).
    void Tremolo(float start, float duration, float rateHz, float depth);

    float Seconds() const { return float(samples_.size()) / float(SAMPLE_RATE); }
    std::shared_ptr<Engine::AudioClip> ToClip(const std::string& name, float gain = 1.0f) const;

private:
    std::vector<float> samples_;
    unsigned noiseState_ = 12345u;
};

} // namespace App::Audio
