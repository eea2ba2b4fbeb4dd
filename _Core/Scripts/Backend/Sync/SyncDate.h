#pragma once

#include "_Core/Scripts/Engine.h"

#include <string>

namespace kessor {

enum class PeriodType;

/// The client of the server's timers, which a changed device clock can't shorten. A timer belongs to a player's key
/// and has an id, and every answer is the number of seconds from now until its end.
class SyncDate {
public:
    /// Pushes of seconds and days that are made within 0.05 seconds share one call per period and key. A push that
    /// the answer leaves out yields 0, and a call that fails, fails all of its pushes.
    static Task<double> PushSeconds(const std::string& key, int id, int seconds);
    static Task<double> PushDays(const std::string& key, int id, int day);
    /// Fails with ArgumentError for weeks and months, which have calls of their own.
    static Task<double> PushRequest(PeriodType type, std::string key, int id, int value);

    /// These three yield -1 when the answer has no seconds, as for a timer that the server does not keep.
    static Task<double> PushWeek(const std::string& key, int id, int week);
    static Task<double> PushMonth(const std::string& key, int id, int month);
    static Task<double> Get(const std::string& key, int id);

    /// All of a key's timers by id. A failure is logged and yields none.
    static Task<OrderedMap<int, double>> Gets(std::string key);
    static Task<> Delete(std::string key);

    /// Sends the waiting pushes.
    static void SendRequests();
};

} // namespace kessor
