/*
 * Raises the ad button's reward event while the granting component is switched off and on, and
 * checks the gems paid.
 */
#include "Tests/Support/Fixtures.h"
#include "_Core/Scripts/Monetization/Ads/UI/UIRewardAdsButton.h"
#include "_Game/Scripts/UI/UICurrencyRewardedAd.h"
#include "_Game/Scripts/_gen/Currencies/Gem.h"

namespace {

using CurrencyRewardedAd = EngineTest;

TEST_F(CurrencyRewardedAd, GrantsOncePerRewardHoweverOftenItWasSwitched) {
    const auto object = Build(R"({"components": {"UICurrencyRewardedAd": {"uIRewardAdsButton": "Ad"}}, "children": [
        {"name": "Ad", "base": "ui/Button", "components": {"ActionButton": {}, "kessor.ads.UIRewardAdsButton": {}}}]})");
    const auto granter = object->Get<UICurrencyRewardedAd>();
    granter->rewardedCurrencies = {{kessor::CurrencyId(Gem::Currency()->Id()), 7}};
    const double before = Gem::Value();
    // The passes pay 0, 7, 0 and 7, so 14 in all. Were a subscription left behind at switching
    // off, the total would be higher.
    for (const bool enabled : {false, true, false, true}) {
        granter->SetEnabled(enabled);
        granter->uIRewardAdsButton->onAdsRewarded.Raise();
    }
    EXPECT_EQ(Gem::Value(), before + 14);
}

} // namespace
