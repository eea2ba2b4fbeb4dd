/*
 * Ties a button's interactable state to whether a rewarded ad can be shown. WhenCreated settles
 * which button it is, and WhenEnabled and WhenDisabled bracket the time in which ad updates reach
 * OnRewardAdsUpdated. That handler carries no news itself: it asks CanShowRewardedAd afresh on
 * each call.
 */
#include "_Game/Scripts/UI/CheckRewardedAdAvailableButton.h"

#include "Platform/Canvas/Button.h"
#include "_Core/Scripts/Monetization/Ads/Ads.h"

using kessor::ads::Ads;
using kessor::ads::AdsType;

bool CanShowRewardedAd() {
    return Ads::IsDisplayable(AdsType::REWARDED) && Ads::IsAvailable(AdsType::REWARDED);
}

void CheckRewardedAdAvailableButton::OnRewardAdsUpdated() {
    button->SetInteractable(CanShowRewardedAd());
}

void CheckRewardedAdAvailableButton::WhenCreated() {
    if (!button) button = Object().Get<platform::Button>();
}

void CheckRewardedAdAvailableButton::WhenEnabled() {
    const Ads::Observer update(this, &CheckRewardedAdAvailableButton::OnRewardAdsUpdated);
    // One handler, two subscriptions: one to ads in general, one to the rewarded type.
    Ads::Subscribe(update, false);
    Ads::Subscribe(AdsType::REWARDED, update, true);
}

void CheckRewardedAdAvailableButton::WhenDisabled() {
    // Built again from the same object and method to stand for the observer of WhenEnabled. Each
    // Subscribe there needs its Unsubscribe here.
    const Ads::Observer update(this, &CheckRewardedAdAvailableButton::OnRewardAdsUpdated);
    Ads::Unsubscribe(update);
    Ads::Unsubscribe(AdsType::REWARDED, update);
}

void CheckRewardedAdAvailableButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("button", button);
}
