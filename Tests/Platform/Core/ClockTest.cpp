#include "Platform/Core/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace platform {
namespace {

// A test cannot put the machine to sleep; awake, the clock that counts a sleep keeps pace with the steady one and is
// never behind it.
TEST(SystemClockTest, TheClockThatCountsASleepKeepsPaceWithTheSteadyOneWhileAwake) {
    const SystemClock clock;
    // A pause between the two readings only widens the gap, so the narrowest of a few is the true one.
    const auto gap = [&] {
        TimeSpan narrowest = TimeSpan::FromDays(1);
        for (int reading = 0; reading < 20; ++reading) {
            const TimeSpan steady = clock.Steady();
            narrowest = std::min(narrowest, clock.Elapsed() - steady);
        }
        return narrowest;
    };
    const TimeSpan before = gap();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_GE(before.Ticks(), 0);
    EXPECT_NEAR((gap() - before).TotalMilliseconds(), 0, 2);
}

} // namespace
} // namespace platform
