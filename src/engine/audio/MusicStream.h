#pragma once
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {

// Where a piece stands: how many times it has come round, and how far into the piece (in the score's seconds).
struct PiecePlace {
    int round = 0;
    double seconds = 0.0;
};

// Each time round, a piece plays in another key and at a slightly other pace, so that one heard for an hour
// does not come back the same every few minutes.
struct RoundVariation {
    int transpose;  // semitones
    double pace;    // 1 as written, above 1 quicker
};
RoundVariation VariationOfRound(int round);

// Music made as it plays, a block at a time, so that minutes of it never sit in memory as samples.
class MusicStream {
public:
    virtual ~MusicStream() = default;
    // Writes `frames` interleaved stereo frames (overwriting what is there).
    virtual void Render(float* stereo, std::size_t frames) = 0;
    // How far it has played, for taking the piece up again there later.
    virtual PiecePlace Place() const { return {}; }
};

// Plays one stream and fades between streams: a new one rises while the old one falls, with equal power, so the
// change of piece keeps its loudness. Rendering runs on the audio thread; the rest on the main thread.
class Crossfader {
public:
    explicit Crossfader(int sampleRate) : sampleRate_(sampleRate) {}

    void Start(std::shared_ptr<MusicStream> stream, float fadeSeconds);
    void Stop(float fadeSeconds);
    // Volume changes glide over a few milliseconds instead of clicking.
    void SetVolume(float volume);
    float Volume() const;

    void Render(float* stereo, std::size_t frames);

    // How many streams sound now (two while fading).
    std::size_t Playing() const;
    // The streams that have faded out, for their owner to let go of away from the audio thread.
    std::vector<std::shared_ptr<MusicStream>> TakeRetired();

private:
    struct Layer {
        std::shared_ptr<MusicStream> stream;
        double from = 0.0, to = 1.0;
        std::size_t length = 0, at = 0;
        double Gain() const;
    };
    static void FadeTo(Layer& layer, double to, std::size_t length);

    mutable std::mutex mutex_;
    int sampleRate_;
    std::vector<Layer> layers_;
    std::vector<std::shared_ptr<MusicStream>> retired_;
    std::vector<float> scratch_;
    double volume_ = 1.0, targetVolume_ = 1.0;
};

} // namespace Engine
