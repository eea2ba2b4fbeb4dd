#include "_Game/Scripts/Gameplay/UtilsFunc.h"

#include <optional>

namespace UtilsFunc {
namespace {

/// Where this run's time stamps start: a reading of the wall clock, or a later stamp, and the reading at that moment of
/// the clock that counts a sleep. And how far that clock was ahead of the steady one when last asked: what it gains on
/// it is the time that the machine slept.
struct StampOrigin {
    std::optional<std::int64_t> stampMS;
    TimeSpan elapsed;
    TimeSpan asleep;
};

AppStatic<StampOrigin> stampOrigin;

/// Starts the stamps on the wall clock when this run has none yet.
StampOrigin& Origin() {
    StampOrigin& origin = *stampOrigin;
    if (!origin.stampMS) {
        const platform::Clock& clock = Time::Source();
        origin.elapsed = clock.Elapsed();
        origin.asleep = origin.elapsed - clock.Steady();
        origin.stampMS = ToUnixTimeMS(DateTime::Now());
    }
    return origin;
}

Routine WaitAndDo(float second, std::function<void()> action) {
    co_await Seconds(second);
    action();
}

} // namespace

std::string FormatCurrency(float val, bool isInterger) {
    // The digits of the value itself: the shortest text of the coin cap would round it up to 5000.0Bi.
    const std::string whole = platform::FormatValue(static_cast<double>(val), "F0");
    if (whole.size() < 7) {
        if (isInterger) return platform::FormatValue(val, "N0");
        return platform::ReplaceAll(platform::FormatValue(val, "N1"), ".0", "");
    }
    const bool billions = whole.size() >= 10;
    const std::size_t kept = whole.size() - (billions ? 9 : 6);
    return whole.substr(0, kept) + '.' + whole[kept] + (billions ? "Bi" : "Mi");
}

std::int64_t ToUnixTimeMS(DateTime date) {
    return platform::RoundToEven<std::int64_t>((date - DateTime::UnixEpoch()).TotalMilliseconds());
}

DateTime FromUnixTimeMS(std::int64_t unixTime) {
    return DateTime::FromUnixMilliseconds(unixTime);
}

std::int64_t NowMS() {
    const StampOrigin& origin = Origin();
    return *origin.stampMS + (Time::Source().Elapsed() - origin.elapsed).Ticks() / TimeSpan::TicksPerMillisecond;
}

std::int64_t KeepUpWithWallClock() {
    const std::int64_t leap = ToUnixTimeMS(DateTime::Now()) - NowMS();
    if (leap <= 0) return 0;
    *stampOrigin->stampMS += leap;
    return leap;
}

void CatchUpWith(std::int64_t seenMS) {
    const std::int64_t behind = seenMS - NowMS();
    if (behind > 0) *stampOrigin->stampMS += behind;
}

std::int64_t TakeTimeAsleepMS() {
    StampOrigin& origin = Origin();
    const platform::Clock& clock = Time::Source();
    const std::int64_t slept =
        (clock.Elapsed() - clock.Steady() - origin.asleep).Ticks() / TimeSpan::TicksPerMillisecond;
    if (slept <= 0) return 0;
    origin.asleep = origin.asleep + TimeSpan(slept * TimeSpan::TicksPerMillisecond);
    return slept;
}

void WaitToDo(Component& mb, float second, std::function<void()> action) {
    if (!mb.IsLive() || !action) return;
    if (second > 0) {
        mb.StartRoutine(WaitAndDo(second, std::move(action)));
    } else {
        action();
    }
}

} // namespace UtilsFunc
