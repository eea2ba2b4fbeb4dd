/*
 * Takes the AdMob plug-in's messages in by name and turns them into events. Describe binds each
 * message name either straight to an event, when the payload is dropped, or to a handler that
 * hands the string to PluginMessages. Requests to the plug-in go the other way, through the static
 * Call.
 */
#include "_Core/Scripts/Monetization/Ads/AdsNetworks/Admob/NativeAdmob.h"

#include "_Core/Scripts/Monetization/Ads/AdsNetworks/PluginMessages.h"
#include "_Core/Scripts/Monetization/Ads/Events/AdsEvents.h"

namespace kessor::ads {

// The first argument is the opposite of the setting: noDelayRefresh = true with
// delayRefreshSeconds = 30 calls Init(false, 30). The seconds are sent in either case.
void NativeAdmob::Initialize(const NativeAdsConfig& nativeConfig) {
    Config = nativeConfig;
    Call("Init", !Config.noDelayRefresh, Config.delayRefreshSeconds);
}

void NativeAdmob::FirstFrame() {
    SingletonMono::FirstFrame();
    Object().SetName("Kessor_NativeAdmob");
}

void NativeAdmob::Describe(Fields& fields) {
    SingletonMono::Describe(fields);
    // The stored lambda keeps a reference to the event, so only events that outlive this component
    // may be passed. Those used below are static; a local one would dangle once Describe returns.
    const auto signal = [&](std::string_view message, AppStatic<Event<>>& event) {
        fields.Operation(message, [&event] { PluginMessages::Relay(event); });
    };
    signal("OnInit", OnInitialized);

    // The names are plain strings that the compiler cannot check against the plug-in. Their uneven
    // capitals are part of them.
    fields.Operation("AppOpenAd_onAdLoaded", this, &NativeAdmob::AppOpenAd_onAdLoaded);
    fields.Operation("AppOpenAd_onAdLoadFailed", this, &NativeAdmob::AppOpenAd_onAdLoadFailed);
    fields.Operation("AppOpenAd_onAdShowed", this, &NativeAdmob::AppOpenAd_onAdShowed);
    fields.Operation("AppOpenAd_onPaidEvent", this, &NativeAdmob::AppOpenAd_onPaidEvent);
    signal("AppOpenAd_onAdClosed", AppOpenAdEvent::OnAdClosed);

    fields.Operation("OnNativeAdLoaded", this, &NativeAdmob::OnNativeAdLoaded);
    fields.Operation("OnNativeLoadedAdFailed", this, &NativeAdmob::OnNativeLoadedAdFailed);
    fields.Operation("OnNativeAdPaid", this, &NativeAdmob::OnNativeAdPaid);

    // These events take no arguments, so a listener learns that a load or a show failed, but not
    // why.
    signal("RewardedInterstitial_onAdLoaded", RewardedInterstitialEvent::OnAdsLoaded);
    signal("RewardedInterstitial_OnAdFailedToLoad", RewardedInterstitialEvent::OnAdsFailedToLoad);
    signal("RewardedInterstitial_onAdShowed", RewardedInterstitialEvent::OnAdsDidPresentFullScreenContent);
    signal("RewardedInterstitial_onAdFailedToShow", RewardedInterstitialEvent::OnAdsFailedToPresentFullScreenContent);
    signal("RewardedInterstitial_onAdImpression", RewardedInterstitialEvent::OnAdsImpression);
    signal("RewardedInterstitial_OnDismissed", RewardedInterstitialEvent::OnAdsDidDismissFullScreenContent);
    fields.Operation("RewardedInterstitial_OnRewarded", this, &NativeAdmob::RewardedInterstitial_OnRewarded);
    fields.Operation("RewardedInterstitial_onPaidEvent", this, &NativeAdmob::RewardedInterstitial_onPaidEvent);
}

void NativeAdmob::AppOpenAd_onAdLoaded(const std::string& adUnit) {
    PluginMessages::Relay(AppOpenAdEvent::OnAdLoaded, adUnit);
}

void NativeAdmob::AppOpenAd_onAdLoadFailed(const std::string& adUnit) {
    PluginMessages::Relay(AppOpenAdEvent::OnAdLoadedFailed, adUnit);
}

void NativeAdmob::AppOpenAd_onAdShowed(const std::string& adUnit) {
    PluginMessages::Relay(AppOpenAdEvent::OnAdShowed, adUnit);
}

void NativeAdmob::AppOpenAd_onPaidEvent(const std::string& payload) {
    // RelayPaid serves several formats, and the literal tells it which one this payload belongs
    // to.
    PluginMessages::RelayPaid(AppOpenAdEvent::onAdsPaidEvent, "app_open", payload);
}

void NativeAdmob::OnNativeAdLoaded(const std::string& payload) {
    // No event is named here, unlike in the paid and reward relays. NativeAppLovin calls the same
    // three native relays.
    PluginMessages::RelayNativeLoaded(payload);
}

void NativeAdmob::OnNativeLoadedAdFailed(const std::string& payload) {
    PluginMessages::RelayNativeFailed(payload);
}

void NativeAdmob::OnNativeAdPaid(const std::string& payload) {
    PluginMessages::RelayNativePaid(payload);
}

void NativeAdmob::RewardedInterstitial_OnRewarded(const std::string& payload) {
    // The event wants a type and an amount, so RelayReward has to get both out of the one string.
    PluginMessages::RelayReward(RewardedInterstitialEvent::OnAdsRewarded, payload);
}

void NativeAdmob::RewardedInterstitial_onPaidEvent(const std::string& payload) {
    PluginMessages::RelayPaid(RewardedInterstitialEvent::OnAdsPaidEvent, "reward_inter", payload);
}

} // namespace kessor::ads
