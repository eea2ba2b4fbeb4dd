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
    isShowing = true;

    // The mediation's banner exists only while one is wanted, so every request has to load it.
    if (AdsDisplayer* ironSourceBanner = FindAdDisplayer(AdsNetworkID::IRONSRC)) {
        if (ironSourceBanner == current) ironSourceBanner->adsPlacementName = AdsPlacementName;
        ironSourceBanner->Load();
    }
    if (current) Present(*current);
}

void BannerController::HideAds() {
    isShowing = false;
    if (AdsDisplayer* shown = std::exchange(current, nullptr)) {
        shown->Hide();
        onAdsHide.Raise(*shown);
    }
}

void BannerController::OnAdsLoaded(AdsDisplayer& displayer, const AdsInfo* adsInfo) {
    AdsController::OnAdsLoaded(displayer, adsInfo);
    TrackingManager::OnBannerLoad(displayer.NetworkName(), displayer.Placement());
    Ads::NotifyOnBannerAdLoaded(displayer.NetworkName(), adsInfo);

    if (!isShowing) return displayer.Hide();
    if (current) {
        if (displayer.Config().order >= current->Config().order) return;
        current->Hide();
    }
    Present(displayer);
}

void BannerController::OnAdsLoadFailed(AdsDisplayer& displayer, int, const std::string&) {
    TrackingManager::OnBannerLoadFailed(displayer.NetworkName(), displayer.Placement());
}

void BannerController::Present(AdsDisplayer& banner) {
    current = &banner;
    banner.Show();
    TrackingManager::OnBannerShow(banner.NetworkName(), banner.Placement());
    onAdsShow.Raise(banner);
}

} // namespace kessor::ads
