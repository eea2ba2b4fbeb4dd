#pragma once

#include "Platform/Core/Ref.h"

#include <cstdint>
#include <functional>

namespace platform {

/// Something that a task or a routine can `co_await`, or that a call can be put off for. Timed and counted waits end
/// in a later frame at the earliest, however short they are.
struct Wait {
    enum class Kind { GameTime, RealTime, Frames, Condition, EndOfFrame };

    Kind kind = Kind::Frames;
    double amount = 1;
    std::function<bool()> condition;
};

/// Game time: it stands still while the time scale is 0.
inline Wait Seconds(double seconds) {
    return {Wait::Kind::GameTime, seconds, {}};
}
inline Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealTime, seconds, {}};
}
inline Wait Frames(int count) {
    return {Wait::Kind::Frames, static_cast<double>(count), {}};
}
inline Wait NextFrame() {
    return Frames(1);
}
/// After this frame has been drawn.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0, {}};
}
/// Asked once a frame. Awaiting a condition that already holds does not wait.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

/// Names a call that was put off, so that it can be called off.
class ScheduledCall {
public:
    ScheduledCall() = default;
    explicit ScheduledCall(std::uint64_t id) : id_(id) {}

    bool IsPending() const;
    void Cancel() const;

private:
    std::uint64_t id_ = 0;
};

/// Calls back once a wait is over, unless the owner has been destroyed by then. Inactive owners are called too.
/// Calls that fall due in the same frame run in the order they were asked for. Main thread only.
ScheduledCall CallAfter(Wait wait, Owner owner, std::function<void()> callback);

/// Hands work from any thread to the start of the main thread's next frame, first in, first out.
void PostToMainThread(std::function<void()> work);

/// The frame loop's side of the above.
namespace Scheduler {

void RunPosted();
void RunDue();
void RunEndOfFrame();
void Clear();
/// Whether the next frame has work waiting for it as such, rather than for a time or a condition: something posted to
/// the main thread, or a call put off by a count of frames, as a boot step a frame after the one before.
bool HasFrameWork();

} // namespace Scheduler
} // namespace platform
