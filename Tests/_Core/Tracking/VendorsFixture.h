#pragma once

#include "Tests/Support/Fixtures.h"
#include "_Core/Scripts/Tracking/TrackingManager.h"

namespace kessor::tracking {

/// A running engine whose analytics hub the test starts, on settings of its own.
class VendorsFixture : public EngineTest {
protected:
    /// `settings` are the members of the TrackingConfig, without braces.
    void InitHub(std::string_view settings) {
        WriteResource("GameAssets/ThirdPartyConfig.json",
                      fmt::format(R"({{"$type": "kessor.ThirdPartyConfig", "trackingConfig": {{{}}}}})", settings));
        TrackingManager::Init();
    }
};

} // namespace kessor::tracking
