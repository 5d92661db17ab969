#include "engine/audio/Loudness.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int RATE = 48000;

std::vector<float> Sine(double seconds, double amplitude, double hz = 997.0, int channels = 2)
{
    std::vector<float> out;
    const auto frames = std::size_t(seconds * RATE);
    for (std::size_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) out.push_back(float(amplitude * std::sin(2.0 * M_PI * hz * double(f) / RATE)));
    return out;
}

double Integrated(const std::vector<float>& stereo)
{
    Engine::LoudnessMeter meter(RATE, 2);
    meter.Add(stereo.data(), stereo.size() / 2);
    return meter.Integrated();
}

// A 1 kHz tone in both channels reads as its peak level in dBFS: the meters' own calibration.
TEST(Loudness, AToneInBothChannelsReadsAtItsPeakLevel)
{
    for (double dbfs : {-6.0, -20.0, -23.0, -40.0})
        EXPECT_NEAR(Integrated(Sine(5.0, std::pow(10.0, dbfs / 20.0))), dbfs, 0.1) << dbfs;
}

TEST(Loudness, OneChannelIsThreeDecibelsQuieterAndTheMeterWorksAtOtherRates)
{
    Engine::LoudnessMeter mono(RATE, 1);
    const auto tone = Sine(4.0, 0.1, 997.0, 1);
    mono.Add(tone.data(), tone.size());
    EXPECT_NEAR(mono.Integrated(), -23.01, 0.1);
    Engine::LoudnessMeter at22k(22050, 2);
    std::vector<float> low;
    for (int f = 0; f < 22050 * 4; ++f)
        for (int c = 0; c < 2; ++c) low.push_back(float(0.1 * std::sin(2.0 * M_PI * 997.0 * f / 22050.0)));
    at22k.Add(low.data(), low.size() / 2);
    EXPECT_NEAR(at22k.Integrated(), -20.0, 0.2);
}

TEST(Loudness, SilenceIsLeftOutOfTheIntegratedFigureButNotOutOfTheMaxima)
{
    std::vector<float> tone = Sine(6.0, 0.1);
    std::vector<float> withSilence = tone;
    withSilence.resize(tone.size() * 3, 0.0f);
    // Only the gating blocks that straddle the tone's end pull it down a little.
    EXPECT_NEAR(Integrated(withSilence), Integrated(tone), 0.2);
    EXPECT_TRUE(std::isinf(Integrated(std::vector<float>(RATE * 4, 0.0f))));

    // A loud short burst over a quiet tone: the momentary maximum finds it, the 3 s window spreads it.
    std::vector<float> quiet = Sine(10.0, 0.01);
    const std::vector<float> burst = Sine(0.4, 0.5);
    std::copy(burst.begin(), burst.end(), quiet.begin() + std::ptrdiff_t(5 * RATE * 2));
    Engine::LoudnessMeter meter(RATE, 2);
    meter.Add(quiet.data(), quiet.size() / 2);
    EXPECT_NEAR(meter.MaxMomentary(), 20.0 * std::log10(0.5), 0.5);
    EXPECT_NEAR(meter.MaxShortTerm(), 20.0 * std::log10(0.5) + 10.0 * std::log10(0.4 / 3.0), 0.5);
    EXPECT_NEAR(meter.SamplePeak(), 0.5, 0.001);
}

} // namespace
