/*
 * Places a native ad over a rectangle of the interface and shows or hides the background with it.
 * Show runs at the first frame and at later enablings; when no ad is ready it raises a flag, and
 * OnNativeAdsChanged places the ad once one arrives. Disabling hides the ad and drops the wait.
 */
#include "_Core/Scripts/Monetization/Ads/UI/UINativeAds.h"

#include "Platform/Canvas/Canvas.h"
#include "Platform/Graphics/Screen.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"
#include "_Core/Scripts/Monetization/Ads/Ads.h"
#include "_Core/Scripts/PlayerData/CoreHandler.h"
#include "_Core/Scripts/Tracking/TrackingManager.h"

namespace kessor::ads {

void UINativeAds::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("adsType", adsType);
    fields("placementName", placementName);
    fields.Required("background", background);
    fields.Required("content", content);
    fields("textColor", textColor);
    fields("actionColor", actionColor);
    fields("showEvent", showEvent);
    fields("dismissEvent", dismissEvent);
}

void UINativeAds::FirstFrame() {
    // Until this is set, WhenEnabled does not call Show, so the first ad is asked for here.
    initialized = GlobalConfig::Ins()->adsEnabled;
    if (initialized) return Show();
    background->SetActive(false);
    content->Object().SetActive(false);
}

void UINativeAds::WhenEnabled() {
    adsShown = false;
    Ads::Subscribe(AdsType::NATIVE, {this, &UINativeAds::OnNativeAdsChanged});
    if (initialized) Show();
}

void UINativeAds::WhenDisabled() {
    Ads::Unsubscribe(AdsType::NATIVE, {this, &UINativeAds::OnNativeAdsChanged});
    if (initialized) Ads::HideNative(NativeAdsData(adsType));
    waitAdsForShow = false;
}

bool UINativeAds::CanShow() const {
    return Ads::IsDisplayable(AdsType::NATIVE) && Ads::IsNativeAdsReady(adsType, placementName);
}

void UINativeAds::Show() {
    const bool canShow = CanShow();
    if (canShow) {
        PlaceAd();
    } else if (Ads::IsDisplayable(AdsType::NATIVE)) {
        // Only a lack of ads counts as no fill, not native ads that may not be displayed.
        tracking::TrackingManager::OnNativeNoFill();
    }
    waitAdsForShow = !canShow;
    SetVisibility(canShow);
}

void UINativeAds::OnNativeAdsChanged() {
    if (adsShown) return;
    const bool canShow = CanShow();
    // The flag comes down only when an ad can be placed, since && otherwise stops before the
    // exchange.
    if (canShow && std::exchange(waitAdsForShow, false)) PlaceAd();
    SetVisibility(canShow);
}

void UINativeAds::PlaceAd() {
    adsShown = true;
    const float scale = CoreHandler::ScaleFactor();
    const float screenHeight = static_cast<float>(platform::Screen::Height()) / scale;
    const Vec2 topLeft = platform::Canvas::WorldToScreen(content->WorldCorners()[1]) / scale;
    const Vec2 size = content->Size() * platform::Canvas::ScaleFactor() / scale;
    // Canvas y grows upwards, but the ad is placed from the top: with a height of 2400, a scale of
    // 3 and a corner at 1800, the top is 800 - 600 = 200.
    const AdsRect rect(topLeft.x, platform::Clamp(screenHeight - topLeft.y, 0.0f, screenHeight), size.x, size.y);
    Ads::ShowNative({placementName, adsType, rect, textColor, actionColor});
}

void UINativeAds::SetVisibility(bool show) {
    background->SetActive(show);
    showEvent.Raise(show);
    dismissEvent.Raise(!show);
}

} // namespace kessor::ads
