/*
 * Connects buttons to the ad formats that they show or load. A base button follows one format
 * through Ads while it is enabled and passes a click on to the derived ShowAd, whose answer goes
 * out as showAdsCompleted. A separate testing button only loads.
 */
#include "_Core/Scripts/Monetization/Ads/UI/AdButtons.h"

#include "Platform/Navigation/ActionButton.h"
#include "_Core/Scripts/Monetization/Ads/Ads.h"

namespace kessor::ads {

void BaseInterstitialButton::WhenEnabled() {
    Ads::Subscribe(type_, {this, &BaseInterstitialButton::Refresh});
}

void BaseInterstitialButton::WhenDisabled() {
    // Must name the same object and method as the subscription, or the handler would stay behind.
    Ads::Unsubscribe(type_, {this, &BaseInterstitialButton::Refresh});
}

void BaseInterstitialButton::RequestAd() {
    ShowAd({this, [this](bool completed) { showAdsCompleted.Raise(completed); }});
    // The click has switched the button off, so it is set again by whether the format still has an
    // ad.
    Refresh();
}

void BaseInterstitialButton::Refresh() {
    UpdateAvailabilityAds(Ads::IsAvailable(type_));
}

void UIInterstitialButton::Describe(Fields& fields) {
    BaseAdsButton::Describe(fields);
    fields("adsPlacementName", adsPlacementName);
}

void UIInterstitialButton::ShowAd(Handler<bool> onDone) {
    Ads::ShowInterstitial(std::move(onDone), adsPlacementName);
}

void UIRewardInterstitialButton::ShowAd(Handler<bool> onDone) {
    Ads::ShowRewardInter(std::move(onDone));
}

void UILoadAdButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("type", type);
    fields("button", button);
}

void UILoadAdButton::OnValidate() {
    if (!button) button = Object().Get<platform::ActionButton>();
    if (button) button->SetLabelText("Load " + platform::EnumName(type) + " Ad");
}

void UILoadAdButton::FirstFrame() {
    if (!button) button = Object().Get<platform::ActionButton>();
    button->onClick.Add(this, &UILoadAdButton::Load);
}

void UILoadAdButton::Load() const {
    switch (type) {
    case AdsType::REWARDED: return Ads::LoadRewardAds();
    case AdsType::INTERSTITIAL: return Ads::LoadInterstitial();
    // The default type, BANNER, ends here too, so another must be chosen for the button to load.
    default: Log::Error("UILoadAdButton only support Interstitial and Rewarded ads");
    }
}

} // namespace kessor::ads
