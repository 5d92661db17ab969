/*
 * Checks the game's sound effects as sample data, without playing them. One pair of tests goes
 * through the real effects for length, peak and loudness; the other feeds synthetic 997 Hz tones
 * to the loudness meter and the level adjustment, where the right answer can be worked out by
 * hand.
 */
#include "app/audio/Sounds.h"
#include "engine/Scene.h"
#include "game/audio/GameFx.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Widening to int before the absolute value lets -32768 count as 32768; a clip without samples
// gives 0.
int Peak(const Engine::AudioClip& clip)
{
    int peak = 0;
    for (auto s : clip.samples) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

TEST(Sounds, EveryEffectHasAShortAudibleClipThatDoesNotClip)
{
    Engine::Scene scene;
    Engine::SceneObject* object = scene.CreateObject("Fx");
    object->AddComponent<Engine::AudioSource>();
    auto* fx = object->AddComponent<Game::Audio::GameFx>();
    App::Audio::ConfigureFx(*fx);
    // The list is kept by hand: a new clip field in the component is checked here only once it is
    // added.
    for (const auto* clip : {&fx->allLevelsCompleted, &fx->bounce, &fx->button, &fx->characterSelected,
                             &fx->coinIncrease, &fx->fall, &fx->fireworks, &fx->flyBumblebee, &fx->flyButterfly,
                             &fx->goalReached, &fx->hatch, &fx->hint, &fx->jump, &fx->land, &fx->levelCompleted,
                             &fx->outOfMoves, &fx->pushed, &fx->stop, &fx->takeOff, &fx->undo, &fx->walkSnail,
                             &fx->walkLadybug, &fx->walkSpider, &fx->walkCaterpillar, &fx->walkBeetle,
                             &fx->walkCockroach, &fx->crawlCockroach}) {
        // Must be an assertion that ends the test, since the next line dereferences the clip.
        ASSERT_NE(*clip, nullptr);
        const auto& c = **clip;
        EXPECT_GT(c.Length(), 0.03f) << c.name;
        EXPECT_LT(c.Length(), 2.0f) << c.name;
        EXPECT_GT(Peak(c), 1000) << c.name << " is silent";
        EXPECT_LE(Peak(c), 30000) << c.name;
    }
}

// Beside music at -23 LUFS, every effect's loudest moment stays within 6 LU of it, the fanfares included, and
// short clicks stay clear of full scale.
TEST(Sounds, EveryEffectSitsWithinSixLoudnessUnitsOfTheMusic)
{
    for (const auto& clip : App::Audio::PrepareFx()) {
        const double loudness = App::Audio::MaxMomentaryLoudness(*clip);
        EXPECT_GE(loudness, -23.0 - 6.0) << clip->name;
        EXPECT_LE(loudness, -23.0 + 6.0) << clip->name;
        EXPECT_LE(Peak(*clip), 29000) << clip->name;
    }
}

// A mono clip plays from both speakers: it is measured so, as loud as the same tone in stereo.
TEST(Sounds, AMonoClipIsMeasuredAsItSoundsFromBothChannels)
{
    Engine::AudioClip mono, stereo;
    mono.sampleRate = stereo.sampleRate = 22050;
    stereo.channels = 2;
    for (int i = 0; i < 22050; ++i) {
        // A tenth of full scale: such a sine measures about -23 LUFS in one channel, and two equal
        // channels add 3 dB, giving the -20 expected below.
        const auto s = std::int16_t(3276.7f * std::sin(6.2831853f * 997.0f * float(i) / 22050.0f));
        mono.samples.push_back(s);
        stereo.samples.insert(stereo.samples.end(), {s, s});
    }
    EXPECT_NEAR(App::Audio::MaxMomentaryLoudness(mono), -20.0, 0.2);
    EXPECT_NEAR(App::Audio::MaxMomentaryLoudness(stereo), -20.0, 0.2);
}

TEST(Sounds, EffectLevelsBringAClipToItsLoudnessButNotPastThePeakCeiling)
{
    auto tone = [](float amplitude, float seconds) {
        Engine::AudioClip clip;
        clip.name = "tone";
        clip.sampleRate = 22050;
        for (int i = 0; i < int(seconds * 22050.0f); ++i)
            clip.samples.push_back(std::int16_t(amplitude * 32767.0f * std::sin(6.2831853f * 997.0f * float(i) / 22050.0f)));
        return clip;
    };
    App::Audio::EffectLevels levels;
    levels.loudness = -30.0f;
    levels.peak = 0.5f;
    levels.byName["tone"] = -26.0f;
    // Measures about -40, so reaching -26 takes 14 dB and lifts the peak only to about 0.05, well
    // under the ceiling. The entry by name must win over the general -30.
    Engine::AudioClip quiet = tone(0.01f, 1.0f);
    levels.Apply(quiet);
    EXPECT_NEAR(App::Audio::MaxMomentaryLoudness(quiet), -26.0, 0.3);
    Engine::AudioClip click = tone(0.1f, 0.02f);
    // Even a steady tone of this amplitude measures -20; 17 dB more would put the peak near 0.7,
    // so the 0.5 ceiling decides.
    levels.byName["tone"] = -3.0f;
    levels.Apply(click);
    EXPECT_NEAR(Peak(click), 0.5 * 32767, 200);
}

} // namespace
