#pragma once

#include "_Core/Scripts/Engine.h"

namespace platform {
class Button;
}

/// Rewarded ads are switched on, and one is loaded.
bool CanShowRewardedAd();

/// Greys a button out while no rewarded ad can be shown.
class CheckRewardedAdAvailableButton final : public Component {
public:
    /// The one on the same object, unless it is given.
    Ref<platform::Button> button;

    void OnRewardAdsUpdated();

    void Describe(Fields& fields) override;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
};
