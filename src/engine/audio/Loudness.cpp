/*
 * Measures loudness by filtering each channel, collecting the squared result into blocks of a
 * tenth of a second and deriving sliding or gated readings from those. Filter state and the partly
 * filled block carry over between calls to Add, so audio must arrive in stream order, in chunks of
 * any size. Readings use completed blocks only.
 */
#include "engine/audio/Loudness.h"

#include "engine/Error.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

LoudnessMeter::LoudnessMeter(int sampleRate, int channels) : sampleRate_(sampleRate), channels_(channels)
{
    Require(sampleRate > 0 && channels > 0, "A loudness meter needs a sample rate and channels");
    const double pi = 3.14159265358979323846;
    // The two K-weighting stages, derived for any sample rate from their analogue corners.
    Biquad shelf{};
    {
        const double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
        // The tangent maps the analogue corner onto this sample rate. The gain is in decibels, so
        // about 4 dB becomes an amplitude factor vh of about 1.58.
        const double k = std::tan(pi * f0 / sampleRate), vh = std::pow(10.0, gain / 20.0);
        const double vb = std::pow(vh, 0.4996667741545416);
        const double a0 = 1.0 + k / q + k * k;
        shelf.b0 = (vh + vb * k / q + k * k) / a0;
        shelf.b1 = 2.0 * (k * k - vh) / a0;
        shelf.b2 = (vh - vb * k / q + k * k) / a0;
        shelf.a1 = 2.0 * (k * k - 1.0) / a0;
        shelf.a2 = (1.0 - k / q + k * k) / a0;
    }
    Biquad highPass{};
    {
        const double f0 = 38.13547087602444, q = 0.5003270373238773;
        const double k = std::tan(pi * f0 / sampleRate);
        const double a0 = 1.0 + k / q + k * k;
        highPass.b0 = 1.0;
        highPass.b1 = -2.0;
        highPass.b2 = 1.0;
        highPass.a1 = 2.0 * (k * k - 1.0) / a0;
        highPass.a2 = (1.0 - k / q + k * k) / a0;
    }
    shelf_.assign(std::size_t(channels), shelf);
    highPass_.assign(std::size_t(channels), highPass);
    // At 48000 Hz a block is 4800 frames; a frame holds one sample for every channel.
    blockFrames_ = std::size_t(sampleRate) / 10;
}

void LoudnessMeter::Add(const float* interleaved, std::size_t frames)
{
    for (std::size_t f = 0; f < frames; ++f) {
        for (int c = 0; c < channels_; ++c) {
            const double x = interleaved[f * std::size_t(channels_) + std::size_t(c)];
            // The peak is taken from the raw sample, before the filters alter it.
            peak_ = std::max(peak_, std::abs(x));
            const double y = highPass_[std::size_t(c)].Run(shelf_[std::size_t(c)].Run(x));
            current_ += y * y;
        }
        if (++inBlock_ == blockFrames_) {
            // Divided by frames and not by channels, so the channels' energies add up: the same
            // signal on two channels reads about 3 dB higher than on one.
            blocks_.push_back(current_ / double(blockFrames_));
            current_ = 0.0;
            inBlock_ = 0;
        }
    }
    frames_ += frames;
}

double LoudnessMeter::ToLufs(double meanSquare)
{
    // A mean square of 0.1 gives -10.691. Silence has no logarithm and reads as minus infinity.
    return meanSquare > 0.0 ? -0.691 + 10.0 * std::log10(meanSquare) : -std::numeric_limits<double>::infinity();
}

std::vector<double> LoudnessMeter::Series(int blocks) const
{
    std::vector<double> out;
    double sum = 0.0;
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        sum += blocks_[i];
        // A running sum saves adding up every window again. With a window of 4, the first value
        // comes out at i = 3, and at i = 4 block 0 is dropped, so 7 blocks give 4 values. Rounding
        // in the subtraction can leave a tiny negative sum, hence the clamp to zero.
        if (i >= std::size_t(blocks)) sum -= blocks_[i - std::size_t(blocks)];
        if (i + 1 >= std::size_t(blocks)) out.push_back(ToLufs(std::max(0.0, sum) / blocks));
    }
    return out;
}

double LoudnessMeter::Max(int blocks) const
{
    const std::vector<double> series = Series(blocks);
    if (series.empty()) return -std::numeric_limits<double>::infinity();
    return *std::max_element(series.begin(), series.end());
}

double LoudnessMeter::Integrated() const
{
    // Gating blocks of 400 ms every 100 ms.
    std::vector<double> gating;
    // Fewer than four completed blocks leave this empty, and the result is then minus infinity.
    for (std::size_t i = 3; i < blocks_.size(); ++i)
        gating.push_back((blocks_[i] + blocks_[i - 1] + blocks_[i - 2] + blocks_[i - 3]) / 4.0);
    // Averages the energies and not the decibel values, and returns zero when no block passes.
    auto meanAbove = [&](double threshold) {
        double sum = 0.0;
        std::size_t n = 0;
        for (double z : gating)
            if (ToLufs(z) > threshold) {
                sum += z;
                ++n;
            }
        return n ? sum / double(n) : 0.0;
    };
    const double ungated = meanAbove(-70.0);
    if (ungated <= 0.0) return -std::numeric_limits<double>::infinity();
    // The second threshold lies 10 below the first result: if that is -20, only blocks above -30
    // count, so quiet passages do not pull the reading down.
    return ToLufs(meanAbove(ToLufs(ungated) - 10.0));
}

} // namespace Engine
