#pragma once
#include "engine/audio/Midi.h"
#include "engine/audio/MusicStream.h"

#include <memory>
#include <string>
#include <vector>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;

namespace Engine::Sdl {

// A piece played through a General MIDI sound font, block by block, looping at the piece's end. Making one loads
// the sound font and the piece's instruments (a good part of a second for a large font): make it on a worker.
class FluidScoreStream : public MusicStream {
public:
    // Empty, with the reason in `error`, when none of the sound fonts can be loaded.
    static std::shared_ptr<FluidScoreStream> Make(std::shared_ptr<const Midi::Score> score,
                                                  const std::vector<std::string>& soundFonts, int sampleRate,
                                                  float gain, std::string* error = nullptr, PiecePlace start = {});
    ~FluidScoreStream() override;
    FluidScoreStream(const FluidScoreStream&) = delete;
    FluidScoreStream& operator=(const FluidScoreStream&) = delete;

    void Render(float* stereo, std::size_t frames) override;
    PiecePlace Place() const override;
    // The first of the candidates that exists, or empty.
    static std::string FindSoundFont(const std::vector<std::string>& candidates);
    // The sound fonts the game's output tries, in order (from the music's configuration).
    static void SetSoundFonts(std::vector<std::string> candidates);
    static std::vector<std::string> SoundFonts();

private:
    FluidScoreStream() = default;
    void Dispatch(const Midi::Event& e, bool looping);
    void SetRound(int round);

    std::shared_ptr<const Midi::Score> score_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    std::vector<std::uint64_t> eventFrames_;
    std::uint64_t frame_ = 0, endFrame_ = 0;
    std::size_t next_ = 0;
    bool looped_ = false;
    float gain_ = 1.0f;
    int sampleRate_ = 44100;
    int round_ = 0;
    int transpose_ = 0;
    double pace_ = 1.0;
};

} // namespace Engine::Sdl
