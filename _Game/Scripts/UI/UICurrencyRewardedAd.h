/*
 * Holds a rewarded-ad button and the currency amounts to grant when it reports a reward.
 */
#pragma once

#include "_Core/Scripts/Definitions/Ids.h"
#include "_Core/Scripts/Engine.h"

namespace kessor::ads {
// A forward declaration is enough, as only a Ref to the button is held here.
class UIRewardAdsButton;
}

/// Grants currencies whenever a rewarded-ad button reports its reward.
class UICurrencyRewardedAd final : public Component {
public:
    struct RewardedCurrency {
        kessor::CurrencyId currencyId;
        // A whole number; RewardCurrencies turns it into the double that AddValue takes.
        std::int64_t rewardedAmount = 0;

        void Describe(Fields& fields);
    };

    Ref<kessor::ads::UIRewardAdsButton> uIRewardAdsButton;
    std::vector<RewardedCurrency> rewardedCurrencies;

    void RewardCurrencies();

    void Describe(Fields& fields) override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};
