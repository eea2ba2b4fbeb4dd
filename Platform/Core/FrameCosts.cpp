/*
 * Adds up the seconds that timed spans report for each step, until Take hands them over and starts
 * again from zero. SetEnabled also makes its caller's thread the one that counts, so IsEnabled
 * answers false on other threads.
 */
#include "Platform/Core/FrameCosts.h"

#include "Platform/Core/AppStatic.h"

#include <thread>
#include <utility>

namespace platform {
namespace {

struct Costs {
    bool enabled = false;
    /// Spans on other threads overlap the frame, and are left out.
    std::thread::id thread;
    FrameCosts::Seconds spent{};
};

AppStatic<Costs> costs;

} // namespace

namespace FrameCosts {

void SetEnabled(bool enabled) {
    costs->enabled = enabled;
    costs->thread = std::this_thread::get_id();
}

bool IsEnabled() {
    // State that nothing has made yet counts as switched off.
    const Costs* made = costs.IfMade();
    return made && made->enabled && made->thread == std::this_thread::get_id();
}

void Add(FrameCost step, std::chrono::steady_clock::duration spent) {
    costs->spent[static_cast<int>(step)] += std::chrono::duration<double>(spent).count();
}

Seconds Take() {
    return std::exchange(costs->spent, {});
}

} // namespace FrameCosts
} // namespace platform
