#pragma once

#include "_Core/Scripts/Monetization/Ads/Base/AdsNetwork.h"

namespace kessor::ads {

/// The adapter of the AdMob plug-in, which serves app-open, native and rewarded-interstitial ads.
class AdmobAds final : public AdsNetwork {
public:
    explicit AdmobAds(const AdsNetworkConfig& config) : AdsNetwork(config, "admob", "USE_GOOGLE_MOBILE_ADS") {}

    void Init() override;
    bool PendingDisplayerInit() const override { return true; }

private:
    std::unique_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType type, const DisplayConfig& displayConfig) override;
    void OnRemoteConfigFetched();
};

} // namespace kessor::ads
