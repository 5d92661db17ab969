/*
 * Finds the longest stretch of audio that occurs twice, sample for sample, with a rolling hash.
 * Each frame is packed into one word, the loud blocks on a fixed grid are hashed into a table, and
 * a window of the same width then slides along the recording and looks itself up there. A hash
 * match is only a candidate: it is compared word for word, then grown both ways, and the longest
 * pair is returned in seconds.
 */
#include "tools/music/Repeats.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace Tools::Music {

namespace {
constexpr std::size_t BLOCK = 1024;      // frames an anchor covers
constexpr int QUIET = 200;               // blocks no louder than this are left out
constexpr std::uint64_t BASE = 1000003ull;
} // namespace

Repeat LongestRepeat(const std::vector<std::int16_t>& samples, int channels, int sampleRate)
{
    Repeat best;
    const std::size_t c = std::size_t(std::max(1, channels));
    const std::size_t frames = samples.size() / c;
    if (frames < 2 * BLOCK) return best;
    std::vector<std::uint64_t> word(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        std::uint64_t w = 0;
        // Sixteen bits a channel, so up to four channels fit into a word without loss and
        // comparing two words compares whole frames.
        for (std::size_t k = 0; k < c; ++k) w = (w << 16) ^ std::uint16_t(samples[f * c + k]);
        word[f] = w + 1;
    }
    auto loud = [&](std::size_t at) {
        for (std::size_t i = at * c; i < (at + BLOCK) * c; ++i)
            if (std::abs(int(samples[i])) > QUIET) return true;
        return false;
    };
    std::uint64_t power = 1;
    for (std::size_t i = 0; i < BLOCK; ++i) power *= BASE;
    auto hashAt = [&](std::size_t at) {
        std::uint64_t h = 0;
        for (std::size_t i = 0; i < BLOCK; ++i) h = h * BASE + word[at + i];
        return h;
    };
    // Anchors: the blocks at every BLOCK-th frame. Any repeat longer than two blocks holds a whole anchor.
    std::unordered_multimap<std::uint64_t, std::size_t> anchors;
    for (std::size_t at = 0; at + BLOCK <= frames; at += BLOCK)
        if (loud(at)) anchors.emplace(hashAt(at), at);
    std::unordered_map<std::int64_t, std::size_t> coveredUntil; // per offset, how far a found repeat reaches
    std::uint64_t h = hashAt(0);
    for (std::size_t p = 0; p + BLOCK <= frames; ++p) {
        // Drops the word that leaves the window and takes in the next. After the multiplication
        // the leaving word weighs BASE to the power BLOCK, which is what power holds; unsigned
        // wrap-around keeps this exact modulo 2^64.
        if (p > 0) h = h * BASE + word[p + BLOCK - 1] - power * word[p - 1];
        auto [from, to] = anchors.equal_range(h);
        for (auto it = from; it != to; ++it) {
            const std::size_t a = it->second;
            if (a == p) continue;
            const std::int64_t offset = std::int64_t(a) - std::int64_t(p);
            auto covered = coveredUntil.find(offset);
            if (covered != coveredUntil.end() && covered->second > p) continue;
            if (!std::equal(word.begin() + std::ptrdiff_t(p), word.begin() + std::ptrdiff_t(p + BLOCK),
                            word.begin() + std::ptrdiff_t(a)))
                continue;
            // The two copies may overlap: a one-second loop played three times, with no repeat
            // inside it, gives 2 s at 0 s and 1 s.
            std::size_t start = std::min(a, p), other = std::max(a, p);
            std::size_t back = 0, ahead = BLOCK;
            while (start > back && word[start - back - 1] == word[other - back - 1]) ++back;
            while (other + ahead < frames && word[start + ahead] == word[other + ahead]) ++ahead;
            const std::size_t length = back + ahead;
            coveredUntil[offset] = std::min(a, p) + ahead;
            if (double(length) / sampleRate > best.seconds) {
                best.seconds = double(length) / sampleRate;
                best.firstAt = double(start - back) / sampleRate;
                best.secondAt = double(other - back) / sampleRate;
            }
        }
    }
    return best;
}

} // namespace Tools::Music
