#include "_Core/Scripts/Tracking/TrackingTypes.h"

#include "_Core/Scripts/Tracking/TrackingManager.h"

namespace kessor::tracking {

void RegisterTrackingTypes() {
    platform::Types::Register<TrackingManager>("kessor.tracking.TrackingManager");
}

} // namespace kessor::tracking
