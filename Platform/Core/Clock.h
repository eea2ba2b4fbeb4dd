#pragma once

#include "Platform/Core/DateTime.h"

#include <cstdint>
#include <memory>

namespace platform {

/// Where the application's time comes from. Tests hand in one that they move themselves.
class Clock {
public:
    virtual ~Clock() = default;

    /// Time since an arbitrary moment; it never goes back. It stands while the machine sleeps, so that the frame after
    /// a sleep is an ordinary one.
    virtual TimeSpan Steady() const = 0;
    /// Time since an arbitrary moment that counts the time the machine slept too; it never goes back either. What must
    /// know how much time passed, rather than how long the program ran, counts on this one.
    virtual TimeSpan Elapsed() const = 0;
    virtual DateTime UtcNow() const = 0;
    /// Local time minus UTC.
    virtual TimeSpan UtcOffsetAt(DateTime utc) const = 0;
};

class SystemClock final : public Clock {
public:
    TimeSpan Steady() const override;
    TimeSpan Elapsed() const override;
    DateTime UtcNow() const override;
    TimeSpan UtcOffsetAt(DateTime utc) const override;
};

/// The running application's times, in seconds. Game time is real time multiplied by the time scale.
namespace Time {

inline constexpr float FixedDelta = 0.02f;

/// Game time at the start of this frame, and its growth since the frame before.
double Game();
float Delta();
/// Game time at the latest fixed step.
double Fixed();

/// Real time since start-up: at this instant, at the start of this frame, and its growth since the frame before.
double Real();
double RealAtFrameStart();
float RealDelta();

std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// A longer frame moves game time by only this much, so that a hitch does not skip animations. A third of a second
/// unless set.
void SetLongestDelta(float seconds);

const Clock& Source();

// For the frame loop.
void Start(std::shared_ptr<Clock> clock);
void BeginFrame();
/// True once for each whole fixed step that game time has passed.
bool TakeFixedStep();

} // namespace Time
} // namespace platform
