/*
 * Checks that time is booked per step only on the main thread and only while counting is on.
 */
#include "Platform/Core/FrameCosts.h"
#include "Tests/Support/Fixtures.h"

#include <thread>

namespace platform {
namespace {

// The span ends with the function, so it covers the sleep, which lasts at least 2 ms.
void Spend(FrameCost step) {
    const CostSpan span(step);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

TEST(FrameCosts, CountTheMainThreadOnlyWhileSwitchedOn) {
    Spend(FrameCost::Glyphs);
    FrameCosts::SetEnabled(true);
    Spend(FrameCost::ReadFiles);
    std::thread([] { Spend(FrameCost::Uploads); }).join();
    const FrameCosts::Seconds spent = FrameCosts::Take();
    FrameCosts::SetEnabled(false);
    Spend(FrameCost::ReadFiles);

    EXPECT_GE(spent[int(FrameCost::ReadFiles)], 0.002);
    EXPECT_EQ(spent[int(FrameCost::Glyphs)], 0);
    EXPECT_EQ(spent[int(FrameCost::Uploads)], 0);
    // Zero shows two things: Take cleared the sums, and the last Spend was not counted.
    EXPECT_EQ(FrameCosts::Take(), FrameCosts::Seconds{});
}

} // namespace
} // namespace platform
