#pragma once
#include "engine/Random.h"
#include "framework/data/series/Series.h"

#include <cstdint>

namespace Quillon::Data::Core {

// 0, 1, ..., count-1, 0, 1, ...
class SequentialSeries final : public Series {
public:
    int ForN(int count, int n) override { return n % count; }
};

// 0, 1, ..., count-1, count-2, ..., 1, 0, 1, ...
class BounceSeries final : public Series {
public:
    int ForN(int count, int n) override;
};

// Uniform over 0..count-1, from its own generator.
class RandomSeries final : public Series {
public:
    // Seeded from the engine's shared source, so seeding that makes a run repeatable.
    RandomSeries();
    explicit RandomSeries(std::uint64_t seed) : random(seed) {}
    int ForN(int count, int n) override;

    Engine::RandomGenerator random;
};

// Uniform over 0..count-1 but never the same index twice in a row (except with one element).
class RandomNoRepeatSeries final : public Series {
public:
    RandomNoRepeatSeries();
    explicit RandomNoRepeatSeries(std::uint64_t seed) : random(seed) {}
    int ForN(int count, int n) override;

    Engine::RandomGenerator random;
    int previous = -1;
};

} // namespace Quillon::Data::Core
