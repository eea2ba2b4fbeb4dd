#include "_Core/Scripts/Tracking/TrackingManager.h"

#include "_Core/Scripts/Foundation/ThirdPartyConfig.h"
#include "_Core/Scripts/Tracking/TrackingConfig.h"

#include <algorithm>

namespace kessor::tracking {
namespace {

struct CurrentLevel {
    int level = 1;
    std::string mode = "Normal";
};

AppStatic<CurrentLevel> currentLevel;

/// One vendor's failure is logged, and costs neither the other vendors nor the reporter anything.
template <class Vendors, class Call>
void TellEach(const Vendors& vendors, Call call) {
    for (const auto& vendor : vendors) platform::Guarded([&] { call(*vendor); });
}

} // namespace

void TrackingManager::Init() {
    TrackingManager& hub = *Ins();
    hub.trackingConfig = std::make_shared<TrackingConfig>(ThirdPartyConfig::Ins()->trackingConfig);
    *ignoreGAMAdImpression = hub.trackingConfig->ignoreGAMAdImpression;
    hub.CreateVendors();
    hub.RouteCustomEvents();
    TellEach(hub.vendors, [](TrackingVendor& vendor) { vendor.Init(); });
}

void TrackingManager::CreateVendors() {
    for (const VendorConfig& config : trackingConfig->vendors) {
        if (!config.enabled) continue;
        platform::Guarded([&] {
            const std::string className = "kessor.tracking." + config.className;
            if (!platform::Types::IsRegistered(className)) {
                Log::Error("{} is null", className);
                throw platform::ArgumentError("A vendor cannot be made without its class");
            }
            auto vendor = platform::Types::CreateAs<TrackingVendor>(className);
            if (!vendor) return;
            vendor->id = config.id;
            if (config.asDefault) defaults.push_back(vendor.get());
            vendors.push_back(std::move(vendor));
        });
    }
}

void TrackingManager::RouteCustomEvents() {
    for (const EventConfig& config : trackingConfig->customEvents) {
        Vendors& targets = customVendors.Set(config.name, {});
        for (const auto& vendor : vendors) {
            if (std::ranges::count(config.vendorIds, vendor->id) > 0) targets.push_back(vendor.get());
        }
    }
}

void TrackingManager::SendEvent(const std::shared_ptr<TrackingEvent>& trackingEvent) {
    if (const auto hub = Ins()) hub->OnEvent(trackingEvent);
}

void TrackingManager::SendEvent(Text eventName, const ParameterList& contents) {
    SendEvent(TrackingEvent::Create(eventName, contents));
}

void TrackingManager::SetDefaultEventParameters(Text key, const ParameterValue& value) {
    if (value.IsNull()) throw platform::NullReferenceError("Value can not be null");
    if (const auto hub = Ins()) hub->defaultEventParameters.Set(key, value);
}

void TrackingManager::OnEvent(const std::shared_ptr<TrackingEvent>& trackingEvent) {
    if (!trackingConfig) return;
    TrackingEvent& event = platform::Deref(trackingEvent);
    for (const auto& [key, value] : defaultEventParameters) {
        if (!event.contents.Contains(key)) event.contents.Add(key, value);
    }
    if (trackingConfig->debugLog) Log::Info("ONEVENT {0}", event.ToString());
    event.contents.Set(kLifeTime, std::nearbyint(*lifeTime));

    const Vendors* routed = customVendors.Find(event.Name);
    TellEach(routed ? *routed : defaults, [&](TrackingVendor& vendor) { vendor.OnEvent(trackingEvent); });
}

void TrackingManager::OnUserLogin(Text authId) {
    if (const auto hub = Ins()) TellEach(hub->defaults, [&](TrackingVendor& vendor) { vendor.OnUserLogin(authId); });
}

void TrackingManager::WhenQuitting() {
    TellEach(defaults, [](TrackingVendor& vendor) { vendor.OnAppQuit(); });
}

int TrackingManager::Level() {
    return currentLevel->level;
}

void TrackingManager::SetLevel(int level) {
    currentLevel->level = level;
}

std::string TrackingManager::LevelMode() {
    return currentLevel->mode;
}

void TrackingManager::SetLevelMode(Text levelMode) {
    currentLevel->mode = levelMode;
}

} // namespace kessor::tracking
