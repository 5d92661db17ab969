#pragma once
#include <cstdint>
#include <functional>

namespace Engine::Clock {

// UTC time in ticks of 100 ns since 0001-01-01 00:00:00.
constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
// Ticks between 0001-01-01 and the Unix epoch 1970-01-01.
constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

std::int64_t UtcNowTicks();

// Tests replace the clock; an empty function restores the system clock.
void SetSource(std::function<std::int64_t()> source);

constexpr std::int64_t FromUnixSeconds(std::int64_t seconds) { return UNIX_EPOCH_TICKS + seconds * TICKS_PER_SECOND; }

} // namespace Engine::Clock
