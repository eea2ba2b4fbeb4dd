/*
 * Keeps the next due moment of a timer, either worked out from the device clock or taken from the
 * server. In server mode an update sends its request through SyncDate, and TakeAnswer writes the
 * reply both to the timer and to a cache shared by timer id. GetTime uses that cache while an
 * entry is fresh and asks the server otherwise; CacheTimes fills it for many timers in one call.
 */
#include "_Core/Scripts/PlayerData/SynchronizableTime.h"

#include "_Core/Scripts/Backend/Sync/SyncDate.h"
#include "_Core/Scripts/Definitions/ValueConfigs.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"

#include <algorithm>
#include <unordered_map>

namespace kessor {
namespace {

constexpr double kTrustedSeconds = 5;

AppStatic<std::unordered_map<int, CachedTime>> cachedTimes;

} // namespace

void CachedTime::SetTime(DateTime newTime) {
    time = newTime;
    lastCached = DateTime::Now();
}

bool CachedTime::TryGet(DateTime& result) const {
    result = time;
    // An entry stored at 12:00:00 is trusted until just before 12:00:05.
    return lastCached.AddSeconds(kTrustedSeconds) > DateTime::Now();
}

void SynchronizableTime::Describe(Fields& fields) {
    fields("id", id);
    fields("localTime", localTime);
}

void SynchronizableTime::SetLocalTime(DateTime time) {
    if (!GlobalConfig::SyncDate()) localTime = time;
}

Task<DateTime> SynchronizableTime::GetTime(std::string key) {
    if (!GlobalConfig::SyncDate()) co_return localTime;

    // An id without an entry gets the start of today, stamped as fresh, so for the next five
    // seconds it reads as due without a request.
    const CachedTime& entry = cachedTimes->try_emplace(id, DateTime::Today()).first->second;
    if (DateTime cached; entry.TryGet(cached)) {
        localTime = cached;
    } else {
        co_await TakeAnswer(SyncDate::Get(key, id));
    }
    co_return localTime;
}

Task<> SynchronizableTime::UpdateTimeBySecond(const std::string& key, int seconds) {
    if (GlobalConfig::SyncDate()) return TakeAnswer(SyncDate::PushSeconds(key, id, seconds));
    return TakeLocal(DateTime::Now().AddSeconds(seconds));
}

Task<> SynchronizableTime::AddTimeBySecond(const std::string& key, int seconds) {
    // A passed timer counts as 0 left. With 90 seconds left, adding 60 sets the timer 150 seconds
    // from now; with none left, 60.
    const int remaining = platform::Saturate<int>(std::max(DiffSeconds(), 0.0));
    return UpdateTimeBySecond(key, platform::SaturatingAdd(seconds, remaining));
}

Task<> SynchronizableTime::UpdateTimeByDay(const std::string& key, int day) {
    if (GlobalConfig::SyncDate()) return TakeAnswer(SyncDate::PushDays(key, id, day));
    // Counting from midnight, one day added at 15:00 falls due nine hours later.
    return TakeLocal(DateTime::Today().AddDays(day));
}

Task<> SynchronizableTime::UpdateTimeByWeek(const std::string& key, int week) {
    if (GlobalConfig::SyncDate()) return TakeAnswer(SyncDate::PushWeek(key, id, week));
    return TakeLocal(DateTime::Today().AddDays(7.0 * week));
}

Task<> SynchronizableTime::UpdateTimeByMonth(const std::string& key, int month) {
    if (GlobalConfig::SyncDate()) return TakeAnswer(SyncDate::PushMonth(key, id, month));
    return TakeLocal(DateTime::Today().AddMonths(month));
}

Task<> SynchronizableTime::UpdateTime(const std::string& key, const PeriodConfig* period) {
    if (period) {
        switch (period->type) {
        case PeriodType::Second: return UpdateTimeBySecond(key, period->duration);
        case PeriodType::Day: return UpdateTimeByDay(key, period->duration);
        case PeriodType::Week: return UpdateTimeByWeek(key, period->duration);
        case PeriodType::Month: return UpdateTimeByMonth(key, period->duration);
        }
    }
    return platform::CompletedTask();
}

Task<> SynchronizableTime::CacheTimes(std::string key) {
    if (!GlobalConfig::SyncDate()) co_return;
    const auto timers = co_await SyncDate::Gets(key);
    // Fills the cache only; a timer's own localTime follows when its GetTime is next called.
    for (const auto& [id, seconds] : timers) GetOrCreateCachedTime(id).SetTime(DateTime::Now().AddSeconds(seconds));
}

CachedTime& SynchronizableTime::GetOrCreateCachedTime(int id) {
    return (*cachedTimes)[id];
}

Task<> SynchronizableTime::TakeLocal(DateTime time) {
    localTime = time;
    return platform::CompletedTask();
}

Task<> SynchronizableTime::TakeAnswer(Task<double> secondsLeft) {
    const double seconds = co_await secondsLeft;
    // The server answers with seconds left, not a date, so the wait is right even if the device
    // clock is set wrong.
    localTime = DateTime::Now().AddSeconds(seconds);
    // Lets a GetTime that follows shortly use this answer instead of sending another request.
    GetOrCreateCachedTime(id).SetTime(localTime);
}

} // namespace kessor
