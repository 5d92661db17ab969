#pragma once
#include <cstdint>

namespace Solver {

// splitmix64: small, fast, and the same on every platform, so that generated levels and sampled solutions are
// the same everywhere for the same seed.
class SeededStream {
public:
    explicit SeededStream(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1 (0 when n is 1 or less).
    int Below(int n) { return n <= 1 ? 0 : int(Next() % std::uint64_t(n)); }

private:
    std::uint64_t state_;
};

} // namespace Solver
