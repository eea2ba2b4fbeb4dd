/*
 * Shows and hides native ads through a single displayer, with one showing flag for each ad type.
 */
#include "_Core/Scripts/Monetization/Ads/AdsControllers/NativeAdsController.h"

#include "_Core/Scripts/Monetization/Ads/Base/NativeAdsDisplayer.h"

namespace kessor::ads {

void NativeAdsController::AddDisplayer(AdsDisplayer& displayer) {
    if (!dynamic_cast<NativeAdsDisplayer*>(&displayer))
        return Log::Error("NativeAdsController only accept NativeAdsDisplayer");
    AdsController::AddDisplayer(displayer);
}

void NativeAdsController::OnAllSet() {
    // The cast also turns a null result into null, which the methods below check.
    nativeAd = dynamic_cast<NativeAdsDisplayer*>(EnableLargestOrder());
}

bool NativeAdsController::IsAdReady(const NativeAdsPlacementName& placementName, NativeAdsType adsType) const {
    return nativeAd && nativeAd->IsAdsReady(placementName, adsType);
}

void NativeAdsController::ShowAds(const NativeAdsData& data) {
    if (!Enabled() || showings[data.type] || !nativeAd) return;
    // Show takes no arguments, so the data must be in place first.
    nativeAd->adsData = data;
    nativeAd->Show();
    showings[data.type] = true;
    onAdsShow.Raise(*nativeAd);
}

void NativeAdsController::HideAds(const NativeAdsData& data) {
    // A set flag implies that ShowAds found a displayer, so no null check follows.
    if (!std::exchange(showings[data.type], false)) return;
    nativeAd->adsData = data;
    nativeAd->Hide();
    onAdsHide.Raise(*nativeAd);
}

} // namespace kessor::ads
