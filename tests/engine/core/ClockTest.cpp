/*
 * Checks the tick clock against the system's local time, with a fake source put in its place, and
 * in both directions of its conversion to seconds.
 */
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

TEST(Clock, SystemTicksAreLocalTimeSinceYearOne) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::time counts UTC seconds from 1970, so the zone offset and the seconds from year one to
    // 1970 are added before comparing.
    const std::int64_t expectedSeconds =
        now + local.tm_gmtoff + engine::Clock::kUnixEpochTicks / engine::Clock::kTicksPerSecond;
    const std::int64_t seconds = engine::Clock::NowTicks() / engine::Clock::kTicksPerSecond;
    EXPECT_NEAR(static_cast<double>(seconds), static_cast<double>(expectedSeconds), 2.0);
}

TEST(Clock, FakeClockReplacesTheSourceWhileItLives) {
    {
        engine::FakeClock fake(1000);
        EXPECT_EQ(engine::Clock::NowTicks(), 1000);
        // At ten million ticks a second, 1.5 seconds add 15,000,000 ticks.
        fake.Advance(1.5);
        EXPECT_EQ(engine::Clock::NowTicks(), 1000 + 15'000'000);
    }
    EXPECT_GT(engine::Clock::NowTicks(), engine::Clock::kUnixEpochTicks);
}

TEST(Clock, SecondsAndTicksConvertBothWays) {
    EXPECT_EQ(engine::Clock::FromSeconds(300), 3'000'000'000);
    EXPECT_DOUBLE_EQ(engine::Clock::ToSeconds(150'000'000), 15.0);
}

}  // namespace
