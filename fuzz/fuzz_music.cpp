// Music files: the MIDI reader, and a few blocks of a piece it accepts played on the game's own voices.
#include "FuzzInput.h"

#include "engine/Error.h"
#include "engine/audio/Midi.h"
#include "engine/audio/ToneScoreStream.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietLog();
    std::shared_ptr<Engine::Midi::Score> score;
    try {
        score = std::make_shared<Engine::Midi::Score>(Engine::Midi::Read(Fuzz::Text(data, size), "fuzz.mid"));
    } catch (const Engine::DataError&) {
        return 0;
    }
    double last = 0.0;
    for (const auto& e : score->events) {
        // In time order, within the piece, channel messages with data bytes only.
        if (!(e.time >= last) || !(e.time <= score->length) || e.status < 0x80 || e.status >= 0xF0 || e.data1 > 127 ||
            e.data2 > 127)
            std::abort();
        last = e.time;
    }
    Engine::ToneScoreStream stream(score, 8000, 1.0f, {3, score->length / 2});
    std::vector<float> block(2 * 256);
    for (int i = 0; i < 8; ++i) {
        stream.Render(block.data(), 256);
        for (float v : block)
            if (!std::isfinite(v)) std::abort();
    }
    return 0;
}
