/*
 * Runs the three formats that cover the screen: interstitial, rewarded and rewarded interstitial.
 * Their ShowAds methods apply their own gates and then share ShowFirstAvailable, which picks a
 * displayer and marks the controller as showing until OnAdsHide. Callbacks from the displayers are
 * passed on to tracking and, for the first two formats, to the notifications in Ads. Interstitials
 * also keep a cooldown, which hides of their own and of rewarded ads restart.
 */
#include "_Core/Scripts/Monetization/Ads/AdsControllers/FullScreenControllers.h"

#include "Platform/Services/Analytics.h"
#include "Platform/Storage/Preferences.h"
#include "_Core/Scripts/Backend/RemoteConfig.h"
#include "_Core/Scripts/Monetization/Ads/Ads.h"
#include "_Core/Scripts/Monetization/Ads/Classes/RemoteConfigKey.h"
#include "_Core/Scripts/Tracking/TrackingManager.h"

namespace kessor::ads {
namespace {

using tracking::TrackingManager;

// Keeps a lifetime count of shows in the preferences and mirrors it to analytics. The addition
// stops at the largest int instead of wrapping to a negative count, and the count is stored first,
// so a failing analytics call does not lose it.
void CountShow(const char* key, const char* userProperty) {
    const int count = platform::SaturatingAdd(platform::Preferences::GetInt(key), 1);
    platform::Preferences::SetInt(key, count);
    // The ad is on the screen by now, and must hold the game whatever analytics say.
    platform::Guarded(
        [&] { platform::Service<platform::Analytics>().SetUserProperty(userProperty, platform::ToText(count)); });
}

} // namespace

bool BaseFullScreenController::ShowFirstAvailable() {
    AdsDisplayer* displayer = AvailableDisplayer();
    if (!displayer) return false;
    // Remembered because OnAdsHide raises its event with this displayer, not with the one passed
    // to it.
    current = displayer;
    // Must precede Show, so that the request already carries the placement of this call.
    displayer->adsPlacementName = AdsPlacementName;
    displayer->Show();
    onAdsShow.Raise(*displayer);
    isShowing = true;
    return true;
}

// Loads all displayers, not just the preferred one, so that ShowFirstAvailable has others to turn
// to when one has no ad.
void BaseFullScreenController::LoadEveryDisplayer() {
    for (AdsDisplayer* displayer : displayers) displayer->Load();
}

void BaseFullScreenController::OnAdsHide(AdsDisplayer&) {
    // A displayer may report a hide twice, and the cooldowns must start once.
    if (!isShowing) return;
    // Listeners run while isShowing is still true, so a rewarded request made from inside one is
    // refused.
    onAdsHide.Raise(*current);
    isShowing = false;
}

void InterstitialController::Init() {
    onAdsHide.Add(this, &InterstitialController::UpdateNextShowTime);
    // Without a rewarded controller only the interstitial's own hides start the cooldown.
    if (AdsController* rewarded = Ads::GetAdsController(AdsType::REWARDED)) {
        rewarded->onAdsHide.Add(this, &InterstitialController::UpdateNextShowTimeAfterRewardedAds);
    }
}

void InterstitialController::ShowAds() {
    // forceShow skips the cooldown but not Enabled. The comparison includes the moment the
    // cooldown ends.
    if (Enabled() && (forceShow || DateTime::Now() >= nextShowTime)) {
        if (ShowFirstAvailable()) return;
        TrackingManager::OnInterstitialNoFill();
    }
    // Reached when disabled, cooling down or without an ad, so the caller hears false in all three
    // cases. Only the last one counts as no fill. A request that found an ad has returned above.
    Ads::UpdateShowAdsComplete(Type(), false);
}

void InterstitialController::OnAdsLoaded(AdsDisplayer& displayer, const AdsInfo* adsInfo) {
    AdsController::OnAdsLoaded(displayer, adsInfo);
    TrackingManager::OnInterstitialLoad(displayer.NetworkName(), displayer.Placement());
    Ads::NotifyInterAdLoaded(displayer.NetworkName(), adsInfo);
}

// Reports the failure and leaves the cooldown and the showing state untouched; no reload starts
// here.
void InterstitialController::OnAdsLoadFailed(AdsDisplayer& displayer, int code, const std::string& message) {
    TrackingManager::OnInterstitialLoadFailed(displayer.NetworkName(), displayer.Placement());
    Ads::NotifyInterAdLoadFailed(displayer.NetworkName(), displayer.Placement(), code, message);
}

// Runs on the displayer's own report, so the stored count follows ads that were reported as shown,
// not mere requests.
void InterstitialController::OnAdsShow(AdsDisplayer& displayer) {
    AdsController::OnAdsShow(displayer);
    TrackingManager::OnInterstitialShow(displayer.NetworkName(), displayer.Placement(), Ads::CurrentContext());
    Ads::NotifyInterAdShowed(displayer.NetworkName(), displayer.Placement());
    CountShow("kxq_inter_num", "inter_num");
}

void InterstitialController::OnAdsClicked(AdsDisplayer& displayer) {
    TrackingManager::OnInterstitialClick(displayer.NetworkName(), displayer.Placement());
    Ads::NotifyInterAdClicked(displayer.NetworkName(), displayer.Placement());
}

void InterstitialController::UpdateNextShowTime() {
    const int gap = Ads::InterstitialConfig().showTimeGap;
    nextShowTime = DateTime::Now().AddSeconds(RemoteConfig::GetInt(RemoteConfigKey::kInter_ads_show_gap, gap));
}

// Writes the same nextShowTime as the interstitial's own gap, and the last writer wins. With gaps
// of 60 s and 20 s, an interstitial closed at 12:00:00 blocks until 12:01:00, but a rewarded ad
// closed at 12:00:10 moves that to 12:00:30.
void InterstitialController::UpdateNextShowTimeAfterRewardedAds() {
    const int gap = Ads::InterstitialConfig().showTimeRewardedAdsGap;
    nextShowTime = DateTime::Now().AddSeconds(RemoteConfig::GetInt(RemoteConfigKey::kRewarded_ads_show_gap_inter, gap));
}

void RewardAdsController::ShowAds() {
    // A second request during a show is dropped here, so it neither replaces the current displayer
    // nor counts as no fill.
    if (!Enabled() || isShowing) return;
    if (!ShowFirstAvailable()) TrackingManager::OnRewardAdsNoFill();
}

void RewardAdsController::OnAdsLoaded(AdsDisplayer& displayer, const AdsInfo* adsInfo) {
    AdsController::OnAdsLoaded(displayer, adsInfo);
    TrackingManager::OnRewardAdsLoad(displayer.NetworkName(), displayer.Placement());
    Ads::NotifyRewardedAdLoaded(displayer.NetworkName(), adsInfo);
}

void RewardAdsController::OnAdsLoadFailed(AdsDisplayer& displayer, int code, const std::string& message) {
    TrackingManager::OnRewardAdsLoadFailed(displayer.NetworkName(), displayer.Placement());
    Ads::NotifyRewardedAdLoadFailed(displayer.NetworkName(), displayer.Placement(), code, message);
}

void RewardAdsController::OnAdsShow(AdsDisplayer& displayer) {
    AdsController::OnAdsShow(displayer);
    TrackingManager::OnRewardAdsShow(displayer.NetworkName(), displayer.Placement(), Ads::CurrentContext());
    Ads::NotifyRewardedAdShowed(displayer.NetworkName(), displayer.Placement());
    CountShow("kxq_rwd_num", "rwd_num");
}

void RewardAdsController::OnAdsClicked(AdsDisplayer& displayer) {
    TrackingManager::OnRewardAdsClick(displayer.NetworkName(), displayer.Placement(), Ads::CurrentContext());
    Ads::NotifyRewardedAdClicked(displayer.NetworkName(), displayer.Placement());
}

// Only reports that the ad was watched to its reward; the end of the show is handled separately in
// OnAdsHide.
void RewardAdsController::OnAdsShowComplete(AdsDisplayer& displayer) {
    TrackingManager::OnRewardAdsComplete(displayer.NetworkName(), displayer.Placement(), Ads::CurrentContext());
    Ads::NotifyRewardedAdCompleted(displayer.NetworkName(), displayer.Placement());
}

void RewardAdsController::OnAdsCancel(AdsDisplayer& displayer) {
    TrackingManager::OnRewardAdsCanceled(displayer.NetworkName(), displayer.Placement(), Ads::CurrentContext());
    Ads::NotifyRewardedAdCanceled(displayer.NetworkName(), displayer.Placement());
}

void RewardInterController::ShowAds() {
    // The short circuit matters: while an ad is showing, ShowFirstAvailable is not called and no
    // missing ad is reported.
    if (!isShowing && !ShowFirstAvailable()) TrackingManager::OnRewardInterNoFill();
}

void RewardInterController::OnAdsShow(AdsDisplayer& displayer) {
    AdsController::OnAdsShow(displayer);
    TrackingManager::OnRewardInterShow(displayer.NetworkName(), displayer.Placement(), Ads::CurrentContext());
}

void RewardInterController::OnAdsShowComplete(AdsDisplayer& displayer) {
    TrackingManager::OnRewardInterShowComplete(displayer.NetworkName(), displayer.Placement());
}

void RewardInterController::OnAdsCancel(AdsDisplayer& displayer) {
    TrackingManager::OnRewardInterCancel(displayer.NetworkName(), displayer.Placement(), Ads::CurrentContext());
}

} // namespace kessor::ads
