#include "engine/audio/MusicStream.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// A stream holding one value on its left channel, so that what each stream contributes can be read apart.
class Level : public Engine::MusicStream {
public:
    explicit Level(float value) : value_(value) {}
    void Render(float* stereo, std::size_t frames) override
    {
        for (std::size_t f = 0; f < frames; ++f) {
            stereo[2 * f] = value_;
            stereo[2 * f + 1] = -value_;
        }
    }

private:
    float value_;
};

constexpr int RATE = 1000;

std::vector<float> Play(Engine::Crossfader& fader, std::size_t frames)
{
    std::vector<float> out(frames * 2);
    fader.Render(out.data(), frames);
    return out;
}

TEST(Crossfader, ANewPieceRisesAsTheOldFallsWithEqualPower)
{
    Engine::Crossfader fader(RATE);
    fader.Start(std::make_shared<Level>(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Play(fader, 10)[0], 1.0f);
    // Two streams of different values: the old one's gain is cos, the new one's sin of the same angle.
    fader.Start(std::make_shared<Level>(0.001f), 1.0f);
    const std::vector<float> fade = Play(fader, 1000);
    for (std::size_t f : {0u, 250u, 500u, 750u, 999u}) {
        const double angle = double(f) / 1000.0 * M_PI / 2.0;
        EXPECT_NEAR(fade[2 * f], std::cos(angle) + 0.001 * std::sin(angle), 1e-4) << f;
    }
    EXPECT_EQ(fader.Playing(), 1u);
    EXPECT_EQ(fader.TakeRetired().size(), 1u);
    EXPECT_NEAR(Play(fader, 10)[0], 0.001f, 1e-6);
    EXPECT_TRUE(fader.TakeRetired().empty());
}

TEST(Crossfader, AChangeDuringAFadeTakesOverFromWhereTheGainsStand)
{
    Engine::Crossfader fader(RATE);
    fader.Start(std::make_shared<Level>(1.0f), 0.0f);
    fader.Start(std::make_shared<Level>(0.0f), 1.0f);
    const float halfway = Play(fader, 500)[2 * 499];
    fader.Start(std::make_shared<Level>(0.0f), 1.0f);
    // No jump where the third piece comes in: the first stream goes on falling from its level.
    EXPECT_NEAR(Play(fader, 1)[0], halfway, 0.01f);
    Play(fader, 1000);
    EXPECT_EQ(fader.Playing(), 1u);
    EXPECT_EQ(fader.TakeRetired().size(), 2u);
}

TEST(Crossfader, VolumeGlidesAndStopFadesOut)
{
    Engine::Crossfader fader(RATE);
    fader.Start(std::make_shared<Level>(1.0f), 0.0f);
    Play(fader, 10);
    fader.SetVolume(0.0f);
    const std::vector<float> glide = Play(fader, 40);
    EXPECT_GT(glide[0], 0.9f);                // not at once
    EXPECT_FLOAT_EQ(glide[2 * 39], 0.0f);     // but within about 20 ms
    fader.SetVolume(1.0f);
    Play(fader, 40);
    fader.Stop(0.1f);
    Play(fader, 100);
    EXPECT_EQ(fader.Playing(), 0u);
    EXPECT_FLOAT_EQ(Play(fader, 5)[0], 0.0f);
}

} // namespace
