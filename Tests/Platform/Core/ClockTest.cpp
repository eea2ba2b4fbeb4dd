#include "Platform/Core/Clock.h"

#include <gtest/gtest.h>

#include <thread>

namespace platform {
namespace {

// A test cannot put the machine to sleep; awake, the clock that counts a sleep keeps pace with the steady one and is
// never behind it.
TEST(SystemClockTest, TheClockThatCountsASleepKeepsPaceWithTheSteadyOneWhileAwake) {
    const SystemClock clock;
    const auto gap = [&] {
        const TimeSpan steady = clock.Steady();
        return clock.Elapsed() - steady;
    };
    const TimeSpan before = gap();
    const TimeSpan steadyBefore = clock.Steady();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_GE((clock.Steady() - steadyBefore).TotalMilliseconds(), 30);
    EXPECT_GE(before.Ticks(), 0);
    EXPECT_NEAR((gap() - before).TotalMilliseconds(), 0, 5);
}

} // namespace
} // namespace platform
