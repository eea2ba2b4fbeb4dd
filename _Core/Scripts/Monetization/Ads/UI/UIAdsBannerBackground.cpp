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
    // By the next frame the safe area has been fitted too.
    if (visible) CallAfter(NextFrame(), this, [this] { Resize(); });
}

void UIAdsBannerBackground::Resize() {
    const float inset = safeArea && safeArea->ApplyingSafeArea() ? SafeArea::GetSafeArea().y : 0;
    Rectangle().SetSizeDelta({0, (Ads::BannerSize() + inset) / platform::Canvas::ScaleFactor()});
}

} // namespace kessor::ads
