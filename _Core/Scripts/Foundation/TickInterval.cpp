/*
 * Raises a tick from the frame loop once the real-time clock has reached the due time. Pausing
 * switches the component off and resuming moves the due time on, while a tick or a restart sets a
 * new one.
 */
#include "_Core/Scripts/Foundation/TickInterval.h"

namespace kessor {

void TickInterval::Pause() {
    if (std::exchange(paused_, true)) return;
    SetEnabled(false);
    pausedTime_ = Time::Real();
}

void TickInterval::Resume() {
    if (!std::exchange(paused_, false)) return;
    SetEnabled(true);
    // A tick due at 10, paused at 8 and resumed at 20, becomes due at 22, with its two seconds
    // still to run.
    nextTickTime_ += Time::Real() - pausedTime_;
}

void TickInterval::Restart() {
    paused_ = false;
    SetEnabled(true);
    StartInterval();
}

void TickInterval::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("interval", interval);
    fields.Operation("Pause", this, &TickInterval::Pause);
    fields.Operation("Resume", this, &TickInterval::Resume);
    fields.Operation("Restart", this, &TickInterval::Restart);
}

void TickInterval::WhenCreated() {
    nextTickTime_ = lastTickTime_ = Time::Real();
}

void TickInterval::EveryFrame() {
    if (nextTickTime_ > Time::Real()) return;
    onTick.Raise(); // if a handler fails, the tick is still due in the next frame
    StartInterval();
}

void TickInterval::StartInterval() {
    lastTickTime_ = Time::Real();
    nextTickTime_ = lastTickTime_ + interval;
}

} // namespace kessor
