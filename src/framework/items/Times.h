#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace Quillon::Data::Time {

// Time arithmetic in UTC ticks of 100 ns since 0001-01-01 (the engine clock's unit); 0 stands for no time.
class Times {
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;

    static std::int64_t Now();
    static bool HavePassed(std::int64_t time);
    static std::int64_t RemainingTicksTo(std::int64_t time);
    static std::int64_t RemainingSecondsTo(std::int64_t time);
    static std::chrono::sys_time<std::chrono::microseconds> ToDateTime(std::int64_t ticks);
    static std::int64_t SecondsSince(std::int64_t time);
    static std::int64_t MillisecondsSince(std::int64_t time);
    // "9", "1:00", "10:05", "1:02:05", "25:01:01".
    static std::string ToHmsText(std::int64_t seconds);
};

} // namespace Quillon::Data::Time
