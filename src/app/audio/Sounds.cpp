/*
 * Synthesizes the game's sound effects in code, evens out their loudness and hands them to the
 * effects object. A single recipe table drives everything: each entry pairs a member of GameFx
 * with a function that builds its clip, and the position in the table is the index shared by
 * preparing and applying. A fresh clip is measured, scaled once by EffectLevels, and only then
 * assigned. The levels come from configuration, so preparing clips reads a resource as well as
 * computing samples.
 */
#include "app/audio/Sounds.h"

#include "app/audio/Synth.h"
#include "engine/ConfigReader.h"
#include "engine/Resources.h"
#include "engine/audio/Loudness.h"
#include "game/audio/GameFx.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace App::Audio {

namespace {

// Equal temperament: twelve semitones double the frequency, so 0 gives 440 Hz, -12 gives 220 Hz
// and 3 about 523 Hz.
float Note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, float(semitonesFromA4) / 12.0f); }

// Feet: a few quick soft ticks at a pitch and spacing that suit the creature.
std::shared_ptr<Engine::AudioClip> Steps(const char* name, int count, float spacing, float hz, float volume, Wave wave)
{
    // The extra 0.08 s leaves room for the last tick: 8 ticks 0.035 s apart get 0.36 s, and the
    // last runs from 0.245 to 0.295 s.
    Synth s(spacing * float(count) + 0.08f);
    for (int i = 0; i < count; ++i) {
        // Odd ticks start a tenth higher so the feet don't sound identical: with hz 2400 the
        // starts alternate between 2400 and 2640, and both end at 1680.
        s.Tone(spacing * float(i), 0.05f, hz * (i % 2 ? 1.1f : 1.0f), hz * 0.7f, wave, volume, 0.002f, 0.015f);
        s.Noise(spacing * float(i), 0.02f, volume * 0.3f, 0.5f, 0.001f, 0.006f);
    }
    return s.ToClip(name);
}

std::shared_ptr<Engine::AudioClip> Arpeggio(const char* name, const std::vector<int>& notes, float spacing, float length,
                                            float volume)
{
    // Notes overlap when length exceeds spacing, so the buffer must hold the last one in full:
    // four notes at 0.07 s with length 0.4 s get 0.68 s, and the last ends at 0.61 s.
    Synth s(spacing * float(notes.size()) + length);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const float f = Note(notes[i]);
        s.Tone(spacing * float(i), length, f, f, Wave::SINE, volume, 0.004f, length * 0.35f);
        // The octave above at a quarter of the volume brightens the plain sine.
        s.Tone(spacing * float(i), length, f * 2.0f, f * 2.0f, Wave::SINE, volume * 0.25f, 0.004f, length * 0.2f);
    }
    return s.ToClip(name);
}

using Game::Audio::GameFx;

// Every effect with the member it fills and how it is made.
struct FxRecipe {
    // A pointer to member lets ApplyFx fill any field in one loop, without a case per effect.
    GameFx::Clip GameFx::*member;
    std::function<GameFx::Clip()> make;
};

// The table is built on the first call and shared afterwards; C++ guarantees that initialization
// of a local static is thread-safe. Its order ties clip i to member i, so a new effect needs just
// one entry here.
const std::vector<FxRecipe>& FxRecipes()
{
    static const std::vector<FxRecipe> RECIPES = {
        {&GameFx::walkSnail, [] {
            Synth s(0.5f);
            s.Noise(0.0f, 0.45f, 0.35f, 0.93f, 0.08f, 0.2f);
            s.Tone(0.0f, 0.45f, 140.0f, 110.0f, Wave::SINE, 0.15f, 0.08f, 0.2f);
            return s.ToClip("walk snail");
        }},
        {&GameFx::walkSpider, [] { return Steps("walk spider", 8, 0.035f, 2400.0f, 0.12f, Wave::TRIANGLE); }},
        {&GameFx::walkLadybug, [] { return Steps("walk ladybug", 5, 0.05f, 1500.0f, 0.15f, Wave::TRIANGLE); }},
        {&GameFx::walkCaterpillar, [] {
            Synth s(0.45f);
            // Starts at 0, 0.13 and 0.26 s leave a 0.01 s gap between the 0.12 s tones, giving
            // three separate pulses.
            for (int i = 0; i < 3; ++i) s.Tone(0.13f * float(i), 0.12f, 300.0f, 420.0f, Wave::SINE, 0.2f, 0.03f, 0.05f);
            return s.ToClip("walk caterpillar");
        }},
        {&GameFx::walkBeetle, [] { return Steps("walk beetle", 4, 0.07f, 420.0f, 0.3f, Wave::SINE); }},
        {&GameFx::walkCockroach, [] { return Steps("walk cockroach", 10, 0.028f, 3000.0f, 0.1f, Wave::SQUARE); }},
        {&GameFx::crawlCockroach, [] {
            Synth s(0.4f);
            s.Noise(0.0f, 0.38f, 0.25f, 0.3f, 0.02f, 0.0f);
            s.Tremolo(0.0f, 0.38f, 40.0f, 0.8f);
            return s.ToClip("crawl cockroach");
        }},
        {&GameFx::jump, [] {
            Synth s(0.3f);
            s.Tone(0.0f, 0.25f, 260.0f, 820.0f, Wave::TRIANGLE, 0.3f, 0.005f, 0.12f);
            return s.ToClip("jump");
        }},
        {&GameFx::land, [] {
            Synth s(0.15f);
            s.Tone(0.0f, 0.12f, 180.0f, 70.0f, Wave::SINE, 0.5f, 0.002f, 0.04f);
            s.Noise(0.0f, 0.05f, 0.2f, 0.8f, 0.001f, 0.02f);
            return s.ToClip("land");
        }},
        {&GameFx::takeOff, [] {
            Synth s(0.3f);
            s.Noise(0.0f, 0.28f, 0.3f, 0.85f, 0.1f, 0.1f);
            s.Tone(0.0f, 0.28f, 300.0f, 600.0f, Wave::SINE, 0.1f, 0.1f, 0.1f);
            return s.ToClip("take off");
        }},
        {&GameFx::flyBumblebee, [] {
            Synth s(0.5f);
            s.Tone(0.0f, 0.48f, 170.0f, 190.0f, Wave::SAW, 0.2f, 0.04f, 0.0f, 0.04f, 9.0f);
            return s.ToClip("fly bumblebee");
        }},
        {&GameFx::flyButterfly, [] {
            Synth s(0.5f);
            s.Noise(0.0f, 0.48f, 0.35f, 0.9f, 0.04f, 0.0f);
            s.Tremolo(0.0f, 0.48f, 11.0f, 0.9f);
            return s.ToClip("fly butterfly");
        }},
        {&GameFx::bounce, [] {
            Synth s(0.35f);
            s.Tone(0.0f, 0.3f, 220.0f, 480.0f, Wave::SINE, 0.4f, 0.003f, 0.1f, 0.08f, 25.0f);
            return s.ToClip("bounce");
        }},
        {&GameFx::fall, [] {
            Synth s(0.7f);
            s.Tone(0.0f, 0.65f, 900.0f, 160.0f, Wave::SINE, 0.25f, 0.01f, 0.35f);
            return s.ToClip("fall");
        }},
        {&GameFx::stop, [] {
            Synth s(0.08f);
            s.Tone(0.0f, 0.06f, 700.0f, 500.0f, Wave::SINE, 0.12f, 0.002f, 0.02f);
            return s.ToClip("stop");
        }},
        {&GameFx::pushed, [] {
            Synth s(0.3f);
            s.Tone(0.0f, 0.1f, 160.0f, 90.0f, Wave::SINE, 0.5f, 0.002f, 0.05f);
            s.Noise(0.02f, 0.25f, 0.15f, 0.7f, 0.01f, 0.1f);
            return s.ToClip("pushed");
        }},
        {&GameFx::hatch, [] {
            Synth s(0.5f);
            // The three cracks are over by 0.17 s, before the rising tone begins at 0.22 s.
            for (int i = 0; i < 3; ++i) s.Noise(0.07f * float(i), 0.03f, 0.5f, 0.2f, 0.001f, 0.01f);
            s.Tone(0.22f, 0.2f, 500.0f, 1200.0f, Wave::SINE, 0.3f, 0.003f, 0.08f);
            return s.ToClip("hatch");
        }},
        {&GameFx::goalReached, [] { return Arpeggio("goal reached", {3, 7, 10, 15}, 0.07f, 0.4f, 0.25f); }},
        {&GameFx::levelCompleted, [] { return Arpeggio("level completed", {3, 7, 10, 15, 10, 15, 19}, 0.1f, 0.6f, 0.22f); }},
        {&GameFx::allLevelsCompleted, [] { return Arpeggio("all levels completed", {3, 7, 10, 15, 19, 22, 27}, 0.12f, 0.9f, 0.22f); }},
        {&GameFx::fireworks, [] {
            Synth s(1.2f);
            for (int i = 0; i < 6; ++i) {
                // Odd bursts are delayed by 0.05 s for an uneven rhythm: they start at 0, 0.2,
                // 0.3, 0.5, 0.6 and 0.8 s. The last ends at 1.1 s, inside the 1.2 s buffer.
                const float t = 0.15f * float(i) + 0.05f * float(i % 2);
                s.Noise(t, 0.3f, 0.35f, 0.1f, 0.001f, 0.08f);
            }
            return s.ToClip("fireworks");
        }},
        {&GameFx::button, [] {
            Synth s(0.08f);
            s.Tone(0.0f, 0.05f, 1200.0f, 900.0f, Wave::SINE, 0.25f, 0.001f, 0.015f);
            return s.ToClip("button");
        }},
        {&GameFx::characterSelected, [] {
            Synth s(0.12f);
            s.Tone(0.0f, 0.1f, 600.0f, 900.0f, Wave::SINE, 0.2f, 0.002f, 0.03f);
            return s.ToClip("character selected");
        }},
        {&GameFx::hint, [] { return Arpeggio("hint", {15, 22, 27}, 0.05f, 0.3f, 0.18f); }},
        {&GameFx::undo, [] {
            Synth s(0.35f);
            s.Tone(0.0f, 0.3f, 900.0f, 300.0f, Wave::TRIANGLE, 0.2f, 0.02f, 0.12f);
            s.Noise(0.0f, 0.3f, 0.1f, 0.9f, 0.05f, 0.1f);
            return s.ToClip("undo");
        }},
        {&GameFx::outOfMoves, [] {
            Synth s(0.8f);
            s.Tone(0.0f, 0.35f, Note(-2), Note(-2), Wave::TRIANGLE, 0.25f, 0.01f, 0.2f);
            // Starts 0.05 s before the first tone ends, so the two overlap, and sinks a semitone
            // from about 311 to 294 Hz.
            s.Tone(0.3f, 0.45f, Note(-6), Note(-7), Wave::TRIANGLE, 0.25f, 0.01f, 0.25f);
            return s.ToClip("out of moves");
        }},
        {&GameFx::coinIncrease, [] { return Arpeggio("coin", {19, 26}, 0.06f, 0.25f, 0.2f); }},
    };
    return RECIPES;
}

} // namespace

// The clips are complete before the first assignment, so a failure while preparing leaves fx as it
// was.
void ConfigureFx(Game::Audio::GameFx& fx) { ApplyFx(PrepareFx(), fx); }

PreparedFx PrepareFx()
{
    PreparedFx clips;
    // Read once for the whole batch, and before any synthesis, so bad levels fail early.
    const EffectLevels levels = EffectLevels::Load();
    for (const FxRecipe& recipe : FxRecipes()) {
        clips.push_back(recipe.make());
        levels.Apply(*clips.back());
    }
    return clips;
}

EffectLevels EffectLevels::Load(const std::string& source)
{
    const Engine::Json json = Engine::ConfigReader::ParseObject(Engine::Resources::LoadTextOrFail(source), source);
    const Engine::ConfigReader effects = Engine::ConfigReader(json, source).Object("effects");
    EffectLevels levels;
    levels.loudness = effects.Float("loudness", -70.0f, 0.0f);
    levels.peak = effects.Float("peak", 0.01f, 1.0f);
    // The table of exceptions is optional; without it each effect gets the common loudness.
    if (effects.Has("byName")) {
        const Engine::ConfigReader byName = effects.Object("byName");
        for (auto it = byName.Raw().begin(); it != byName.Raw().end(); ++it)
            levels.byName[it.key()] = byName.Float(it.key(), -70.0f, 0.0f);
    }
    return levels;
}

float EffectLevels::For(const std::string& name) const
{
    auto it = byName.find(name);
    return it != byName.end() ? it->second : loudness;
}

double MaxMomentaryLoudness(const Engine::AudioClip& clip)
{
    // A mono clip plays from both speakers, so it is measured as two channels, as the music is.
    const int channels = std::max(2, clip.channels);
    // A mono clip gives 2 channels and 2 copies of each sample, a stereo clip 2 channels and 1
    // copy. The inner max avoids dividing by zero when a clip reports no channels.
    const std::size_t copies = std::size_t(channels / std::max(1, clip.channels));
    Engine::LoudnessMeter meter(clip.sampleRate, channels);
    std::vector<float> samples;
    samples.reserve(clip.samples.size() * copies);
    for (std::int16_t s : clip.samples)
        for (std::size_t c = 0; c < copies; ++c) samples.push_back(float(s) / 32768.0f);
    // Silence after the sound, so that the 400 ms windows take in all of it, however short.
    samples.resize(samples.size() + std::size_t(clip.sampleRate / 2 * channels), 0.0f);
    // The meter is given frames, not single samples. A mono clip of 22050 samples at 44100 Hz
    // becomes 44100 interleaved values, the half second of silence adds 44100 more, and the meter
    // gets 44100 frames.
    meter.Add(samples.data(), samples.size() / std::size_t(channels));
    return meter.MaxMomentary();
}

// Scales the clip in place by one gain, so its shape is kept. With a target of -27 and a
// measurement of -21 the gain is 10^(-6/20), about 0.5. At a measurement of -47 it would be 10,
// but a highest sample of 8000 and a peak of 0.8 limit it to about 3.28.
void EffectLevels::Apply(Engine::AudioClip& clip) const
{
    const double measured = MaxMomentaryLoudness(clip);
    // Minus infinity would ask for infinite gain, the peak limit would win, and a clip too quiet
    // to measure would be raised to the ceiling. Such a clip stays unchanged.
    if (!std::isfinite(measured)) return;
    // Starting at 1 keeps the division below defined for an empty or all-zero clip.
    int peak = 1;
    for (std::int16_t s : clip.samples) peak = std::max(peak, std::abs(int(s)));
    // To its level, but never louder than the peak allows: short clicks reach their ceiling first.
    const double gain = std::min(std::pow(10.0, (double(For(clip.name)) - measured) / 20.0),
                                 double(this->peak) * 32767.0 / double(peak));
    // Narrowing to 16 bits could wrap a loud sample to the opposite sign, so the rounded value is
    // clamped first.
    for (std::int16_t& s : clip.samples) s = std::int16_t(std::clamp(std::lround(s * gain), -32767L, 32767L));
}

std::size_t FxCount() { return FxRecipes().size(); }

// Gives the same clip as that position in the full batch, but reads the levels again on each call.
// An index past the end gives null.
std::shared_ptr<Engine::AudioClip> PrepareFx(std::size_t index)
{
    if (index >= FxRecipes().size()) return nullptr;
    std::shared_ptr<Engine::AudioClip> clip = FxRecipes()[index].make();
    EffectLevels::Load().Apply(*clip);
    return clip;
}

void ApplyFx(const PreparedFx& clips, Game::Audio::GameFx& fx)
{
    const auto& recipes = FxRecipes();
    // Clips must be in recipe order. A shorter list stops the loop early, and the remaining
    // members keep what they held.
    for (std::size_t i = 0; i < recipes.size() && i < clips.size(); ++i) fx.*recipes[i].member = clips[i];
}

} // namespace App::Audio
