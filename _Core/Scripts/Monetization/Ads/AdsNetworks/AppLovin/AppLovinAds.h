#pragma once

#include "_Core/Scripts/Foundation/SingletonMono.h"
#include "_Core/Scripts/Monetization/Ads/Base/AdsNetwork.h"
#include "_Core/Scripts/Monetization/Ads/Base/NativeAdsDisplayer.h"

namespace kessor::ads {

/// The adapter of a network whose SDK this build does not carry. It takes its place in the waterfalls, but its
/// displayers never have an ad.
class AppLovinAds final : public AdsNetwork {
public:
    explicit AppLovinAds(const AdsNetworkConfig& config) : AdsNetwork(config, "applovin", "USE_MAX_SDK") {}

    void Init() override { CompleteInit(); }

private:
    std::unique_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType type, const DisplayConfig& displayConfig) override;
};

template <AdsType Format>
class AppLovinDisplayer final : public AutoHideDisplayer {
public:
    AppLovinDisplayer(ads::AdsNetwork& network, DisplayConfig display)
        : AutoHideDisplayer(Format, network, std::move(display)) {}

    void Init() override {}
    void Load() override {}
    void Show() override {}
};

using AppLovinBanner = AppLovinDisplayer<AdsType::BANNER>;
using AppLovinInterstitial = AppLovinDisplayer<AdsType::INTERSTITIAL>;
using AppLovinRewardAds = AppLovinDisplayer<AdsType::REWARDED>;
using AppLovinAppOpenAd = AppLovinDisplayer<AdsType::APP_OPEN>;

class AppLovinNativeAd final : public NativeAdsDisplayer {
public:
    using NativeAdsDisplayer::NativeAdsDisplayer;

    bool IsAdsReady(const NativeAdsPlacementName&, NativeAdsType) const override { return false; }
};

/// The receiver of the network's plug-in messages about native ads, which it passes on through NativeAdsEvent.
class NativeAppLovin final : public SingletonMono<NativeAppLovin> {
public:
    static constexpr char applovinAdsHelperClassName[] = "com.ruzudir.applovin.AppLovinAdsHelper";
    static inline AppStatic<Event<>> OnInitialized;

    void Initialize(const NativeAdsConfig& nativeConfig) { Config = nativeConfig; }
    void Describe(Fields& fields) override;

    NativeAdsConfig Config;

private:
    void FirstFrame() override;
    void OnNativeAdLoaded(const std::string& payload);
    void OnNativeLoadedAdFailed(const std::string& payload);
    void OnNativeAdPaid(const std::string& payload);
};

} // namespace kessor::ads
