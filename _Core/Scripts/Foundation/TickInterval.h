#pragma once

#include "_Core/Scripts/Engine.h"

namespace kessor {

/// Raises `onTick` on its first frame and then every `interval` seconds of real time. There is at most one tick a
/// frame, and missed ones are not made up for.
class TickInterval final : public Component {
public:
    float interval = 1;
    Event<> onTick;

    /// Real seconds since start-up.
    double NextTickTime() const { return nextTickTime_; }
    double LastTickTime() const { return lastTickTime_; }
    double PausedTime() const { return pausedTime_; }
    float TimeEslaped() const { return static_cast<float>(Time::Real() - lastTickTime_); }
    bool Paused() const { return paused_; }

    /// The time spent paused does not count towards the next tick.
    void Pause();
    void Resume();
    /// Ends a pause, and starts a whole interval from now.
    void Restart();

    void Describe(Fields& fields) override;

private:
    void WhenCreated() override;
    void EveryFrame() override;
    void StartInterval();

    // Doubles, because after some days of running a float no longer tells one frame from the next.
    double nextTickTime_ = 0;
    double lastTickTime_ = 0;
    double pausedTime_ = 0;
    bool paused_ = false;
};

} // namespace kessor
