/*
 * Answers the current time from a replaceable source or else the system clock, with one mutex
 * guarding the source against a swap during a call.
 */
#include "engine/Clock.h"

#include <chrono>
#include <mutex>

namespace Engine::Clock {
namespace {
std::mutex sourceMutex;
std::function<std::int64_t()> overrideSource;
} // namespace

std::int64_t UtcNowTicks()
{
    {
        std::lock_guard lock(sourceMutex);
        // The source runs with the mutex held, so it must not call UtcNowTicks or SetSource
        // itself.
        if (overrideSource) return overrideSource();
    }
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, TICKS_PER_SECOND>>>(
        sinceEpoch);
    return UNIX_EPOCH_TICKS + ticks.count();
}

void SetSource(std::function<std::int64_t()> source)
{
    std::lock_guard lock(sourceMutex);
    overrideSource = std::move(source);
}

} // namespace Engine::Clock
