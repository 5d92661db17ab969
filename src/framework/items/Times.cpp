/*
 * Measures spans against the engine's UTC clock and formats seconds for display. Times to come are
 * clamped at zero once reached, while the elapsed ones turn negative for a moment still ahead.
 */
#include "framework/items/Times.h"

#include "engine/Clock.h"

#include <algorithm>
#include <cstdio>

namespace Quillon::Data::Time {

std::int64_t Times::Now() { return Engine::Clock::UtcNowTicks(); }

bool Times::HavePassed(std::int64_t time) { return Now() >= time; }

std::int64_t Times::RemainingTicksTo(std::int64_t time) { return std::max<std::int64_t>(0, time - Now()); }

// Drops the fraction: 1.9 seconds left gives 1.
std::int64_t Times::RemainingSecondsTo(std::int64_t time) { return RemainingTicksTo(time) / TICKS_PER_SECOND; }

// Moves the origin to the Unix epoch, then divides by ten, as ten ticks of 100 ns make a
// microsecond.
std::chrono::sys_time<std::chrono::microseconds> Times::ToDateTime(std::int64_t ticks)
{
    // Whole microseconds keep the full range of years in a 64-bit count.
    return std::chrono::sys_time<std::chrono::microseconds>(
        std::chrono::microseconds((ticks - Engine::Clock::UNIX_EPOCH_TICKS) / 10));
}

std::int64_t Times::SecondsSince(std::int64_t time) { return (Now() - time) / TICKS_PER_SECOND; }

std::int64_t Times::MillisecondsSince(std::int64_t time) { return (Now() - time) / TICKS_PER_MILLISECOND; }

std::string Times::ToHmsText(std::int64_t seconds)
{
    // 3725 seconds give h = 1, m = 62 % 60 = 2 and s = 5, shown as "1:02:05".
    std::int64_t h = seconds / 3600, m = (seconds / 60) % 60, s = seconds % 60;
    std::string text;
    char buffer[32];
    if (seconds >= 3600) text += std::to_string(h) + ":";
    // A part is padded to two digits only when a larger one stands before it.
    if (h > 0) {
        std::snprintf(buffer, sizeof buffer, "%02lld:", static_cast<long long>(m));
        text += buffer;
    } else if (m > 0) {
        text += std::to_string(m) + ":";
    }
    if (h > 0 || m > 0) {
        std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(s));
        text += buffer;
    } else {
        text += std::to_string(s);
    }
    return text;
}

} // namespace Quillon::Data::Time
