/*
 * Checks the rules of the player-data modules one by one, through the same sync and login that a
 * boot performs. Many tests replace an asset with a small definition, act through the modules'
 * singletons and then come back: Reboot keeps the local save, while Reinstall empties it, so that
 * what returns has to come from the mirrored document. Definitions and profile switches must be
 * set before the boot that reads them. Several tests hold on to an object across a renewal to see
 * that the old one has lost its effect.
 */
#include "Platform/Services/Local/LocalDocumentStore.h"
// The rules of the single modules.

#include "Tests/_Core/PlayerData/LiveGameFixture.h"
#include "_Core/Scripts/Foundation/ListExt.h"
#include "_Core/Scripts/PlayerData/UserArena.h"
#include "_Core/Scripts/PlayerData/UserGatcha.h"
#include "_Core/Scripts/PlayerData/UserOnlineReward.h"
#include "_Core/Scripts/PlayerData/UserProgress.h"
#include "_Core/Scripts/PlayerData/UserQuest.h"
#include "_Core/Scripts/PlayerData/UserShop.h"
#include "_Core/Scripts/PlayerData/UserSocialData.h"
#include "_Core/Scripts/PlayerData/UserStore.h"

namespace kessor {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

class GameServicesTest : public LiveGameFixture {
protected:
    static std::shared_ptr<Quest> QuestOf(int detailId) { return UserQuest::Ins()->Find(detailId); }
    static auto QuestIds(int groupId) { return ListExt::Map(UserQuest::Ins()->FindByGroup(groupId), &Quest::DetailId); }
    static auto OfferIds(int shopId) {
        return ListExt::Map(UserShop::Ins()->FindShopItems(shopId), &ShopItem::DetailId);
    }

    /// With the mirror on, a synchronised shop 901 of a single offer 1 and an offer 2 of three.
    void BootWithSyncedShop() {
        // This only sets profile switches, so it has to come before Boot, whose sync acts on them.
        UseMirror();
        // The text is the inside of a JSON object, which is why the outer braces are left out. A
        // price of 0 makes both offers free.
        Define("ShopAsset", R"("groups": [{"id": 901, "sync": true, "removeItemOutStock": true}], "datas": [
            {"id": 1, "shopId": 901, "quantity": 1, "price": {"currencyId": 102, "value": 0}},
            {"id": 2, "shopId": 901, "quantity": 3, "price": {"currencyId": 102, "value": 0}}])");
        Boot();
    }
};

TEST_F(GameServicesTest, QuestsCountWholeAmountsOfTheRightCurrency) {
    Boot();
    // Spending gems must not move a quest that counts coins.
    CoreHandler::DoAction(ActionDefinition::UseCurrencyAction(gallery::Gem), 600);
    EXPECT_FALSE(QuestOf(gallery::SpendCoinsQuest)->CanClaim());
    CoreHandler::DoAction(ActionDefinition::UseCurrencyAction(gallery::Coin), 1'000'000'000'000);
    // Gaining 40 is not spending and does not count; losing 30 does. The quest ends at
    // 1,000,000,000,000 + 30, a number that needs more than 32 bits.
    UserCurrency::Get(gallery::Coin)->AddValue(40);
    UserCurrency::Get(gallery::Coin)->AddValue(-30);
    EXPECT_EQ(QuestOf(gallery::SpendCoinsQuest)->Progress().value, 1'000'000'000'030);

    const double gems = Balance(gallery::Gem);
    // The second argument multiplies the reward: a factor of 2 brings 4 gems.
    UserQuest::DoClaim(QuestOf(gallery::SpendCoinsQuest), 2);
    EXPECT_EQ(Balance(gallery::Gem), gems + 4);
    EXPECT_TRUE(UserQuest::Ins()->HavePointReward(gallery::DailyQuests));
}

TEST_F(GameServicesTest, AClaimBringsItsFollowUpsAndReleasesWhatTheyReplace) {
    // The follow-up lists hold bad entries on purpose. Group 801 names itself, the unknown 999 and
    // the waiting 802; quest 1 names -1 and 77, which are not defined, and quest 2, which is
    // already active.
    Define("QuestAsset", R"("groups": [
        {"id": 801, "removeOnCompleted": true, "activeOnCompleteds": [801, 999, 802]},
        {"id": 802, "activeOnLoad": false, "refreshConfig": {"type": "OnCompleted", "maxQuest": 2}}], "datas": [
        {"id": 1, "groupId": 801, "require": {"action": {"id": 451}}, "activeOnCompleteds": [-1, 77, 2]},
        {"id": 2, "groupId": 801, "statRequire": {"statId": 208, "value": 5}},
        {"id": 3, "groupId": 802, "require": {"action": {"id": 451}}},
        {"id": 4, "groupId": 802, "require": {"action": {"id": 451}}},
        {"id": 5, "groupId": 802, "require": {"action": {"id": 2004625552}}, "showAlways": true}])");
    UseMirror();
    Boot();
    // Claiming quest 1 activates quest 2 anew. This is the object from before; it must stop
    // listening to the stat, so its progress stays 0 when the stat reaches 5.
    const auto replaced = QuestOf(2);
    Merge(1);
    UserQuest::DoClaim(QuestOf(1));
    UserData::SetStat(gallery::Merges, 5);
    EXPECT_EQ(replaced->Progress().value, 0);

    Reboot(); // the document has not heard of the stat quest's progress
    UserQuest::DoClaim(QuestOf(2));
    // Quest 2 was the last one open, so its claim completes group 801, which removes itself and
    // brings in 802. The two bad follow-ups are logged once each and do not stop the good one.
    EXPECT_TRUE(UserQuest::Ins()->FindGroup(801)->Removed());
    EXPECT_EQ(TakeErrors("801 because group already active!") + TakeErrors("999 because group id not exists!"), 2);
    // At most two quests are drawn: 5 is always shown and comes first, and one of 3 and 4 takes
    // the remaining place.
    ASSERT_THAT(QuestIds(802), ElementsAre(5, AnyOf(3, 4)));

    Merge(1);
    // Claiming both quests completes the group, and completion is what renews it. What is found
    // afterwards is a new draw, in which 5 is present again and unclaimed.
    for (const int id : QuestIds(802)) UserQuest::DoClaim(QuestOf(id));
    EXPECT_FALSE(UserQuest::Ins()->FindGroup(802)->Completed());
    EXPECT_FALSE(QuestOf(5)->Claimed());
}

TEST_F(GameServicesTest, AQuestThatARenewalReplacedCannotBeClaimed) {
    Boot();
    // Taken before the renewal, so it is no longer the quest the group holds. Claiming it must
    // bring no points and leave its successor claimable.
    const auto stale = QuestOf(gallery::LoginQuest);
    UserQuest::Ins()->ForceRefreshAndActive(gallery::DailyQuests);
    UserQuest::DoClaim(stale);
    EXPECT_EQ(UserQuest::Ins()->FindGroup(gallery::DailyQuests)->Point(), 0);
    EXPECT_TRUE(UserQuest::Ins()->HaveReward(gallery::DailyQuests));
}

TEST_F(GameServicesTest, AnAutomaticClaimGivesOnlyItsPoints) {
    Define("QuestAsset", R"("groups": [{"id": 801, "pointEnabled": true, "pointAutoClaimed": true}], "datas": [
        {"id": 1, "groupId": 801, "require": {"action": {"id": 451}, "count": 2}, "pointEnabled": true, "point": 15,
         "reward": {"currencies": [{"contentId": 103, "amount": 9}]}}])");
    UseMirror();
    Boot();
    const double gems = Balance(gallery::Gem);
    // One merge of the two required claims nothing. The second triggers the automatic claim, and
    // the third must not add another 15 points.
    Merge(1);
    EXPECT_FALSE(QuestOf(1)->Claimed());
    Merge(1);
    Merge(1);
    Reinstall();
    // The points came back from the cloud along with the claim, so claiming by hand adds none and
    // does not pay the 9 of currency 103 either.
    UserQuest::DoClaim(QuestOf(1));
    EXPECT_EQ(UserQuest::Ins()->FindGroup(801)->Point(), 15);
    EXPECT_FALSE(UserQuest::Ins()->FindGroup(801)->Completed());
    EXPECT_EQ(Balance(gallery::Gem), gems);
}

TEST_F(GameServicesTest, AQuestThatItsOwnClaimDrawsAgainStaysInTheCloud) {
    // With a single quest and a draw of one, claiming quest 1 removes it and immediately draws it
    // again. If the removal reached the document after the new quest, the reinstalled game would
    // find the group empty.
    Define("QuestAsset", R"("groups": [{"id": 801, "refreshConfig": {"type": "OnCompleted", "maxQuest": 1}}],
        "datas": [{"id": 1, "groupId": 801, "require": {"action": {"id": 451}}, "removeOnClaimed": true}])");
    UseMirror();
    Boot();
    Merge(1);
    UserQuest::DoClaim(QuestOf(1));
    Reinstall();
    ASSERT_THAT(QuestIds(801), ElementsAre(1));
    EXPECT_FALSE(QuestOf(1)->CanClaim() || QuestOf(1)->Claimed());
}

TEST_F(GameServicesTest, ALayerAppliesFromTheNextRenewalAndOutlastsARestart) {
    // Reads the coin amounts of three rewards that renew at different times: a daily quest, the
    // current online step and level 1 of the arena pass.
    const auto coinsOnOffer = [] {
        const auto coins = [](const RewardDetail* reward) { return reward->currencies.at(0)->amount.RandomInt(); };
        return std::array{coins(QuestOf(gallery::LoginQuest)->Reward()),
                          coins(UserOnlineReward::Ins()->CurrentReward()->Reward()),
                          coins(UserArena::Ins()->GetReward(ArenaAsset::Ins()->FindLevel(1), false))};
    };
    Boot();
    const auto novice = coinsOnOffer();
    // The experience moves the player to another layer, but rewards already handed out keep their
    // amounts until their own renewal.
    UserData::SetStat(gallery::Experience, 900);
    Reboot();
    EXPECT_EQ(coinsOnOffer(), novice);
    Reboot(TimeSpan::FromDays(1));
    // After a day the quest and the online step have renewed to 150, while the arena still offers
    // 100 because its season goes on. The 30 days after that end the season and bring 300.
    EXPECT_THAT(coinsOnOffer(), ElementsAre(150, 150, 100));
    Reboot(TimeSpan::FromDays(30));
    // A restart with no time passed must load the layered rewards as they were, not choose them
    // again.
    Reboot();
    EXPECT_THAT(coinsOnOffer(), ElementsAre(150, 150, 300));
}

TEST_F(GameServicesTest, AnOfferKeptPastARollNoLongerReachesItsShop) {
    Define("ShopAsset", R"("groups": [{"id": 901, "removeItemOutStock": true,
        "refreshConfig": {"enabled": true, "period": 60}}],
        "datas": [{"id": 1, "shopId": 901, "quantity": 1, "price": {"currencyId": 102, "value": 0}}])");
    Boot();
    const auto shop = UserShop::Ins()->Find(901);
    const auto stale = shop->FindShopItem(1);
    // The forced roll puts a new offer 1 in the shop. Selling out the old object must not take the
    // new offer away, although both carry the same id.
    shop->DoRefreshAsync(true);
    stale->AddQuantity(-1);
    EXPECT_TRUE(shop->HaveFreeItem());
}

TEST_F(GameServicesTest, ASoldOutOfferLeavesTheCloudShopToo) {
    BootWithSyncedShop();
    // Reads the stored document itself, so the check does not depend on what the shop module
    // believes it has sent.
    const auto cloudOffers = [] {
        const auto document = platform::Service<platform::LocalDocumentStore>().Stored({"Users", "player"});
        std::vector<std::string> ids;
        for (const auto& [id, offer] : platform::Deref(document)["Shops"]["901"]["ShopItems"].AsObject()) {
            ids.push_back(id);
        }
        return ids;
    };
    EXPECT_THAT(cloudOffers(), ElementsAre("1", "2"));
    UserShop::Ins()->Find(901)->FindShopItem(1)->AddQuantity(-1);
    // Updates are queued, so the document is looked at only after they have had time to leave.
    Settle();
    EXPECT_THAT(OfferIds(901), ElementsAre(2));
    EXPECT_THAT(cloudOffers(), ElementsAre("2"));
}

TEST_F(GameServicesTest, AFixedShopStaysSoldOutAfterAReinstall) {
    BootWithSyncedShop();
    // Offer 1 goes from 1 to 0 and leaves the shop; offer 2 goes from 3 to 2 and stays. Both facts
    // have to survive the loss of the local save.
    UserShop::Ins()->Find(901)->FindShopItem(1)->AddQuantity(-1);
    UserShop::Ins()->Find(901)->FindShopItem(2)->AddQuantity(-1);
    Reinstall();
    EXPECT_THAT(OfferIds(901), ElementsAre(2));
    EXPECT_EQ(UserShop::Ins()->Find(901)->FindShopItem(2)->Quantity(), 2);
    Reboot();
    EXPECT_THAT(OfferIds(901), ElementsAre(2));

    // A document from before shops carried the list restocks the shop, as it always did.
    auto& documents = platform::Service<platform::LocalDocumentStore>();
    JsonValue document = platform::Deref(documents.Stored({"Users", "player"}));
    // Without this list an offer missing from the document looks like one that was never sold, so
    // offer 1 returns. Offer 2 still has its own entry and keeps its quantity of 2.
    document.AsObject().At("Shops").AsObject().At("901").AsObject().Remove("SoldOutItems");
    documents.SetStored({"Users", "player"}, document);
    // The local save knows what was sold out, so it has to be emptied for the edited document to
    // decide.
    Reinstall();
    EXPECT_THAT(OfferIds(901), ElementsAre(1, 2));
    EXPECT_EQ(UserShop::Ins()->Find(901)->FindShopItem(2)->Quantity(), 2);
}

TEST_F(GameServicesTest, ShopsDrawByKindAndSlotAndStaySoldOut) {
    Boot();
    // The first slot draws from another set of offers than the three after it. The draw is random,
    // so each slot is checked against its candidates.
    EXPECT_THAT(OfferIds(gallery::MarketShop),
                ElementsAre(AnyOf(926, 927), AnyOf(924, 925, 930), AnyOf(924, 925, 930), AnyOf(924, 925, 930)));
    EXPECT_THAT(OfferIds(gallery::ChestShop), ElementsAre(gallery::WoodenChestOffer, gallery::GoldenChestOffer));

    // In the format string {0} is the price and {1} the id of the second offer; the doubled braces
    // are literal ones.
    const auto defineShop = [&](int secondId) {
        Define("ShopAsset", fmt::format(R"("groups": [{{"id": 901, "removeItemOutStock": true}}], "datas": [
            {{"id": 1, "shopId": 901, "quantity": 3, "price": {0}}},
            {{"id": {1}, "shopId": 901, "type": "Random", "contentId": 404, "price": {0}}}])",
                                        R"({"currencyId": 102, "value": 0})", secondId));
    };
    defineShop(2);
    Reboot();
    const auto shop = UserShop::Ins()->Find(901);
    EXPECT_FALSE(shop->FindShopItem(2)->Icon());
    EXPECT_TRUE(shop->HaveFreeItem());
    // Taking 5 from a stock of 3 counts as sold out.
    shop->FindShopItem(1)->AddQuantity(-5);
    EXPECT_FALSE(shop->HaveFreeItem());
    // The second offer changes its id from 2 to 3 between the runs. The undefined 2 is dropped and
    // 3 is added, but offer 1 does not come back with the new definition.
    defineShop(3);
    Reboot();
    EXPECT_THAT(OfferIds(901), ElementsAre(3));
}

TEST_F(GameServicesTest, APackageRollsOnceAndIsPromotedForItsDuration) {
    Boot();
    const auto surprise = UserStore::Ins()->Find(gallery::SurprisePack);
    // The roll is kept in the package's own RewardDetail; the shared definition must still say
    // Random.
    EXPECT_EQ(surprise->RewardDetail()->items.at(0)->type, ItemRewardType::Specific);
    EXPECT_EQ(surprise->Detail()->rewards.at(0)->items.at(0)->type, ItemRewardType::Random);

    // Activation starts the promotion, during which the sale product is offered. After 3601
    // seconds the normal product returns, and activating again does not restart the sale.
    const auto starter = UserStore::Ins()->FindAndActive(gallery::StarterPack);
    EXPECT_EQ(starter->AvailableProductId(), "kessor.dragons.starter_sale");
    RunLongFrame(3601);
    EXPECT_FALSE(starter->Activate());
    EXPECT_EQ(starter->AvailableProductId(), "kessor.dragons.starter");

    // With randomOnActive the roll waits for the activation, so a package that has merely been
    // looked up still shows the unrolled reward.
    Define("IAPPackageAsset", R"("groups": [{"id": 1}], "datas": [{"id": 2, "groupId": 1, "randomOnActive": true,
        "rewards": [{"items": [{"contentId": 404, "amount": 1, "type": "Random"}]}]}])");
    Reboot();
    EXPECT_EQ(UserStore::Ins()->Find(2)->RewardDetail()->items.at(0)->type, ItemRewardType::Random);
}

TEST_F(GameServicesTest, OnlineTimeCountsOnceAndFromTheLastClaim) {
    Boot();
    const auto online = UserOnlineReward::Ins();
    RunLongFrame(280);
    online->ClaimReward();
    RunLongFrame(200);
    // Logging out books the running time. The duration must then be 200: not 480, which would
    // include the time before the claim, and not 400, which would count the same stretch twice.
    online->Logout();
    // 200 seconds do not suffice for the second step, so this claim changes nothing.
    online->ClaimReward();
    EXPECT_EQ(online->CurrentReward()->Id(), gallery::FirstOnlineStep + 1);
    EXPECT_NEAR(online->OnlineDuration(), 200, 1);

    RunLongFrame(50);
    // The pause gives the last 50 seconds a chance to be saved before the process dies; 200 + 50 =
    // 250 are found again.
    App().SetPaused(true);
    Kill();
    Boot();
    EXPECT_NEAR(UserOnlineReward::Ins()->OnlineDuration(), 250, 1);
}

TEST_F(GameServicesTest, ALoopingRoadStartsOverAndPaysAgain) {
    Boot();
    const auto road = UserProgress::Ins()->FindGroup(gallery::LoginStreak);
    for (int day = 0; day < 4; ++day) {
        UserData::AddStat(gallery::LoginStreak, 1);
        // An assertion that stops the test, because front() below must not be called on an empty
        // list.
        ASSERT_EQ(road->CanClaims().size(), 1u);
        UserProgress::Ins()->ClaimReward(road->Id(), road->Detail()->Find(road->CanClaims().front()), false);
    }
    // The road has started over: four more days leave the streak at 1, and step 2303 stands twice
    // in the claims, once for each payment.
    EXPECT_EQ(UserData::Stat(gallery::LoginStreak).AsInt(), 1);
    EXPECT_THAT(road->Claimeds(), ElementsAre(2301, 2302, 2303, 2303));
}

TEST_F(GameServicesTest, AnIncrementalRoadPaysOncePerStepEvenAfterAReset) {
    Define("StatProgressAsset", R"("groups": [{"id": 205, "statId": 205, "type": "Active", "stepValue": 100,
        "loopProgress": true, "loopProgressType": "Incremental", "progresses": [
        {"id": 1, "groupId": 205, "requireValue": 100, "reward": {"currencies": [{"contentId": 103, "amount": 1}]}}]}])");
    UseMirror();
    Boot();
    // With a step of 100, the values 100 and 200 each earn the reward and 150 earns none, so id 1
    // is claimable twice.
    for (const int trophies : {100, 150, 200}) UserData::SetStat(gallery::Trophies, trophies);
    EXPECT_THAT(UserProgress::Ins()->FindGroup(205)->CanClaims(), ElementsAre(1, 1));
    // The stat stays at 200 after the reset, yet steps already counted must not become claimable
    // again after a restart.
    UserProgress::Ins()->ResetGroup(205);
    Reboot();
    EXPECT_THAT(UserProgress::Ins()->FindGroup(205)->CanClaims(), testing::IsEmpty());
}

TEST_F(GameServicesTest, APassOpensWhatWasReachedOnTheLinkedRoadToo) {
    // Road 207 is the pass and points to road 205 through progressId. Only 207 names the premium
    // stat, and step 4 is the one step without a premium reward.
    Define("StatProgressAsset", fmt::format(R"("groups": [
        {{"id": 207, "statId": 207, "progressId": 205, "accumulatable": true, "linkedProgress": true,
          "premiumStatId": 206, "progresses": [
            {{"id": 1, "groupId": 207, "statValue": 1, "requireValue": 0, {0}}},
            {{"id": 2, "groupId": 207, "statValue": 2, "requireValue": 100, {0}}}]}},
        {{"id": 205, "statId": 205, "type": "Active", "progresses": [
            {{"id": 3, "groupId": 205, "requireValue": 10, {0}}}, {{"id": 4, "groupId": 205, "requireValue": 20}},
            {{"id": 5, "groupId": 205, "requireValue": 90, {0}}}]}}])",
                                            R"("premiumReward": {"currencies": [{"contentId": 103, "amount": 1}]})"));
    Boot();
    UserData::SetStat(gallery::Trophies, 50);
    // Bought after the 50 trophies were earned, so the pass has to open steps reached earlier, on
    // both roads. On 205 that is step 3 at 10; step 4 at 20 is reached too but has nothing premium
    // to give, and step 5 needs 90.
    UserData::SetStat(gallery::TrophyPass, 1);
    EXPECT_THAT(UserProgress::Ins()->FindGroup(207)->PremiumCanClaims(), ElementsAre(1));
    EXPECT_THAT(UserProgress::Ins()->FindGroup(205)->PremiumCanClaims(), ElementsAre(3));
    UserData::SetStat(gallery::Trophies, 100);
    EXPECT_THAT(UserProgress::Ins()->FindGroup(207)->PremiumCanClaims(), ElementsAre(1, 2));
    EXPECT_THAT(UserProgress::Ins()->FindGroup(205)->PremiumCanClaims(), ElementsAre(3, 5));
}

TEST_F(GameServicesTest, ArenaExperienceCountsEveryGainFromTheBootOn) {
    Boot();
    Reboot();
    // Only rises count: 90, nothing for the fall to 50, then 20, together 110. Level 1 takes 100
    // of them, which leaves level 2 with 10.
    for (const int points : {90, 50, 70}) UserData::SetStat(gallery::SeasonPoints, points);
    const auto arena = UserArena::Ins();
    EXPECT_EQ(std::pair(arena->Level(), arena->EXP()), std::pair(2, 10));

    UserData::AddStat(gallery::SeasonPoints, 5000);
    ASSERT_TRUE(arena->CanClaimFinalReward());
    // The final reward uses up the experience beyond the last level, so the bar is back at 0 while
    // the level stays 8.
    arena->ClaimFinalReward();
    EXPECT_EQ(std::pair(arena->Level(), arena->EXP()), std::pair(8, 0));
    EXPECT_EQ(arena->RequireDescription(), "Earn 500 season points");
}

TEST_F(GameServicesTest, EachLuckyBoxIsDrawnOnceAndALoneGameKeepsItsPeriod) {
    Define("GatchaAsset", R"("luckyBoxes": [{"id": 1, "cost": {"currencyId": 103, "value": 1},
        "boxes": [{"id": 11, "weight": 8}, {"id": 12, "weight": 1}, {"id": 13, "weight": 2},
                  {"id": 14}, {"id": 15}, {"id": 16}, {"id": 17}, {"id": 18}, {"id": 19}]}])");
    Boot();
    const auto board = UserGatcha::Ins()->LuckyBoxes();
    ASSERT_TRUE(board);
    // From the lightest weighted box up, 12 covers 0 to 1, 13 covers 1 to 3 and 11 the rest, so
    // 2.9 gives 13. With 13 gone, 11 begins at 1, so a draw of exactly 1 gives 11 and not 12.
    random->nextFloats = {2.9f, 1};
    for (const auto& box : board->Boxes()) board->SetBoxOpened(*box, *board->OpenRandomBox());
    const auto drawn = ListExt::Map(board->Boxes(), &LuckyBox::Id);
    EXPECT_THAT(ListExt::SubList(drawn, 0, 2), ElementsAre(13, 11));
    // Boxes without a weight are drawn as well once the weighted ones are gone, and no box comes
    // twice.
    EXPECT_THAT(drawn, testing::UnorderedElementsAre(11, 12, 13, 14, 15, 16, 17, 18, 19));
    Reboot(TimeSpan::FromDays(1));
    ASSERT_TRUE(UserGatcha::Ins()->LuckyBoxes());
    // With a single game defined, the next day still has the same fully opened board, so there is
    // nothing left to draw.
    EXPECT_FALSE(UserGatcha::Ins()->LuckyBoxes()->OpenRandomBox());
}

TEST_F(GameServicesTest, TheWheelWaitsBetweenAdsAndRefillsDaily) {
    Boot();
    EXPECT_FALSE(UserGatcha::Ins()->Spin());
    UserGatcha::Ins()->CreateOrUpdateSpinData();
    const auto wheel = UserGatcha::Ins()->Spin();
    wheel->SetFreeSpin(false);
    // More than the 20 spins of a day, so that none is available. The ad spin is blocked only by
    // its waiting time, which 300 seconds end.
    wheel->UpdateSpinRemain(25);
    wheel->UpdateSpinWithAdsRemain(1);
    EXPECT_FALSE(wheel->SpinAvailable() || wheel->SpinWithAdsAvailable());
    RunLongFrame(300);
    EXPECT_TRUE(wheel->SpinWithAdsAvailable());
    Reboot(TimeSpan::FromDays(1));
    EXPECT_EQ(UserGatcha::Ins()->Spin()->SpinRemain(), 20);
}

TEST_F(GameServicesTest, ANewDocumentTakesTheInviteCount) {
    UseMirror();
    Start();
    // The count is set before any document exists. Boot finds the program running, does not start
    // it again, and its sync creates the document with the 3 in it.
    UserSocialData::SetInviteCount(3);
    UserSocialData::Ins()->CreateRemoteUpdater();
    Boot();
    EXPECT_EQ(UserSocialData::Ins()->RemoteData()->InviteCount, 3);
}

} // namespace
} // namespace kessor
