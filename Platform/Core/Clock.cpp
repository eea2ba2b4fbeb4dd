/*
 * Provides the system clock and the application's timeline, held in one state that is made on
 * first use. BeginFrame reads the clock once and fixes the frame's real and game times, so that
 * code in the same frame sees equal values; Real alone reads the clock anew. TakeFixedStep then
 * lets fixed time catch up with game time.
 */
#include "Platform/Core/Clock.h"

#include "Platform/Core/AppStatic.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <time.h>

namespace platform {
namespace {

template <class ChronoClock>
TimeSpan SinceEpoch() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    // The cast cuts off any fraction of a tick.
    return TimeSpan(std::chrono::duration_cast<Ticks>(ChronoClock::now().time_since_epoch()).count());
}

struct State {
    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    // Must stay below the clock, which its initialiser reads; Start relies on this to begin a
    // given clock at zero.
    TimeSpan origin = clock->Steady();
    double real = 0;
    double game = 0;
    double fixed = 0;
    float realDelta = 0;
    float delta = 0;
    float scale = 1;
    float longestDelta = 1.0f / 3;
    std::int64_t frame = 0;
};

AppStatic<State> state;

} // namespace

TimeSpan SystemClock::Steady() const {
    return SinceEpoch<std::chrono::steady_clock>();
}

TimeSpan SystemClock::Elapsed() const {
#ifdef CLOCK_BOOTTIME
    timespec now{};
    // Unlike the steady clock on Linux, this one also counts the time that the device sleeps.
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
        return TimeSpan(now.tv_sec * TimeSpan::TicksPerSecond +
                        now.tv_nsec / (1'000'000'000 / TimeSpan::TicksPerSecond));
    }
#endif
    // Without a clock that counts a sleep, a sleep reads as a clock set on: it pays nothing, and costs nothing.
    return Steady();
}

DateTime SystemClock::UtcNow() const {
    return DateTime::UnixEpoch() + SinceEpoch<std::chrono::system_clock>();
}

TimeSpan SystemClock::UtcOffsetAt(DateTime utc) const {
    const std::time_t seconds = utc.UnixSeconds();
    std::tm local{};
    // The offset is the one in force at that moment, so it follows daylight saving; a failed
    // conversion gives zero.
    return localtime_r(&seconds, &local) ? TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond) : TimeSpan();
}

namespace Time {

double Game() {
    return state->game;
}

float Delta() {
    return state->delta;
}

double Fixed() {
    return state->fixed;
}

double Real() {
    return (state->clock->Steady() - state->origin).TotalSeconds();
}

double RealAtFrameStart() {
    return state->real;
}

float RealDelta() {
    return state->realDelta;
}

std::int64_t FrameCount() {
    return state->frame;
}

float Scale() {
    return state->scale;
}

void SetScale(float scale) {
    // A negative scale counts as 0, which halts game time.
    state->scale = std::max(0.0f, scale);
}

void SetLongestDelta(float seconds) {
    state->longestDelta = seconds;
}

const Clock& Source() {
    return *state->clock;
}

void Start(std::shared_ptr<Clock> clock) {
    *state = State{.clock = std::move(clock)};
}

void BeginFrame() {
    State& time = *state;
    const double now = Real();
    const double passed = now - time.real;
    // The cap comes before the scale: after a stall of 2 seconds, at scale 0.5 and a cap of 1/3,
    // the game advances 1/6, while the real delta stays 2.
    const double scaled = std::min<double>(passed, time.longestDelta) * time.scale;
    time.real = now;
    time.realDelta = static_cast<float>(passed);
    time.game += scaled;
    time.delta = static_cast<float>(scaled);
    ++time.frame;
}

// Meant to be called until it returns false. With a step of 0.02 and game time 0.05 ahead, it
// grants two steps and leaves 0.01 for later frames.
bool TakeFixedStep() {
    if (state->fixed + FixedDelta > state->game) return false;
    state->fixed += FixedDelta;
    return true;
}

} // namespace Time
} // namespace platform
