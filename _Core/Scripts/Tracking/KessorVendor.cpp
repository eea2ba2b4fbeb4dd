/*
 * Sends play, ad and purchase events to the tracking server as web forms, with the game id and the
 * user id as default parameters. Init reads the stored id and the day's counters and starts the
 * opening report, whose answer replaces the id; later reports go through Post, which waits for no
 * answer. OnAppQuit adds the session to the day's counters, which the preferences hold between
 * runs. Init has to run first, since it sets the defaults and the start time that the other calls
 * use.
 */
#include "_Core/Scripts/Tracking/KessorVendor.h"

#include "Platform/Scene/Application.h"
#include "Platform/Storage/Preferences.h"
#include "_Core/Scripts/Backend/Http/RestAPI.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"
#include "_Core/Scripts/Tracking/TrackingConstants.h"

namespace kessor::tracking {
namespace {

namespace Preferences = platform::Preferences;

constexpr char userIdKey[] = "trackingUserId";
constexpr char dateKey[] = "trackingDate"; // local time, in ticks
constexpr char sessionTimeKey[] = "trackingLastSessionTime";
constexpr char sessionCountKey[] = "trackingPlayInDateCount";
constexpr char noDate[] = "9999";

// A null value is left out of the form. A boolean is handed on as a boolean, any other value as
// its text.
platform::WebForm ToForm(const Parameters& parameters) {
    PairMap pairs;
    for (const auto& [key, value] : parameters) {
        if (value.IsNull()) continue;
        const bool* flag = value.As<bool>();
        pairs.Set(key, flag ? RequestItem(*flag) : RequestItem(value.ToString()));
    }
    return WebRequestBuilder::BuilForm(pairs);
}

Task<> IgnoreOutcome(Task<std::string> request) {
    try {
        co_await request;
    } catch (const HttpError&) {
        // A lost report is not worth a log line for each event of a player who is offline.
    }
}

void StoreDayCounters(float sessionTime, int sessionCount) {
    Preferences::SetFloat(sessionTimeKey, sessionTime);
    Preferences::SetInt(sessionCountKey, sessionCount);
    Preferences::Save();
}

void StoreUserId(const std::string& id) {
    Preferences::SetText(userIdKey, id);
    Preferences::Save();
}

} // namespace

void OpenAddReturn::Describe(Fields& fields) {
    fields("message", message);
    fields("userID", userID);
}

KessorVendor::KessorVendor()
    : url(GlobalConfig::Ins()->trackingServer + "/tracking/"),
      adTypes{{"native", kNative},         {"native_no_fill", kNative},  {"banner", kBanner},
              {"banner_no_fill", kBanner}, {"interstitial", kIntersial}, {"interstitial_no_fill", kIntersial},
              {"rewarded", kReward},       {"rewarded_no_fill", kReward}},
      iapStatuses{{"iap_start", "processing"}, {"iap_success", "purchased"}} {}

void KessorVendor::Init() {
    userId = Preferences::GetText(userIdKey, "0");
    initTimePoint = static_cast<float>(Time::Game());
    LoadDayCounters();
    defaultParams.Set("gameId", GlobalConfig::Ins()->gameId);
    defaultParams.Set("userID", userId);
    ReportOpening();
}

void KessorVendor::LoadDayCounters() {
    const auto ticks = platform::ParseLong(Preferences::GetText(dateKey, noDate));
    // The whole date, so that a start on the same day of a later year does not join that year's counts.
    if (ticks && DateTime(*ticks).Date() == DateTime::Today()) {
        lastSessionTime = Preferences::GetFloat(sessionTimeKey);
        // A negative stored count is raised to 0, so that the divisor in OnAppQuit is at least 1.
        playInDateCount = std::max(Preferences::GetInt(sessionCountKey), 0);
        return;
    }
    lastSessionTime = 0;
    playInDateCount = 0;
    // The date is written only when the counters start over, so a session that runs past midnight
    // still counts for the day on which it began.
    Preferences::SetText(dateKey, platform::ToText(DateTime::Now().Ticks()));
    StoreDayCounters(0, 0);
}

// Nobody awaits this, so a failure ends as an error in the log and the previous id stays.
Task<> KessorVendor::ReportOpening() {
    const platform::ApplicationSetup& setup = platform::Application::Setup();
    const auto form =
        ToForm(CreateParams({{"appVersion", setup.version}, {"osVersion", platform::EnumName(setup.platform)}}));
    const auto answer = co_await RestAPI::POST<OpenAddReturn>(url + openApp, form);
    if (!answer.userID) throw platform::DataError("The tracking server's answer has no userID");
    userId = platform::ReplaceAll(*answer.userID, "\"", "");
    StoreUserId(userId);
    defaultParams.Set("userID", userId);
}

void KessorVendor::OnUserLogin(const std::string& authId) {
    if (authId.empty()) return;
    StoreUserId(authId);
    Post(userLogin, {{"authId", authId}}); // still under the previous id, so that the server can join the two
    defaultParams.Set("userID", authId);
}

// Ad and purchase events are rewritten to a shared path, while any other name becomes the path
// itself, with its contents unchanged. For example, "banner_no_fill" goes to adEvent with the type
// banner and the status nofill, and "iap_success" goes to iapEvent with the status purchased.
void KessorVendor::OnEvent(const std::shared_ptr<const TrackingEvent>& trackingEvent) {
    const std::string& name = trackingEvent->Name;
    if (const std::string* type = adTypes.Find(name)) {
        Post(kAdEvent, {{kAdType, *type}, {kAdStatus, platform::Contains(name, kNO_FILL) ? kNoFill : kShow}});
    } else if (const std::string* status = iapStatuses.Find(name)) {
        Post(kIAPEvent,
             {{kIAPStatus, *status}, {kProductId, trackingEvent->contents.GetOr(TrackingConstants::kProductId)}});
    } else {
        Post(name, trackingEvent->contents);
    }
}

// The counters are stored before the report, which may not get out while the app closes. With 300
// seconds in 2 earlier sessions and 150 seconds now, 450 seconds in 3 sessions are stored and an
// average of 150 is sent.
void KessorVendor::OnAppQuit() {
    const float total = lastSessionTime + (static_cast<float>(Time::Game()) - initTimePoint);
    const int sessions = platform::SaturatingAdd(playInDateCount, 1);
    StoreDayCounters(total, sessions);
    Post(closeApp, {{"avgSession", platform::RoundToEven(total / static_cast<float>(sessions))}});
}

Parameters KessorVendor::CreateParams(Parameters customParams) const {
    for (const auto& [key, value] : defaultParams) {
        if (customParams.Contains(key)) {
            Log::Warning("The tracking parameter \"{}\" hides the default of that name", key);
        } else {
            customParams.Add(key, value);
        }
    }
    return customParams;
}

// The form is built within this call, so a default changed right after it, as in OnUserLogin, does
// not reach this report. The request is not awaited, and the caller learns nothing of an HTTP
// failure.
void KessorVendor::Post(const std::string& path, Parameters customParams) const {
    platform::Guarded([&] { IgnoreOutcome(RestAPI::POST(url + path, ToForm(CreateParams(std::move(customParams))))); });
}

} // namespace kessor::tracking
