/*
 * Connects the app-open, native and rewarded-interstitial displayers to the plug-in. Commands go
 * out by method name through NativeAdmob::Call, and results come back as events, which update the
 * ready flag and are raised again for the controllers. The rewarded interstitial also pauses the
 * game, settles the reward and loads its next ad.
 */
#include "_Core/Scripts/Monetization/Ads/AdsNetworks/Admob/AdmobDisplayers.h"

#include "_Core/Scripts/Monetization/Ads/Ads.h"
#include "_Core/Scripts/Monetization/Ads/AdsNetworks/Admob/NativeAdmob.h"
#include "_Core/Scripts/Monetization/Ads/Events/AdsEvents.h"
#include "_Core/Scripts/Tracking/TrackingManager.h"

#include <cmath>

namespace kessor::ads {
namespace {

using tracking::TrackingManager;

// The network's public test units.
constexpr char testAppOpenUnit[] = "ca-app-pub-3940256099942544/9257395921";
constexpr char testNativeUnit[] = "ca-app-pub-3940256099942544/2247696110";

// Floors before the conversion, as a plain cast rounds toward zero: -0.5 becomes -1 here, not 0.
// Values beyond the int range are clamped.
int RoundDown(float value) {
    return platform::Saturate<int>(std::floor(value));
}

/// "#RRGGBB"
std::string ColorText(const Color& color) {
    // Keeps the # and six digits and drops any alpha: "#ff8800cc" becomes "#FF8800".
    return platform::ToUpper(color.ToHtml().substr(0, 7));
}

} // namespace

void AdmobAppOpenAd::Init() {
    if (!Enabled) return;
    // The handlers are in place before InitAppOpenAd is called below, so its first load cannot go
    // unheard. A show clears the ready flag until the next load.
    AppOpenAdEvent::OnAdShowed->Add(this, [this] {
        IsAdReady = false;
        TrackingManager::OnAppOpenAdShow();
        onAdsShow.Raise();
    });
    AppOpenAdEvent::OnAdClosed->Add(this, [this] { onAdsHide.Raise(); });
    AppOpenAdEvent::OnAdLoaded->Add(this, [this] {
        IsAdReady = true;
        onAdsLoaded.Raise(nullptr);
    });
    AppOpenAdEvent::OnAdLoadedFailed->Add(this, [this](const std::string& adUnit) {
        IsAdReady = false;
        TrackingManager::OnAppOpenAdNoFill("Admob", adUnit);
    });
    AppOpenAdEvent::onAdsPaidEvent->Add(this, &TrackingManager::OnAdmobAdRevenue);
    NativeAdmob::Call("InitAppOpenAd", Ads::Config().simulateAdsTest ? testAppOpenUnit : Placement());
}

void AdmobAppOpenAd::Show() {
    NativeAdmob::Call("ShowAppOpenAds");
}

void AdmobNativeAd::Init() {
    if (!Enabled) return;
    NativeAdsDisplayer::Init();
    if (Ads::Config().simulateAdsTest) {
        const std::vector<std::string> units{testNativeUnit};
        // The test unit stands in for both placement lists.
        NativeAdmob::Call("InitNativeAds", units, units);
    } else {
        NativeAdmob::Call("InitNativeAds", Placements(), Placement2nds());
    }
}

bool AdmobNativeAd::IsAdsReady(const NativeAdsPlacementName& placementName, NativeAdsType adsType) const {
    return NativeAdmob::Call<bool>("IsNativeAdsReady", GetPlacementId(placementName, adsType),
                                   static_cast<int>(adsType));
}

// Reads adsData, which the controller fills just before the call. Top goes before left, and since
// the four are plain ints, a swap would still compile.
void AdmobNativeAd::Show() {
    TrackingManager::OnNativeShow();
    const AdsRect& rect = adsData.rect;
    NativeAdmob::Call("ShowNativeAds", GetPlacementId(adsData.placementName, adsData.type),
                      static_cast<int>(adsData.type), RoundDown(rect.top), RoundDown(rect.left), RoundDown(rect.width),
                      RoundDown(rect.height), ColorText(adsData.textColor), ColorText(adsData.actionColor));
}

void AdmobNativeAd::Hide() {
    adsReady[adsData.type] = false;
    NativeAdmob::Call("HideNativeAds", static_cast<int>(adsData.type));
}

void AdmobNativeAd::OnPaidEvent(const AdsValue& adsValue) {
    TrackingManager::OnAdmobAdRevenue(adsValue);
}

void AdmobRewardInter::Init() {
    using Events = NativeAdmob::RewardedInterstitialEvent;
    Events::OnAdsLoaded->Add(this, [this] {
        IsAdReady = true;
        onAdsLoaded.Raise(nullptr);
    });
    Events::OnAdsDidDismissFullScreenContent->Add(this, &AdmobRewardInter::OnDismissed);
    Events::OnAdsDidPresentFullScreenContent->Add(this, &AdmobRewardInter::OnPresented);
    Events::OnAdsFailedToPresentFullScreenContent->Add(this, &AdmobRewardInter::OnFailedToPresent);
    // A failed load is tried again after ReloadInterval, and again after each further failure.
    Events::OnAdsFailedToLoad->Add(this,
                                   [this] { Ads::CallDelay(Ads::ReloadInterval, {this, &AdmobRewardInter::Load}); });
    Events::OnAdsRewarded->Add(this, [this] { isRewarded = true; });
    Events::OnAdsPaidEvent->Add(this, &TrackingManager::OnAdmobAdRevenue);
    Load();
}

void AdmobRewardInter::Load() {
    NativeAdmob::Call("LoadRewardedInterstitial", Placement());
}

void AdmobRewardInter::Show() {
    NativeAdmob::Call("ShowRewardedInterstitial");
}

void AdmobRewardInter::OnPresented() {
    // Clears a reward that was reported after the previous dismissal, so it cannot pay for this
    // ad.
    isRewarded = false;
    onAdsShow.Raise();
    Ads::PauseGame();
}

void AdmobRewardInter::OnDismissed() {
    // Used up here, so that a dismissal that is reported twice pays once.
    const bool earned = std::exchange(isRewarded, false);
    // The game resumes before the result goes out, so the callbacks run in an unpaused game.
    Ads::ResumeGame();
    Ads::UpdateShowAdsComplete(Type(), earned);
    (earned ? onAdsShowCompleted : onAdsCancel).Raise();
    onAdsHide.Raise();
    IsAdReady = false;
    Load();
}

// The game is not resumed here, because only OnPresented pauses it. The hide is still raised,
// since the request has already marked the controller as showing and only a hide ends that.
void AdmobRewardInter::OnFailedToPresent() {
    IsAdReady = false;
    Ads::UpdateShowAdsComplete(Type(), false);
    onAdsShowFailed.Raise();
    onAdsHide.Raise();
    Load();
}

} // namespace kessor::ads
