#pragma once

#include "_Core/Scripts/Monetization/Ads/UI/BaseAdsButton.h"

#include <string>

namespace kessor::ads {

/// Offers a rewarded ad and tells how it ended. When rewarded ads are switched off it hides its object, and stays
/// hidden until someone activates that again.
class UIRewardAdsButton : public BaseAdsButton {
public:
    /// The context that analytics get with the ad.
    std::string action = "default";
    std::string adsPlacementName;
    /// One of the two follows `showAdsCompleted`.
    SceneEvent<> onAdsRewarded;
    SceneEvent<> onAdsCanceled;

    virtual void UpdateAvailabilityAds();
    void Describe(Fields& fields) override;

protected:
    void RequestAd() override;
    void FirstFrame() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void OnAdFinished(bool completed);
};

} // namespace kessor::ads
