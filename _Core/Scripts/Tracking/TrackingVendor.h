#pragma once

#include "Platform/Core/Ref.h"
#include "Platform/Core/Types.h"
#include "_Core/Scripts/Tracking/TrackingEvent.h"

namespace kessor::tracking {

/// One destination of analytics events. The hub makes it by its registered name, "kessor.tracking." and the class.
class TrackingVendor : public platform::Tracked, public platform::Describable {
public:
    virtual void Init() = 0;
    virtual void OnEvent(const std::shared_ptr<const TrackingEvent>& trackingEvent) = 0;
    virtual void OnAppQuit() {}
    virtual void OnUserLogin(const std::string& /*authId*/) {}

    /// That of the VendorConfig which it was made from.
    int id = 0;
};

} // namespace kessor::tracking
