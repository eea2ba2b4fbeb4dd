#pragma once

#include "_Core/Scripts/Engine.h"

#include <string>

namespace kessor {

struct PeriodConfig;

/// The server's latest answer for one timer.
class CachedTime {
public:
    explicit CachedTime(DateTime time = DateTime::Now()) { SetTime(time); }

    void SetTime(DateTime newTime);
    /// Always gives the time, and says whether it is recent enough to trust.
    bool TryGet(DateTime& result) const;

private:
    DateTime time;
    DateTime lastCached;
};

/// The local moment at which something is next due. With `GlobalConfig::SyncDate` on, the server keeps the timer and
/// this is a copy, which `GetTime` refreshes; otherwise every operation finishes at once. `key` is the user id.
///
/// Hold it by value in a record that stays where it is: a pending operation ends with Cancelled when its timer is
/// destroyed. Changing it does not mark the owning module dirty.
class SynchronizableTime : public platform::Tracked {
public:
    SynchronizableTime() = default;
    /// A new timer is already due.
    explicit SynchronizableTime(int id) : id(id), localTime(DateTime::Now()) {}

    void Describe(Fields& fields);

    int Id() const { return id; }
    DateTime LocalTime() const { return localTime; }
    /// Ignored while the server keeps the timers.
    void SetLocalTime(DateTime time);
    /// Negative once the time has passed.
    double DiffSeconds() const { return (localTime - DateTime::Now()).TotalSeconds(); }

    /// A timer that the server did not list at login is due.
    Task<DateTime> GetTime(std::string key);

    Task<> UpdateTimeBySecond(const std::string& key, int seconds);
    /// Counts from the current next time, or from now when that has passed.
    Task<> AddTimeBySecond(const std::string& key, int seconds);
    /// These three count from the start of today.
    Task<> UpdateTimeByDay(const std::string& key, int day);
    Task<> UpdateTimeByWeek(const std::string& key, int week);
    Task<> UpdateTimeByMonth(const std::string& key, int month);
    /// A null period does nothing.
    Task<> UpdateTime(const std::string& key, const PeriodConfig* period);
    Task<> UpdateTime(const std::string& key, const PeriodConfig& period) { return UpdateTime(key, &period); }

    /// Fetches all of the player's server timers with one call.
    static Task<> CacheTimes(std::string key);
    static CachedTime& GetOrCreateCachedTime(int id);

private:
    Task<> TakeLocal(DateTime time);
    Task<> TakeAnswer(Task<double> secondsLeft);

    int id = 0;
    DateTime localTime;
};

} // namespace kessor
