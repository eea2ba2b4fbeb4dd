#pragma once

#include "_Core/Scripts/Tracking/TrackingVendor.h"

namespace kessor::tracking {

/// Delivers to the cloud's analytics, and queues events until the cloud has started.
class FirebaseTrackingVendor final : public TrackingVendor {
public:
    void Init() override;
    void OnEvent(const std::shared_ptr<const TrackingEvent>& trackingEvent) override;

private:
    void OnFirebaseInitialized();

    bool firebaseInitialized = false;
    std::vector<std::shared_ptr<const TrackingEvent>> pendingEvents;
};

/// Starts the attribution service and delivers to it, under the service's own names where it has any.
class AppFlyerTrackingVendor final : public TrackingVendor {
public:
    AppFlyerTrackingVendor();

    void Init() override;
    void OnEvent(const std::shared_ptr<const TrackingEvent>& trackingEvent) override;
    void OnUserLogin(const std::string& authId) override;

private:
    platform::OrderedMap<std::string, std::string> eventNameMap;
    platform::OrderedMap<std::string, std::string> keyMap;
};

/// Accepts every report and delivers none. It keeps a configuration valid that names a service which is not connected.
class SilentTrackingVendor : public TrackingVendor {
public:
    void Init() override {}
    void OnEvent(const std::shared_ptr<const TrackingEvent>&) override {}
};

class AdjustTrackingVendor final : public SilentTrackingVendor {
public:
    void Init() override;
};

class FBTrackingVendor final : public SilentTrackingVendor {};
class GATrackingVendor final : public SilentTrackingVendor {};

} // namespace kessor::tracking
