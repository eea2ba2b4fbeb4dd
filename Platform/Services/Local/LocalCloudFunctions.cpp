/*
 * Answers calls by function name. Call waits for its turn, then gives the fixed answer or lets Run
 * pick the function and turns its result into JSON text. Timers are kept in one record per player
 * key, as end times in UTC ticks, and the seconds left are worked out at each read. The receipt
 * and Apple code checks ask the local store and the local Apple account.
 */
#include "Platform/Services/Local/LocalCloudFunctions.h"

#include "Platform/Core/DateTime.h"
#include "Platform/Services/Local/LocalIdentities.h"
#include "Platform/Services/Local/LocalStore.h"
#include "Platform/Services/Local/ServiceRecords.h"
#include "Platform/Services/ServiceError.h"

namespace platform {
namespace {

using Object = JsonValue::Object;

/// The end times of one player's timers, by id.
class Timers {
public:
    // Loads the player's whole record, or starts an empty one. Set changes this copy alone until
    // Save.
    explicit Timers(const JsonValue& request)
        : key_(request["key"].AsText()), ends_(ServiceRecords::Find(kind, key_, HoldsEnds).value_or(Object{})) {}

    /// Returns the seconds until then.
    double Set(const JsonValue& id, DateTime utcEnd) {
        return SecondsUntil(ends_.AsObject().Set(ToText(id.AsLong()), utcEnd.Ticks()));
    }

    JsonValue One(const JsonValue& id) const {
        const JsonValue* end = ends_.Find(ToText(id.AsLong()));
        return end ? Object{{"seconds", SecondsUntil(*end)}} : Object{};
    }

    // Timers that have run out stay in the record and answer with negative seconds until they are
    // set again or deleted.
    JsonValue All() const {
        Object seconds;
        for (const auto& [id, end] : ends_.AsObject()) seconds.Set(id, SecondsUntil(end));
        return seconds;
    }

    void Save() const { ServiceRecords::Put(kind, key_, ends_); }
    void Delete() const { ServiceRecords::Remove(kind, key_); }

private:
    static constexpr std::string_view kind = "timers";

    // Every read answers with all of a player's timers, so a single end that is not a time would fail each of them
    // from then on.
    static void HoldsEnds(const JsonValue& record) {
        for (const auto& [id, end] : record.AsObject()) static_cast<void>(end.AsLong());
    }

    static double SecondsUntil(const JsonValue& end) {
        return (DateTime(end.AsLong()) - DateTime::UtcNow()).TotalSeconds();
    }

    std::string key_;
    JsonValue ends_;
};

using EndRule = DateTime (*)(double count);

DateTime AfterSeconds(double count) {
    return DateTime::UtcNow().AddSeconds(count);
}
// Counts from the device's midnight, so 1 means the coming one: at 18:00 that is about 21600
// seconds away. Days are added before the change to UTC, so that the end falls on a local
// midnight.
DateTime AfterDays(double count) {
    return DateTime::Today().AddDays(count).ToUtc();
}
DateTime AfterWeeks(double count) {
    return AfterDays(7 * count);
}
DateTime AfterMonths(double count) {
    // The count comes from the request, so it is clamped to what an int can hold.
    return DateTime::Today().AddMonths(Saturate<int>(count)).ToUtc();
}

JsonValue PushMany(const JsonValue& request, EndRule end) {
    const auto& ids = request["ids"].AsArray();
    const auto& values = request["values"].AsArray();
    if (ids.size() != values.size()) throw ServiceError("Each timer needs one id and one value");

    Timers timers(request);
    JsonValue::Array answer;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        answer.emplace_back(Object{{"id", ids[i]}, {"seconds", timers.Set(ids[i], end(values[i].AsDouble()))}});
    }
    // Saved once, after the loop, so that a bad id or value anywhere in the list leaves the stored
    // timers unchanged.
    timers.Save();
    return answer;
}

JsonValue PushOne(const JsonValue& request, std::string_view countKey, EndRule end) {
    Timers timers(request);
    const double seconds = timers.Set(request["id"], end(request[countKey].AsDouble()));
    timers.Save();
    return Object{{"seconds", seconds}};
}

JsonValue CurrentSeason() {
    const DateTime firstSeason(2024, 1, 1);
    const DateTime now = DateTime::UtcNow();
    // With 30 full days gone, 30 / 30 + 1 gives season 2, which ends 60 days after the start, on 1
    // March 2024. A clock set before 2024 gets season 1.
    const int season = std::max((now - firstSeason).Days(), 0) / LocalCloudFunctions::seasonDays + 1;
    const DateTime next = firstSeason.AddDays(season * LocalCloudFunctions::seasonDays);
    return Object{{"season", season}, {"seconds", (next - now).TotalSeconds()}};
}

JsonValue AppleRefreshToken(const std::string& code) {
    if (!Service<LocalAppleAccount>().IsAuthorizationCode(code)) return Object{{"result", 1}};
    return Object{{"result", 0}, {"refresh_token", NewServiceToken()}};
}

JsonValue RevokeAppleToken(const std::string& code) {
    auto& apple = Service<LocalAppleAccount>();
    if (!apple.IsAuthorizationCode(code)) return Object{{"result", 1}};
    apple.Revoke();
    return Object{{"result", 0}};
}

} // namespace

Task<JsonValue> LocalCloudFunctions::Call(std::string name, JsonValue request) {
    // The text ends inside a string, so it does not parse as JSON.
    if (co_await Turn(name, request.IsObject() ? request.AsObject() : Object{})) co_return "{\"cut short";
    if (const JsonValue* fixed = fixedAnswers.Find(name)) co_return *fixed;
    // A request value of the wrong type makes its reader throw InvalidCastError, which callers get
    // as a ServiceError that names the function.
    try {
        co_return Run(name, request).ToString();
    } catch (const InvalidCastError& error) {
        throw ServiceError("Bad request to " + name + ": " + error.what());
    }
}

JsonValue LocalCloudFunctions::Run(const std::string& name, const JsonValue& request) const {
    if (name == "syncdate-pushseconds") return PushMany(request, AfterSeconds);
    if (name == "syncdate-pushdays") return PushMany(request, AfterDays);
    if (name == "syncdate-pushweek") return PushOne(request, "week", AfterWeeks);
    if (name == "syncdate-pushmonth") return PushOne(request, "month", AfterMonths);
    if (name == "syncdate-get") return Timers(request).One(request["id"]);
    if (name == "syncdate-gets") return Timers(request).All();
    if (name == "syncdate-delete") {
        // Removes the player's whole record, not a single id.
        Timers(request).Delete();
        return Object{};
    }
    if (name == "arena-get") return CurrentSeason();
    if (name == "apple-getrefreshtoken") return AppleRefreshToken(request["code"].AsText());
    if (name == "apple-revoketoken") return RevokeAppleToken(request["code"].AsText());
    if (name == "iap-verify") {
        // A receipt that was not issued gives a result of false rather than an error, and is not
        // reported as sandbox either.
        const bool genuine = LocalStore::HasIssued(request["product_id"].AsText(), request["transaction_id"].AsText(),
                                                   request["receipt"].AsText());
        return Object{{"result", genuine}, {"sandbox", genuine && purchasesAreSandbox}};
    }
    throw ServiceError("There is no function named " + name);
}

} // namespace platform
