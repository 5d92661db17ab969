/*
 * Checks the conversion from Unix seconds to ticks of 100 nanoseconds counted from the year 1, and
 * the replaceable source behind UtcNowTicks.
 */
#include "engine/Clock.h"

#include <chrono>
#include <gtest/gtest.h>

namespace {

// The source is shared by the whole process, so it is reset even after a failed test, or later
// tests would see a frozen time.
class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::Clock::SetSource({}); }
};

TEST_F(ClockTest, TicksCountFromTheYearOne)
{
    EXPECT_EQ(Engine::Clock::FromUnixSeconds(0), 621355968000000000);
    // 2026-12-22T00:00:00Z
    EXPECT_EQ(Engine::Clock::FromUnixSeconds(1797897600), 639334944000000000);
    EXPECT_EQ(Engine::Clock::FromUnixSeconds(1797897601) - Engine::Clock::FromUnixSeconds(1797897600),
              Engine::Clock::TICKS_PER_SECOND);
    // Times before 1970 subtract, and the conversion must stay usable at compile time.
    static_assert(Engine::Clock::FromUnixSeconds(-1) == 621355968000000000 - 10'000'000);
}

TEST_F(ClockTest, OverrideAndRestore)
{
    Engine::Clock::SetSource([] { return std::int64_t{639334944000000000}; });
    EXPECT_EQ(Engine::Clock::UtcNowTicks(), 639334944000000000);
    EXPECT_EQ(Engine::Clock::UtcNowTicks(), 639334944000000000);

    Engine::Clock::SetSource({});
    auto unixSeconds = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    std::int64_t now = Engine::Clock::UtcNowTicks();
    // unixSeconds is cut to whole seconds and read slightly earlier, so a gap of about a second is
    // normal; the tolerance is five.
    EXPECT_NEAR(static_cast<double>(now - Engine::Clock::FromUnixSeconds(unixSeconds)), 0.0,
                5.0 * Engine::Clock::TICKS_PER_SECOND);
}

} // namespace
