/*
 * Checks when an offer trigger fires, by booting the game with one trigger, merging items and then
 * entering the shop. BootWith writes the trigger's definition and attaches a counting listener;
 * OffersAfter performs the merges and returns the offers made since the last call. Merges that
 * have not yet led to an offer carry over between calls within one boot.
 */
#include "Tests/_Core/PlayerData/LiveGameFixture.h"
#include "_Core/Scripts/Monetization/IAPTrigger/IAPTriggerController.h"

namespace kessor {
namespace {

struct OfferCounter final : IAPTriggerListener {
    void OnIAPTrigger(IAPPackageId) override { ++offers; }
    int offers = 0;
};

class IAPTriggerTest : public LiveGameFixture {
protected:
    /// Starts on one trigger that counts merges and fires in the shop; `fields` are its other members.
    void BootWith(std::string_view fields) {
        // The fields go in last, after a comma, so they must be at least one JSON member without a
        // trailing comma. Their braces need no doubling, as fmt does not parse its arguments.
        Define("IAPPackageAsset",
               fmt::format(R"("triggers": [{{"id": 1, "name": "Offer", "locationId": {}, "actions": [{}],
                                            "nonTargetedPackageIds": [{{"groupId": 1, "id": 2}}], {}}}])",
                           gallery::ShopLocation, gallery::MergeAction, fields));
        IsRunning() ? Reboot() : Boot();
        // Created after the boot, so each definition gets a fresh counter.
        counter = SceneObject::Create("Counter")->Add<OfferCounter>();
    }
    int OffersAfter(int merges) const {
        for (int i = 0; i < merges; ++i) Merge(5);
        CoreHandler::EnterLocation(gallery::ShopLocation);
        return std::exchange(counter->offers, 0);
    }

    Ref<OfferCounter> counter;
};

TEST_F(IAPTriggerTest, CountsAnewAfterEachOfferAndUsesOneUpWithoutAListener) {
    BootWith(R"("frequences": 3, "sessionEvent": 3)");
    EXPECT_EQ(OffersAfter(2), 0);
    // Eleven merges give one offer, because the trigger fires on entering the shop and not at
    // every third merge.
    EXPECT_EQ(OffersAfter(9), 1);
    // The surplus merges were dropped: had two been kept, these two would make four and fire.
    EXPECT_EQ(OffersAfter(2), 0);
    EXPECT_EQ(OffersAfter(1), 1);
    counter->SetEnabled(false);
    // Without an enabled listener the third and last offer of the session is still used up, so the
    // next three merges bring none.
    EXPECT_EQ(OffersAfter(3), 0);
    counter->SetEnabled(true);
    EXPECT_EQ(OffersAfter(3), 0);
}

TEST_F(IAPTriggerTest, StaysArmedUntilItsConditionsHoldEvenForAHugeBalance) {
    BootWith(
        R"("conditions": [{"scope": "UserCurrency", "contentId": 102, "compareType": "Greater", "value": 999999}])");
    EXPECT_EQ(OffersAfter(1), 0);
    // Above the 32-bit integer limit of about 2.1e9, so a comparison in int would go wrong.
    UserCurrency::Get(gallery::Coin)->AddValue(3e9);
    // No new merge is needed: the earlier one left the trigger armed.
    EXPECT_EQ(OffersAfter(0), 1);
}

TEST_F(IAPTriggerTest, ConditionsAndTargetsDecideWhetherItFires) {
    const std::string unknownCurrencyAndTrueStat = R"("conditions": [
        {"scope": "UserCurrency", "contentId": 9, "compareType": "LessThan", "value": 5},
        {"scope": "UserStat", "contentId": 201, "compareType": "LessThan", "value": 5}])";
    // An unknown currency fails its condition even for "less than 5", so requiring all conditions
    // gives 0 and any one gives 1. With no conditions and no targets the trigger still fires, but
    // a target that asks for 50 of a statistic the player lacks stops it, as does a session limit
    // of 0.
    const std::pair<std::string, int> cases[] = {
        {unknownCurrencyAndTrueStat, 0},
        {unknownCurrencyAndTrueStat + R"(, "triggerType": "AnyConditionMatched")", 1},
        {R"("triggerType": "AnyConditionMatched", "userTargeted": true)", 1},
        {R"("userTargeted": true, "targetedContents": [
            {"userStats": [{"contentId": 201, "value": 50}], "contents": [{"groupId": 1, "id": 3}]}])",
         0},
        {R"("sessionEvent": 0)", 0},
    };
    for (const auto& [fields, offers] : cases) {
        BootWith(fields);
        EXPECT_EQ(OffersAfter(1), offers) << fields;
    }
}

} // namespace
} // namespace kessor
