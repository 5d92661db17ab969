#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <random>

namespace Engine {

// A seeded generator object; the shared source is one of these.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : engine_(seed) {}

    // Uniform integer in [lo, hi); lo when the range is empty.
    int Range(int lo, int hi);
    // Uniform float in [lo, hi].
    float Range(float lo, float hi);
    // Uniform float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }
    // Uniform point inside the unit circle.
    glm::vec2 InsideUnitCircle();
    void Seed(std::uint64_t seed) { engine_.seed(seed); }

private:
    std::mt19937_64 engine_;
};

namespace Random {
// The game's shared uniform source (main thread only).
RandomGenerator& Shared();
inline int Range(int lo, int hi) { return Shared().Range(lo, hi); }
inline float Range(float lo, float hi) { return Shared().Range(lo, hi); }
inline float Value() { return Shared().Value(); }
inline glm::vec2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }
void SeedShared(std::uint64_t seed);
} // namespace Random

} // namespace Engine
