/*
 * Enters the ad classes in the platform's type registry, each under a text name made of
 * "kessor.ads." and the class name. It covers the Ads object itself, the native ads of two
 * networks and the UI components.
 */
#include "_Core/Scripts/Monetization/Ads/AdsTypes.h"

#include "_Core/Scripts/Monetization/Ads/Ads.h"
#include "_Core/Scripts/Monetization/Ads/AdsNetworks/Admob/NativeAdmob.h"
#include "_Core/Scripts/Monetization/Ads/AdsNetworks/AppLovin/AppLovinAds.h"
#include "_Core/Scripts/Monetization/Ads/UI/AdButtons.h"
#include "_Core/Scripts/Monetization/Ads/UI/UIAdsBannerBackground.h"
#include "_Core/Scripts/Monetization/Ads/UI/UINativeAds.h"
#include "_Core/Scripts/Monetization/Ads/UI/UIRewardAdsButton.h"

namespace kessor::ads {

void RegisterAdsTypes() {
    namespace Types = platform::Types;
    // The names are written out as text, so renaming a C++ class does not change them. Code or
    // data that refers to a type by such a name depends on the exact spelling.
    Types::Register<Ads>("kessor.ads.Ads");
    Types::Register<NativeAdmob>("kessor.ads.NativeAdmob");
    Types::Register<NativeAppLovin>("kessor.ads.NativeAppLovin");
    Types::Register<UIAdsBannerBackground>("kessor.ads.UIAdsBannerBackground");
    Types::Register<UIInterstitialButton>("kessor.ads.UIInterstitialButton");
    Types::Register<UILoadAdButton>("kessor.ads.UILoadAdButton");
    Types::Register<UINativeAds>("kessor.ads.UINativeAds");
    Types::Register<UIRewardAdsButton>("kessor.ads.UIRewardAdsButton");
    Types::Register<UIRewardInterstitialButton>("kessor.ads.UIRewardInterstitialButton");
}

} // namespace kessor::ads
