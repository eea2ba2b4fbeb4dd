#pragma once

#include "_Core/Scripts/Monetization/Ads/Base/NativeAdsDisplayer.h"

namespace kessor::ads {

/// The plug-in's app-open ad. The plug-in loads each next one by itself, and the game keeps running behind it.
class AdmobAppOpenAd final : public AdsDisplayer {
public:
    AdmobAppOpenAd(ads::AdsNetwork& network, DisplayConfig display)
        : AdsDisplayer(AdsType::APP_OPEN, network, std::move(display)) {}

    void Init() override;
    void Load() override {}
    void Show() override;
    void Hide() override {}
};

/// The plug-in's native ads, which it loads, refreshes and draws by itself.
class AdmobNativeAd final : public NativeAdsDisplayer {
public:
    using NativeAdsDisplayer::Load;
    using NativeAdsDisplayer::NativeAdsDisplayer;

    bool IsAdsReady(const NativeAdsPlacementName& placementName, NativeAdsType adsType) const override;
    void Init() override;
    void Load(NativeAdsType) override {}
    void Show() override;
    void Hide() override;

private:
    /// The plug-in keeps one ad of each size, whatever the placement.
    static std::string GetPlacementId(const NativeAdsPlacementName&, NativeAdsType) { return {}; }
    void OnPaidEvent(const AdsValue& adsValue) override;
};

/// The plug-in's rewarded interstitial. It loads again as soon as an ad has gone.
class AdmobRewardInter final : public AutoHideDisplayer {
public:
    AdmobRewardInter(ads::AdsNetwork& network, DisplayConfig display)
        : AutoHideDisplayer(AdsType::RWD_INTER, network, std::move(display)) {}

    void Init() override;
    void Load() override;
    void Show() override;

private:
    void OnPresented();
    void OnDismissed();
    void OnFailedToPresent();

    bool isRewarded = false;
};

} // namespace kessor::ads
