/*
 * Drives a button for rewarded ads. Both the general and the rewarded subscription lead to
 * UpdateAvailabilityAds, which also runs at the first frame, when the ads start and after an ad
 * ends. A click goes through RequestAd to OnAdFinished.
 */
#include "_Core/Scripts/Monetization/Ads/UI/UIRewardAdsButton.h"

#include "_Core/Scripts/Monetization/Ads/Ads.h"

namespace kessor::ads {

void UIRewardAdsButton::Describe(Fields& fields) {
    BaseAdsButton::Describe(fields);
    fields("action", action);
    fields("adsPlacementName", adsPlacementName);
    fields("onAdsRewarded", onAdsRewarded);
    fields("onAdsCanceled", onAdsCanceled);
}

void UIRewardAdsButton::FirstFrame() {
    // Hooks up the click, so an override that leaves this out gets a button that does nothing.
    BaseAdsButton::FirstFrame();
    if (!Ads::Initialized()) Ads::OnInitialized->Add(this, &UIRewardAdsButton::UpdateAvailabilityAds);
    UpdateAvailabilityAds(); // the ads may have started since WhenEnabled
}

void UIRewardAdsButton::WhenEnabled() {
    Ads::Subscribe({this, &UIRewardAdsButton::UpdateAvailabilityAds}, false);
    Ads::Subscribe(AdsType::REWARDED, {this, &UIRewardAdsButton::UpdateAvailabilityAds});
}

void UIRewardAdsButton::WhenDisabled() {
    Ads::Unsubscribe({this, &UIRewardAdsButton::UpdateAvailabilityAds});
    Ads::Unsubscribe(AdsType::REWARDED, {this, &UIRewardAdsButton::UpdateAvailabilityAds});
}

void UIRewardAdsButton::UpdateAvailabilityAds() {
    // Until the ads have started, the object and its looks are left as they are.
    if (!Ads::Initialized()) return;
    Object().SetActive(Ads::IsDisplayable(AdsType::REWARDED));
    ShowAvailability(Ads::IsAvailable(AdsType::REWARDED));
}

void UIRewardAdsButton::RequestAd() {
    Ads::ShowRewardAds(action, {this, &UIRewardAdsButton::OnAdFinished}, adsPlacementName);
}

void UIRewardAdsButton::OnAdFinished(bool completed) {
    // The click switched the button off, so it is set right before the listeners run.
    UpdateAvailabilityAds();
    showAdsCompleted.Raise(completed);
    (completed ? onAdsRewarded : onAdsCanceled).Raise();
}

} // namespace kessor::ads
