/*
 * Draws uniform numbers and points from a seeded engine; the same seed and the same order of calls
 * repeat the same results.
 */
#include "engine/Random.h"

#include <cmath>

namespace Engine {

int RandomGenerator::Range(int lo, int hi)
{
    if (hi <= lo) return lo;
    // This distribution includes both ends, so Range(0, 3) draws from 0 to 2.
    std::uniform_int_distribution<int> d(lo, hi - 1);
    return d(engine_);
}

float RandomGenerator::Range(float lo, float hi)
{
    if (hi <= lo) return lo;
    std::uniform_real_distribution<float> d(lo, std::nextafter(hi, hi + 1.0f));
    float v = d(engine_);
    return v > hi ? hi : v;
}

glm::vec2 RandomGenerator::InsideUnitCircle()
{
    std::uniform_real_distribution<float> d(-1.0f, 1.0f);
    for (;;) {
        glm::vec2 p(d(engine_), d(engine_));
        // Points in the corners of the square are redrawn, since scaling them inward would make
        // the density uneven.
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

namespace Random {
RandomGenerator& Shared()
{
    static RandomGenerator shared(std::random_device{}());
    return shared;
}
void SeedShared(std::uint64_t seed) { Shared().Seed(seed); }
} // namespace Random

} // namespace Engine
