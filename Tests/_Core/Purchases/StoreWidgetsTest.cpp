/*
 * Exercises the store screen's buttons, cards and shelf against a store that may start before,
 * after or without the screen. Opening the screen and starting the store are separate steps, so a
 * test can choose their order. Taps on widgets lead to purchases or gifts, and the results are
 * read back from UserStore, the currency balances and the texts on screen. Some tests also cut off
 * database writes, move time forward or log in late, to see that the widgets and the saved data
 * stay consistent.
 */
#include "Platform/Navigation/ActionButton.h"
#include "Platform/Storage/Database.h"
#include "Tests/_Core/UI/WidgetFixture.h"
#include "_Core/Scripts/Monetization/IAPTrigger/IAPTriggerController.h"
#include "_Core/Scripts/Monetization/InappPurchase/IAPManager.h"
#include "_Core/Scripts/Monetization/InappPurchase/UIIAPButton.h"
#include "_Core/Scripts/Monetization/InappPurchase/UIIAPPackage.h"
#include "_Core/Scripts/PlayerData/UserStore.h"

namespace kessor {
namespace {

class StoreWidgetsTest : public WidgetFixture {
protected:
    void StartStore() {
        IAPManager::Ins()->Init();
        RunFrames(5);
    }
    // For goods that open the store's dialog. The free gift is taken with a plain tap, so tests do
    // not use this helper for it.
    void Pay(const Ref<SceneObject>& button) {
        TapOn(button);
        RunSeconds(1);
        Press("Buy");
        RunSeconds(1);
    }
    static std::vector<Ref<UIIAPPackage>> Cards() { return At("Deals")->FindAllInChildren<UIIAPPackage>(); }
    // Searches by package id on each call, because the shelf re-sorts its cards after a purchase
    // and an index would go stale. An id without a card gives an empty reference.
    static Ref<SceneObject> ButtonOf(int packageId) {
        for (const auto& card : Cards()) {
            if (card->InStorePackage()->DetailId() == packageId) return card->Object().FindChild("Purchase");
        }
        return {};
    }
    static std::string Price(const std::string& productId) {
        return IAPManager::Ins()->GetProduct(productId)->priceText;
    }
    static int Bought() { return UserStore::Ins()->TotalBuy(); }
};

TEST_F(StoreWidgetsTest, ButtonsWaitForTheStoreAndThenSell) {
    Open("Store");
    // The store has not started yet, so both the paid offer and the free gift have to refuse taps.
    EXPECT_FALSE(At<platform::ActionButton>("Offer/BuyOffer")->IsInteractable());
    EXPECT_FALSE(ButtonOf(gallery::FreeGiftPack)->Get<platform::ActionButton>()->IsInteractable());
    StartStore();
    EXPECT_EQ(TextAt("Offer/BuyOffer/Label"), Price("kessor.dragons.gem1"));
    EXPECT_FALSE(Shown("Offer/Regular"));
    Pay(At("Offer/BuyOffer"));
    EXPECT_EQ(UserStore::Ins()->Find(gallery::SmallGemPack)->PurchaseCount(), 1);
}

TEST_F(StoreWidgetsTest, TheStoreMayStartAfterItsScreenIsGone) {
    Open("Store");
    // Opening another screen takes the store's widgets away, so the start that follows must
    // complete without them.
    Open("Settings");
    StartStore();
    EXPECT_TRUE(IAPManager::Ins()->InitializationComplete());
}

TEST_F(StoreWidgetsTest, APromotedButtonShowsBothPricesAndSellsNoMoreThanTheStock) {
    Open("Store");
    StartStore();
    const auto button = At<UIIAPButton>("Offer/BuyOffer");
    int started = 0;
    button->onPerformPurchase.Add(NoOwner, [&](UIIAPButton&) { ++started; });
    // Rebinds the button to a promoted pack after the store has started. Its label must then show
    // the reduced $2.99, and the separate text the regular $5.99.
    button->SetData(UserStore::Ins()->FindAndActive(gallery::StarterPack));
    EXPECT_EQ(TextAt("Offer/Name"), "Half price!");
    EXPECT_EQ(TextAt("Offer/BuyOffer/Label"), "$2.99");
    EXPECT_EQ(TextAt("Offer/Regular"), "$5.99");
    Pay(button->Object());
    // The single pack in stock is already sold, so this tap must not raise onPerformPurchase
    // again: started stays at 1.
    TapOn(button->Object());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Bought(), 1);
}

TEST_F(StoreWidgetsTest, AShelfSortsByStatusAndAGiftIsTakenOnce) {
    Open("Store");
    StartStore();
    EXPECT_EQ(Cards().back()->InStorePackage()->DetailId(), gallery::FreeGiftPack);
    const double coins = Balance(gallery::Coin);
    for (int attempt = 0; attempt < 2; ++attempt) {
        TapOn(ButtonOf(gallery::FreeGiftPack));
        RunFrames(3);
        // The same sum is expected in both rounds: the first tap adds 100 coins and the second
        // adds nothing.
        EXPECT_EQ(Balance(gallery::Coin), coins + 100);
    }
    EXPECT_FALSE(Shown("FreeBadge"));

    // Buying the surprise pack moves it behind the gift, which was the last card until now.
    Pay(ButtonOf(gallery::SurprisePack));
    std::vector<int> order;
    for (const auto& card : Cards()) order.push_back(card->InStorePackage()->DetailId());
    EXPECT_THAT(order, testing::ElementsAre(gallery::SupplyPack, gallery::FreeGiftPack, gallery::SurprisePack));
}

TEST_F(StoreWidgetsTest, AKillAtAnyWriteOfAGiftKeepsItWithItsCountOrNeither) {
    const auto state = [] {
        return fmt::format("{} coins, {} taken", Balance(gallery::Coin),
                           UserStore::Ins()->Find(gallery::FreeGiftPack)->PurchaseCount());
    };
    // Each round lets one more write succeed than the round before, and the loop ends when the
    // gift needs fewer writes than the limit. With three writes, rounds 1 to 3 are cut short and
    // round 4 runs whole.
    for (int failing = 1;; ++failing) {
        if (IsRunning()) Kill();
        std::filesystem::remove_all(setup.dataFolder);
        Open("Store");
        StartStore();
        // Puts the starting state on disk before the fault is installed, so the counter covers the
        // gift's writes and a reload has a complete state to return to.
        LocalData::Ins()->SaveAll(true);
        const std::string before = state();
        // The process dies at that write: it fails, and so does every write after it.
        int writes = 0;
        platform::Database::Shared().writeFault = [&] { return ++writes >= failing; };
        TapOn(ButtonOf(gallery::FreeGiftPack));
        RunFrames(3);
        // Taken before Kill, so it judges the tap and the three frames after it.
        const bool whole = writes < failing;
        const std::string after = state();
        // The state in memory changes even when its write fails. What reached the disk shows after
        // the Boot below.
        EXPECT_NE(after, before) << "killed at write " << failing;
        Kill();
        Boot();
        // A mixture, such as the coins without the raised count, matches neither string and fails.
        EXPECT_THAT(state(), testing::AnyOf(before, after)) << "killed at write " << failing;
        TakeAllErrors();
        if (whole) break;
    }
}

TEST_F(StoreWidgetsTest, AShelfThatThePlayerLacksAppearsWithTheLogin) {
    // Starts without the login that Boot performs, so the player has no shelf yet.
    Start();
    Open("Store");
    EXPECT_TRUE(Cards().empty());
    EXPECT_FALSE(Shown("Restock"));
    Boot();
    EXPECT_EQ(Cards().size(), 3U);
    EXPECT_TRUE(Shown("Restock"));
    // Fixes just the tens digit of the middle field, so 23:59:57 passes and the seconds that have
    // run by do not matter.
    EXPECT_THAT(TextAt("Restock/Time"), testing::MatchesRegex("..:5.:.."));
}

TEST_F(StoreWidgetsTest, ACardHidesWithoutAnOfferAndDropsItsOldPriceWithThePromotion) {
    Boot();
    StartStore();
    // The card finds its old price label by the name "Old", which has to match the child built
    // here. Doubled braces are literal braces to fmt; the single pair takes the package id.
    const auto card = [&](int packageId) {
        return Build(fmt::format(R"({{"base": "widgets/Package", "children": [{{"name": "Old", "base": "ui/Label"}}],
            "components": {{"kessor.UIIAPPackage": {{"packageId": {}, "oldPriceText": "Old"}}}}}})",
                                 packageId));
    };
    const auto unknown = card(1);
    const auto boundBefore = card(gallery::StarterPack);
    RunFrames(2);
    // Starts the promotion between the two cards: one has to notice it while already bound, the
    // other finds it running when it is built.
    UserStore::Ins()->FindAndActive(gallery::StarterPack);
    const auto boundDuring = card(gallery::StarterPack);
    RunFrames(2);
    EXPECT_FALSE(unknown->IsActive());
    for (const auto& starter : {boundBefore, boundDuring}) EXPECT_TRUE(starter->FindChild("Old")->IsActive());
    // One second more than an hour takes the promotion past its end, and the short run after it
    // gives the cards time to react.
    RunLongFrame(3601);
    RunSeconds(1.1);
    for (const auto& starter : {boundBefore, boundDuring}) {
        EXPECT_FALSE(starter->FindChild("Old")->IsActive());
        EXPECT_EQ(starter->FindChild("Purchase/Label")->Get<platform::Text>()->GetText(), "$5.99");
    }
}

TEST_F(StoreWidgetsTest, ACardThatWasPutAwayStaysHiddenWhenTheStoreStarts) {
    Open("Store");
    const auto card = Cards().front();
    card->Object().SetActive(false);
    // The card is inactive while the store starts. It must not be switched on by that, yet once it
    // is shown again its button has to know that the store is ready.
    StartStore();
    EXPECT_FALSE(card->Object().IsActive());
    card->Object().SetActive(true);
    EXPECT_TRUE(card->Object().FindChild("Purchase")->Get<platform::ActionButton>()->IsInteractable());
}

TEST_F(StoreWidgetsTest, TheRestoreButtonAsksTheStore) {
    // Set before Open, so the screen comes up as it would on iOS.
    setup.platform = platform::PlatformKind::IOS;
    Open("Store");
    StartStore();
    Press("Restore purchases");
    Settle();
    EXPECT_TRUE(Logged("Transactions restored: True"));
}

TEST_F(StoreWidgetsTest, EnteringALocationFiresItsArmedOfferOnce) {
    struct Listener final : IAPTriggerListener {
        void OnIAPTrigger(IAPPackageId id) override { offers.push_back(id); }
        std::vector<int> offers;
    };
    Open("Store");
    const auto listener = SceneObject::Create("Listener")->Add<Listener>();
    const auto coins = UserCurrency::Get(gallery::Coin);
    coins->AddValue(50);
    // Spending coins arms the offer but must not deliver it, so the listener is still empty
    // afterwards.
    for (int spent = 0; spent < 2; ++spent) coins->AddValue(-1);
    EXPECT_TRUE(listener->offers.empty());

    const auto screen = platform::Scene::Find("Canvas");
    // The canvas is hidden and shown twice, which enters the location twice, while the offer may
    // arrive once.
    for (const bool shown : {false, true, false, true}) screen->SetActive(shown);
    EXPECT_THAT(listener->offers, testing::ElementsAre(gallery::StarterPack));
}

} // namespace
} // namespace kessor
