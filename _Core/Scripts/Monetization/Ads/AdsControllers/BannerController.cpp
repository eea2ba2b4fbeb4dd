/*
 * Keeps at most one banner as the current one while a banner is wanted. ShowAds and HideAds open
 * and close the request through isShowing, and OnAdsLoaded fills it or swaps in a better banner.
 */
#include "_Core/Scripts/Monetization/Ads/AdsControllers/BannerController.h"

#include "_Core/Scripts/Monetization/Ads/Ads.h"
#include "_Core/Scripts/Tracking/TrackingManager.h"

namespace kessor::ads {

using tracking::TrackingManager;

void BannerController::Init() {
    onAdsShow.Add(this, [] { Ads::onBannerVisibilityChanged->Raise(true); });
    onAdsHide.Add(this, [] { Ads::onBannerVisibilityChanged->Raise(false); });
}

void BannerController::ShowAds() {
    if (!Enabled() || isShowing) return;
    current = AvailableDisplayer();
    // Set even when no displayer is available: it marks the request, which OnAdsLoaded then
    // serves.
    isShowing = true;

    // The mediation's banner exists only while one is wanted, so every request has to load it.
    if (AdsDisplayer* ironSourceBanner = FindAdDisplayer(AdsNetworkID::IRONSRC)) {
        if (ironSourceBanner == current) ironSourceBanner->adsPlacementName = AdsPlacementName;
        ironSourceBanner->Load();
    }
    if (current) {
        current->Show();
        TrackingManager::OnBannerShow(current->NetworkName(), current->Placement());
        onAdsShow.Raise(*current);
    }
}

void BannerController::HideAds() {
    if (current) {
        current->Hide();
        onAdsHide.Raise(*current);
    }
    isShowing = false;
    current = nullptr;
}

void BannerController::OnAdsLoaded(AdsDisplayer& displayer, const AdsInfo* adsInfo) {
    AdsController::OnAdsLoaded(displayer, adsInfo);
    TrackingManager::OnBannerLoad(displayer.NetworkName(), displayer.Placement());
    Ads::NotifyOnBannerAdLoaded(displayer.NetworkName(), adsInfo);

    // Nobody wants a banner now, so one that finishes loading late must not stay visible.
    if (!isShowing) return displayer.Hide();
    if (current) {
        // With order 2 on show, a loaded 1 replaces it, while 2 or 3 changes nothing. Equality
        // also covers a reload of the current banner. A swap raises no onAdsHide, so listeners see
        // no gap.
        if (displayer.Config().order >= current->Config().order) return;
        current->Hide();
    }
    current = &displayer;
    displayer.Show();
    onAdsShow.Raise(displayer);
    TrackingManager::OnBannerShow(displayer.NetworkName(), displayer.Placement());
}

void BannerController::OnAdsLoadFailed(AdsDisplayer& displayer, int, const std::string&) {
    TrackingManager::OnBannerLoadFailed(displayer.NetworkName(), displayer.Placement());
}

} // namespace kessor::ads
