#pragma once

#include "_Core/Scripts/Monetization/Ads/Base/AdsNetwork.h"

namespace kessor::ads {

/// The adapter of the LevelPlay mediation, which serves banners, interstitials and rewarded ads.
class IronSourceAds final : public AdsNetwork {
public:
    explicit IronSourceAds(const AdsNetworkConfig& config);

    void Init() override;
    bool PendingDisplayerInit() const override { return true; }

private:
    std::unique_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType type, const DisplayConfig& displayConfig) override;
    void OnStarted();
};

} // namespace kessor::ads
