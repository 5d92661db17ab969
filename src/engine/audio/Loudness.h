#pragma once
#include <cstddef>
#include <vector>

namespace Engine {

// Programme loudness as broadcast meters read it: K-weighted mean square in 100 ms blocks, momentary over
// 400 ms, short-term over 3 s, integrated with the absolute (-70) and relative (-10 LU) gates. Figures in LUFS;
// silence reads as -inf. Samples are floats in [-1, 1], channels interleaved (each weighted 1, as for stereo).
class LoudnessMeter {
public:
    LoudnessMeter(int sampleRate, int channels);

    void Add(const float* interleaved, std::size_t frames);

    double Integrated() const;
    double MaxMomentary() const { return Max(4); }
    double MaxShortTerm() const { return Max(30); }
    // Short-term loudness every 100 ms from the first full 3 s on.
    std::vector<double> ShortTermSeries() const { return Series(30); }
    // The largest sample, as a fraction of full scale.
    double SamplePeak() const { return peak_; }
    double Seconds() const { return double(frames_) / double(sampleRate_); }

    static double ToLufs(double meanSquare);

private:
    struct Biquad {
        double b0, b1, b2, a1, a2;
        double z1 = 0.0, z2 = 0.0;
        double Run(double x)
        {
            const double y = b0 * x + z1;
            z1 = b1 * x - a1 * y + z2;
            z2 = b2 * x - a2 * y;
            return y;
        }
    };
    double Max(int blocks) const;
    std::vector<double> Series(int blocks) const;

    int sampleRate_, channels_;
    std::vector<Biquad> shelf_, highPass_;
    std::vector<double> blocks_; // K-weighted mean square (summed over channels) of each 100 ms block
    double current_ = 0.0;
    std::size_t inBlock_ = 0, blockFrames_ = 0, frames_ = 0;
    double peak_ = 0.0;
};

} // namespace Engine
