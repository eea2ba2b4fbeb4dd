/*
 * Keeps a strip in step with the banner: a change of the banner or a new fit of the safe area
 * leads to Update, which shows or hides the object and has its height set one frame later.
 */
#include "_Core/Scripts/Monetization/Ads/UI/UIAdsBannerBackground.h"

#include "Platform/Canvas/Canvas.h"
#include "_Core/Scripts/Foundation/Scene/SafeArea.h"
#include "_Core/Scripts/Monetization/Ads/Ads.h"

namespace kessor::ads {

void UIAdsBannerBackground::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("safeArea", safeArea);
}

void UIAdsBannerBackground::FirstFrame() {
    Ads::onBannerVisibilityChanged->Add(this, &UIAdsBannerBackground::Update);
    Refresh();
    if (safeArea) safeArea->onApplied.Add(this, &UIAdsBannerBackground::Refresh);
}

void UIAdsBannerBackground::Refresh() {
    Update(Ads::IsShowing(AdsType::BANNER));
}

void UIAdsBannerBackground::Update(bool visible) {
    Object().SetActive(visible);
    if (!visible) return;
    const float bannerHeight = Ads::BannerSize() / platform::Canvas::ScaleFactor();
    // By the next frame the safe area has been fitted too.
    CallAfter(NextFrame(), this, [this, bannerHeight] { Resize(bannerHeight); });
}

void UIAdsBannerBackground::Resize(float bannerHeight) {
    // The inset is in pixels, as the banner's size was before Update divided it: at a scale of
    // 1.5, a banner of 150 and an inset of 60 give 100 + 40 = 140 units.
    const float inset = safeArea && safeArea->ApplyingSafeArea() ? SafeArea::GetSafeArea().y : 0;
    Rectangle().SetSizeDelta({0, bannerHeight + inset / platform::Canvas::ScaleFactor()});
}

} // namespace kessor::ads
