/*
 * Creates the placeholder displayers of AppLovinAds and passes the native ad messages of
 * NativeAppLovin on to PluginMessages. The two classes share no state: the network only builds
 * displayers, while the component only receives messages.
 */
#include "_Core/Scripts/Monetization/Ads/AdsNetworks/AppLovin/AppLovinAds.h"

#include "_Core/Scripts/Monetization/Ads/AdsNetworks/PluginMessages.h"

namespace kessor::ads {

// The caller owns the displayer, which is handed this network by reference. A format with no case,
// such as RWD_INTER, gives null, so the result must be checked before use.
std::unique_ptr<AdsDisplayer> AppLovinAds::CreateAdsDisplayer(AdsType type, const DisplayConfig& displayConfig) {
    switch (type) {
    case AdsType::BANNER: return std::make_unique<AppLovinBanner>(*this, displayConfig);
    case AdsType::INTERSTITIAL: return std::make_unique<AppLovinInterstitial>(*this, displayConfig);
    case AdsType::REWARDED: return std::make_unique<AppLovinRewardAds>(*this, displayConfig);
    case AdsType::APP_OPEN: return std::make_unique<AppLovinAppOpenAd>(*this, displayConfig);
    case AdsType::NATIVE: return std::make_unique<AppLovinNativeAd>(*this, displayConfig);
    default: return nullptr;
    }
}

void NativeAppLovin::FirstFrame() {
    SingletonMono::FirstFrame();
    Object().SetName("Kessor_NativeAppLovin");
}

void NativeAppLovin::Describe(Fields& fields) {
    SingletonMono::Describe(fields);
    // NativeAdmob registers the same three names for its own handlers, so a change to one of them
    // here does not carry over to that bridge.
    fields.Operation("OnNativeAdLoaded", this, &NativeAppLovin::OnNativeAdLoaded);
    fields.Operation("OnNativeLoadedAdFailed", this, &NativeAppLovin::OnNativeLoadedAdFailed);
    fields.Operation("OnNativeAdPaid", this, &NativeAppLovin::OnNativeAdPaid);
}

void NativeAppLovin::OnNativeAdLoaded(const std::string& payload) {
    // Only this line leaves the payload out of the log; the failed and paid ones print it in full.
    Log::Info("OnNativeAdLoaded");
    PluginMessages::RelayNativeLoaded(payload);
}

void NativeAppLovin::OnNativeLoadedAdFailed(const std::string& payload) {
    Log::Info("OnNativeLoadedAdFailed {}", payload);
    PluginMessages::RelayNativeFailed(payload);
}

void NativeAppLovin::OnNativeAdPaid(const std::string& payload) {
    Log::Info("OnNativeAdPaid {}", payload);
    PluginMessages::RelayNativePaid(payload);
}

} // namespace kessor::ads
