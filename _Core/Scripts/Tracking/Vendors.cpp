/*
 * Delivers tracking events to the outside services, each vendor in the form its service takes. The
 * Firebase vendor holds events back until the cloud is ready and then replays them in order; the
 * AppsFlyer vendor renames events and keys and sends every value as text. The Adjust vendor only
 * starts its service, since revenue reaches Adjust straight from TrackingManager. Null parameters
 * are left out by both delivering vendors.
 */
#include "_Core/Scripts/Tracking/Vendors.h"

#include "Platform/Services/Analytics.h"
#include "_Core/Scripts/Backend/FirebaseManager.h"
#include "_Core/Scripts/Tracking/AppsFlyerTracking.h"

namespace kessor::tracking {
namespace {

// Keeps doubles and both integer widths as numbers; every other type is sent as text.
JsonValue ToAnalyticsValue(const ParameterValue& value) {
    if (const auto* real = value.As<double>()) return *real;
    if (const auto* number = value.As<int>()) return *number;
    if (const auto* number = value.As<std::int64_t>()) return *number;
    return value.ToString();
}

} // namespace

void FirebaseTrackingVendor::Init() {
    // The boot starts the hub before the cloud, but a hub started later must not queue for ever.
    firebaseInitialized = FirebaseManager::Initialized();
    if (!firebaseInitialized) FirebaseManager::onInitialized->Add(this, &FirebaseTrackingVendor::OnFirebaseInitialized);
}

void FirebaseTrackingVendor::OnFirebaseInitialized() {
    // Unsubscribes first, so that a repeated signal does not come back here.
    FirebaseManager::onInitialized->Remove(this, &FirebaseTrackingVendor::OnFirebaseInitialized);
    // Must be set before the replay, or OnEvent would put each event back into the queue.
    firebaseInitialized = true;
    // The exchange empties the queue before the first delivery, and each event has its own guard,
    // so one that fails does not hold up those behind it.
    for (const auto& pending : std::exchange(pendingEvents, {})) platform::Guarded([&] { OnEvent(pending); });
}

void FirebaseTrackingVendor::OnEvent(const std::shared_ptr<const TrackingEvent>& trackingEvent) {
    if (!firebaseInitialized) return pendingEvents.push_back(trackingEvent);

    JsonValue::Object parameters;
    // An event with a value of its own sends that alone; its contents are then ignored.
    if (trackingEvent->value) {
        parameters.Set("value", *trackingEvent->value);
    } else {
        for (const auto& [key, value] : trackingEvent->contents) {
            if (!value.IsNull()) parameters.Set(key, ToAnalyticsValue(value));
        }
    }
    platform::Service<platform::Analytics>().LogEvent(trackingEvent->Name, parameters);
}

AppFlyerTrackingVendor::AppFlyerTrackingVendor()
    : eventNameMap{{"in_app_purchase", "af_purchase"}, {"tutorial_complete", "af_tutorial_completion"}} {
    // Maps "revenue" to "af_revenue" and so on. Keys not listed go out unchanged.
    for (const std::string key : {"revenue", "currency", "quantity", "content_id", "order_id", "receipt_id", "success",
                                  "tutorial_id", "content"}) {
        keyMap.Set(key, "af_" + key);
    }
}

void AppFlyerTrackingVendor::Init() {
    AppsFlyerTracking::Init();
}

void AppFlyerTrackingVendor::OnEvent(const std::shared_ptr<const TrackingEvent>& trackingEvent) {
    platform::Attribution::Texts values;
    for (const auto& [key, value] : trackingEvent->contents) {
        if (!value.IsNull()) values.Set(keyMap.GetOr(key, key), value.ToString());
    }
    const std::string& name = trackingEvent->Name;
    platform::Service<platform::Attribution>().SendEvent(eventNameMap.GetOr(name, name), values);
}

// Reports that a login took place, without passing on the id.
void AppFlyerTrackingVendor::OnUserLogin(const std::string& /*authId*/) {
    platform::Service<platform::Attribution>().SendEvent("user_login", {});
}

void AdjustTrackingVendor::Init() {
    AdjustTracking::Ins()->Init();
}

} // namespace kessor::tracking
