/*
 * Adds a list of currency amounts to the player's balances when a rewarded-ad button fires
 * onAdsRewarded. The button and the amounts come from the described fields. The handler is
 * attached in WhenEnabled and taken off in WhenDisabled, so a reward reported while this is
 * disabled grants nothing.
 */
#include "_Game/Scripts/UI/UICurrencyRewardedAd.h"

#include "_Core/Scripts/Monetization/Ads/UI/UIRewardAdsButton.h"
#include "_Core/Scripts/PlayerData/UserCurrency.h"

void UICurrencyRewardedAd::RewardedCurrency::Describe(Fields& fields) {
    fields.Required("currencyId", currencyId);
    fields.Required("rewardedAmount", rewardedAmount);
}

void UICurrencyRewardedAd::RewardCurrencies() {
    for (const RewardedCurrency& reward : rewardedCurrencies) {
        // Each entry is added by itself: entries of 5 and 10 for one currency give 15. An id
        // without a currency makes Deref raise and is not skipped.
        const auto currency = kessor::UserCurrency::Get(reward.currencyId.id);
        platform::Deref(currency).AddValue(static_cast<double>(reward.rewardedAmount), true);
    }
}

void UICurrencyRewardedAd::WhenEnabled() {
    uIRewardAdsButton->onAdsRewarded.Add(this, &UICurrencyRewardedAd::RewardCurrencies);
}

void UICurrencyRewardedAd::WhenDisabled() {
    // Unlike in WhenEnabled, the button may be gone here, and then there is nothing to detach
    // from.
    if (uIRewardAdsButton) uIRewardAdsButton->onAdsRewarded.Remove(this, &UICurrencyRewardedAd::RewardCurrencies);
}

void UICurrencyRewardedAd::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("uIRewardAdsButton", uIRewardAdsButton);
    // Optional, unlike the button: an empty list grants nothing.
    fields("rewardedCurrencies", rewardedCurrencies);
}
