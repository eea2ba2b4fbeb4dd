/*
 * Talks to the server's timer functions along two paths. Pushes of seconds and days wait in
 * pushRequests until the scheduled sender runs SendRequests, which hands each period and key to
 * SendBatch; that answers the waiting callers through the TaskSource stored with each push. The
 * other calls go out at once, and those for a single timer share CallForSeconds. The queue and the
 * sender are static, so all callers fill the same batches.
 */
#include "_Core/Scripts/Backend/Sync/SyncDate.h"

#include "Platform/Services/CloudFunctions.h"
#include "_Core/Scripts/Backend/Http/SerializeHelper.h"
#include "_Core/Scripts/Backend/Sync/FunctionCalls.h"
#include "_Core/Scripts/Definitions/ValueConfigs.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace kessor {
namespace {

constexpr double kGatherSeconds = 0.05;

struct PushRequest {
    int id;
    int value;
    TaskSource<double> tcs;
};

struct RequestResponse {
    void Describe(Fields& fields) {
        fields("id", id);
        fields("seconds", seconds);
    }

    int id = 0;
    double seconds = 0;
};

AppStatic<OrderedMap<PeriodType, OrderedMap<std::string, std::vector<PushRequest>>>> pushRequests;
AppStatic<platform::ScheduledCall> sender;

/// Null for a period that is not sent in batches.
const char* PushFunctionOf(PeriodType type) {
    if (type == PeriodType::Second) return "syncdate-pushseconds";
    return type == PeriodType::Day ? "syncdate-pushdays" : nullptr;
}

Task<JsonValue> Call(std::string function, JsonValue::Object request) {
    return platform::Service<platform::CloudFunctions>().Call(std::move(function), std::move(request));
}

void LogVerbose(std::string_view line) {
    if (GlobalConfig::VerboseLog()) Log::Info(line);
}

Task<> SendBatch(std::string function, std::string key, std::vector<PushRequest> requests) {
    LogVerbose(function);
    JsonValue::Array ids;
    JsonValue::Array values;
    // The arrays pair up by position: pushes (3, 60) and (7, 90) become ids [3, 7] and values [60,
    // 90].
    for (const PushRequest& request : requests) {
        ids.emplace_back(request.id);
        values.emplace_back(request.value);
    }

    JsonValue answer;
    std::exception_ptr failure;
    try {
        answer = co_await Call(function, {{"key", key}, {"ids", ids}, {"values", values}});
    } catch (...) {
        failure = std::current_exception();
    }
    // SendRequests does not await this task, so a failure has to reach the callers through their
    // sources, or they would wait forever.
    if (failure) {
        Log::Failure(failure);
        for (const PushRequest& request : requests) request.tcs.SetError(failure);
        co_return;
    }

    std::vector<RequestResponse> responses;
    platform::Guarded([&] { responses = SerializeHelper::Deserialize<std::vector<RequestResponse>>(answer.AsText()); });
    for (const PushRequest& request : requests) {
        // Matched by id, not by position. If only id 7 is answered, with 90, the push for 3 yields
        // 0 and that for 7 yields 90. Two pushes of one id get the same seconds.
        const auto response = std::ranges::find(responses, request.id, &RequestResponse::id);
        request.tcs.SetResult(response == responses.end() ? 0 : response->seconds);
    }
}

Task<double> CallForSeconds(std::string function, JsonValue::Object request) {
    const JsonValue answer = co_await CallForObject(std::move(function), std::move(request));
    const JsonValue* seconds = answer.Find("seconds");
    co_return seconds ? AnsweredDouble(*seconds) : -1;
}

} // namespace

Task<double> SyncDate::PushSeconds(const std::string& key, int id, int seconds) {
    return PushRequest(PeriodType::Second, key, id, seconds);
}

Task<double> SyncDate::PushDays(const std::string& key, int id, int day) {
    return PushRequest(PeriodType::Day, key, id, day);
}

Task<double> SyncDate::PushRequest(PeriodType type, std::string key, int id, int value) {
    // Checked before anything is queued, so that SendRequests finds a function name for each
    // period in the queue.
    if (!PushFunctionOf(type)) throw platform::ArgumentError("Only seconds and days are pushed in batches");
    // Only the first push of a batch starts the wait, and later ones do not extend it: pushes at 0
    // and 0.03 seconds both leave at about 0.05.
    if (!sender->IsPending()) *sender = CallAfter(RealSeconds(kGatherSeconds), NoOwner, &SyncDate::SendRequests);

    const TaskSource<double> tcs;
    (*pushRequests)[type][key].push_back({id, value, tcs});
    co_return co_await tcs;
}

void SyncDate::SendRequests() {
    // Emptying the sender lets the next push start a new wait. The cancel matters when this is
    // called early, before the scheduled call has run.
    std::exchange(*sender, {}).Cancel();
    // The queue is swapped out first, so a push made while batches go out lands in a fresh map and
    // not in the one being walked.
    for (auto& [type, requestsByKey] : std::exchange(*pushRequests, {})) {
        for (auto& [key, requests] : requestsByKey) SendBatch(PushFunctionOf(type), key, std::move(requests));
    }
}

Task<double> SyncDate::PushWeek(const std::string& key, int id, int week) {
    LogVerbose("SyncDate - PushWeek");
    return CallForSeconds("syncdate-pushweek", {{"key", key}, {"id", id}, {"week", week}});
}

Task<double> SyncDate::PushMonth(const std::string& key, int id, int month) {
    LogVerbose("SyncDate - PushMonth");
    return CallForSeconds("syncdate-pushmonth", {{"key", key}, {"id", id}, {"month", month}});
}

Task<double> SyncDate::Get(const std::string& key, int id) {
    LogVerbose("SyncDate - Get");
    return CallForSeconds("syncdate-get", {{"key", key}, {"id", id}});
}

Task<OrderedMap<int, double>> SyncDate::Gets(std::string key) {
    LogVerbose("SyncDate - Gets");
    OrderedMap<int, double> timers;
    try {
        const JsonValue answer = co_await Call("syncdate-gets", {{"key", key}});
        for (const auto& [id, seconds] :
             SerializeHelper::Deserialize<OrderedMap<std::string, double>>(answer.AsText())) {
            // JSON object keys are text, so "7" has to be parsed to 7. A key that is no number
            // throws into the catch below.
            timers.Set(AnsweredInt(id), seconds);
        }
    } catch (...) {
        Log::Failure(std::current_exception());
        // Drops the timers read before the failure, so the caller never gets a partial set.
        timers.Clear();
    }
    co_return timers;
}

Task<> SyncDate::Delete(std::string key) {
    LogVerbose("SyncDate - Delete");
    co_await Call("syncdate-delete", {{"key", key}});
}

} // namespace kessor
