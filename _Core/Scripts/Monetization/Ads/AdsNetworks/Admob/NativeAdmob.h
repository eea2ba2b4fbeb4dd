#pragma once

#include "_Core/Scripts/Foundation/AndroidUtil.h"
#include "_Core/Scripts/Foundation/SingletonMono.h"
#include "_Core/Scripts/Monetization/Ads/AdsConfig.h"
#include "_Core/Scripts/Monetization/Ads/Classes/AdsValue.h"

#include <string>

namespace kessor::ads {

/// The bridge to the AdMob plug-in. The plug-in's messages arrive as this component's operations, and go on as the
/// events here and those of AppOpenAdEvent and NativeAdsEvent.
class NativeAdmob final : public SingletonMono<NativeAdmob> {
public:
    static constexpr char admobAdsHelperClassName[] = "com.ruzudir.admob.AdmobAdsHelper";

    struct RewardedInterstitialEvent {
        static inline AppStatic<Event<>> OnAdsLoaded;
        static inline AppStatic<Event<>> OnAdsFailedToLoad;
        static inline AppStatic<Event<>> OnAdsFailedToPresentFullScreenContent;
        static inline AppStatic<Event<>> OnAdsDidPresentFullScreenContent;
        static inline AppStatic<Event<>> OnAdsDidDismissFullScreenContent;
        static inline AppStatic<Event<>> OnAdsImpression;
        /// With the reward's type and amount.
        static inline AppStatic<Event<const std::string&, int>> OnAdsRewarded;
        static inline AppStatic<Event<const AdsValue&>> OnAdsPaidEvent;
    };

    static inline AppStatic<Event<>> OnInitialized;

    /// Calls a method of the plug-in.
    template <class Result = void>
    static Result Call(const std::string& method, const auto&... arguments) {
        return AndroidUtil::CallJavaStaticMethod<Result>(admobAdsHelperClassName, method, arguments...);
    }

    void Initialize(const NativeAdsConfig& nativeConfig);
    void SetDelayRefresh(int seconds) { Call("SetDelayRefresh", seconds); }
    void Describe(Fields& fields) override;

    NativeAdsConfig Config;

private:
    void FirstFrame() override;

    // The messages whose payload matters.
    void AppOpenAd_onAdLoaded(const std::string& adUnit);
    void AppOpenAd_onAdLoadFailed(const std::string& adUnit);
    void AppOpenAd_onAdShowed(const std::string& adUnit);
    void AppOpenAd_onPaidEvent(const std::string& payload);
    void OnNativeAdLoaded(const std::string& payload);
    void OnNativeLoadedAdFailed(const std::string& payload);
    void OnNativeAdPaid(const std::string& payload);
    void RewardedInterstitial_OnRewarded(const std::string& payload);
    void RewardedInterstitial_onPaidEvent(const std::string& payload);
};

} // namespace kessor::ads
