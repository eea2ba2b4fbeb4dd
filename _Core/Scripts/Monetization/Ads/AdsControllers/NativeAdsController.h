#pragma once

#include "_Core/Scripts/Monetization/Ads/Base/AdsController.h"
#include "_Core/Scripts/Monetization/Ads/Classes/NativeAdsData.h"

namespace kessor::ads {

class NativeAdsDisplayer;

/// Runs native ads through one displayer. One ad of each size can be on show at a time.
class NativeAdsController final : public AdsController {
public:
    explicit NativeAdsController(const BaseAdsSetting* adsSetting) : AdsController(AdsType::NATIVE, adsSetting) {}

    void AddDisplayer(AdsDisplayer& displayer) override;
    void OnAllSet() override;

    bool IsAdReady(const NativeAdsPlacementName& placementName, NativeAdsType adsType) const;
    void ShowAds(const NativeAdsData& data);
    void HideAds(const NativeAdsData& data);

private:
    // Without a size and a place there is nothing to show or hide.
    void ShowAds() override {}
    using AdsController::HideAds;

    OrderedMap<NativeAdsType, bool> showings;
    NativeAdsDisplayer* nativeAd = nullptr;
};

} // namespace kessor::ads
