#pragma once
#include "engine/audio/Midi.h"
#include "engine/audio/MusicStream.h"

#include <memory>
#include <vector>

namespace Engine {

// A piece played on simple synthesised voices, for machines without a General MIDI sound font: plucked
// instruments ring and fade, the others sustain, the drums are short noises. Follows the score's pan, volume and
// programs, and loops at the piece's end as the sound-font player does.
class ToneScoreStream : public MusicStream {
public:
    ToneScoreStream(std::shared_ptr<const Midi::Score> score, int sampleRate, float gain, PiecePlace start = {});
    void Render(float* stereo, std::size_t frames) override;
    PiecePlace Place() const override;

    // Its voices are plainer than a sound font's: this brings a piece to about the same loudness.
    static constexpr float LEVEL = 2.6f;

private:
    struct Voice {
        int channel = 0, key = 0;
        double phase = 0.0, step = 0.0;
        float amplitude = 0.0f, envelope = 0.0f, attack = 0.0f, decay = 1.0f, release = 1.0f;
        float left = 0.7f, right = 0.7f;
        bool plucked = false, drum = false, releasing = false;
        unsigned noise = 1u;
        float filtered = 0.0f;
    };
    void Dispatch(const Midi::Event& e);
    void SetRound(int round);
    void NoteOn(int channel, int key, int velocity);
    float Sample(Voice& v);

    std::shared_ptr<const Midi::Score> score_;
    int sampleRate_;
    float gain_;
    std::vector<std::uint64_t> eventFrames_;
    std::uint64_t frame_ = 0, endFrame_ = 1;
    std::size_t next_ = 0;
    int round_ = 0, transpose_ = 0;
    double pace_ = 1.0;
    std::vector<Voice> voices_;
    int program_[16] = {};
    int pan_[16] = {};
    int volume_[16] = {};
};

} // namespace Engine
