#pragma once
#include <cstdint>
#include <vector>

namespace Tools::Music {

struct Repeat {
    double seconds = 0.0;  // how long the identical stretch lasts
    double firstAt = 0.0, secondAt = 0.0;
};

// The longest stretch of a recording that comes again sample for sample later on, at any offset. Near-silence is
// not counted: every quiet moment is like every other.
Repeat LongestRepeat(const std::vector<std::int16_t>& interleaved, int channels, int sampleRate);

} // namespace Tools::Music
