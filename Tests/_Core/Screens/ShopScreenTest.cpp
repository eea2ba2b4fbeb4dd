/*
 * Buys from a shop that each test defines for itself, and checks the gems, the goods and the stock
 * afterwards. A helper writes the shop's definition, opens the screen and then hands out 25 gems,
 * so prices in the tests are chosen against that sum. One test repeats a sale with the storage
 * failing at a later write each time, and restarts the program to see what was kept.
 */
#include "Platform/Storage/Database.h"
#include "Tests/_Core/UI/WidgetFixture.h"
#include "_Core/Scripts/Definitions/ChestAsset.h"
#include "_Core/Scripts/PlayerData/RewardConsumer.h"
#include "_Core/Scripts/PlayerData/UserInventory.h"
#include "_Core/Scripts/PlayerData/UserShop.h"
#include "_Core/Scripts/Screens/Shop/UIPrice.h"
#include "_Core/Scripts/Screens/Shop/UIShop.h"

namespace kessor {
namespace {

class ShopScreen : public WidgetFixture {
protected:
    void OpenShop(const std::string& options, const std::string& offers) {
        // A comma stands before the options, so they must not be empty.
        Define("ShopAsset", R"("shopDefinitions": [{"id": 905}], "groups": [{"id": 902, "definitionId": 905, )" +
                                options + R"(}], "datas": [)" + offers + "]");
        Open("Shop");
        UserCurrency::Get(gallery::Gem)->AddValue(25);
    }
    static std::string Offer(int id, std::string_view type, int content, int quantity, int gems) {
        // An offer for 0 gems gets the currency id -1, which the screen shows as free.
        return fmt::format(R"({{"id": {}, "shopId": 902, "type": "{}", "contentId": {}, "quantity": {},
                               "price": {{"currencyId": {}, "value": {}}}}})",
                           id, type, content, quantity, gems == 0 ? -1 : gallery::Gem, gems);
    }
    static Ref<UIShop> Screen() { return At<UIShop>("Shop/Slots"); }
    // Slots are counted as they stand on the screen, so after an offer is removed the same index
    // means the next one.
    void Buy(std::size_t slot) { TapOn(Screen()->UIShopItems().at(slot)->Object().FindChild("Buy")); }
};

TEST_F(ShopScreen, SellsSellsOutAndRefreshes) {
    OpenShop(R"("refreshConfig": {"enabled": true, "period": 1})", Offer(1, "Item", gallery::Scroll, 1, 10));
    Buy(0);
    // The stock is 1, so this tap must take nothing: 25 - 10 leaves 15 gems.
    Buy(0);
    EXPECT_EQ(Balance(gallery::Gem), 15);
    EXPECT_EQ(UserInventory::Find(gallery::Scroll)->Amount(), 1);
    EXPECT_TRUE(Sees("Sold out"));

    RunLongFrame(61);
    ASSERT_TRUE(RunUntil([&] { return !Sees("Sold out"); }));
    Buy(0);
    EXPECT_EQ(UserInventory::Find(gallery::Scroll)->Amount(), 2);
}

TEST_F(ShopScreen, DeliversTheClickedSlotThoughItsViewMovesOn) {
    OpenShop(R"("removeItemOutStock": true)",
             Offer(1, "Currency", gallery::Ticket, 1, 10) + "," + Offer(2, "Currency", gallery::Cash, -1, 0));
    // The sale empties the offer, and its slot passes to the free one. What is delivered must
    // still be the ticket that was clicked.
    Buy(0);
    EXPECT_EQ(Balance(gallery::Ticket), 1);
    EXPECT_EQ(Balance(gallery::Cash), 0);

    EXPECT_TRUE(Sees("Free"));
    // A quantity of -1 does not run out, so both taps deliver.
    Buy(0);
    Buy(0);
    EXPECT_EQ(Balance(gallery::Cash), 2);
    EXPECT_EQ(Balance(gallery::Gem), 15);
}

TEST_F(ShopScreen, OpensTheChestThatItSells) {
    OpenShop(R"("replaceTemplate": true)", Offer(1, "Chest", gallery::WoodenChest, 1, 10));
    RunFrames(2);
    int grants = 0;
    std::vector<int> chests;
    RewardConsumer::onChestOpened->Add(NoOwner, [&] { ++grants; });
    Screen()->onBuyChest.Add(NoOwner, [&](ShopItem&, const ChestDetail& chest) { chests.push_back(chest.id); });
    Buy(0);
    Buy(0);
    EXPECT_THAT(chests, testing::ElementsAre(gallery::WoodenChest));
    EXPECT_EQ(grants, 1);
    EXPECT_TRUE(Sees("Sold out"));
}

TEST_F(ShopScreen, TakesNothingForMissingContentOrFromThePoor) {
    OpenShop(R"("replaceTemplate": true)",
             Offer(1, "Chest", 9999, 1, 10) + "," + Offer(2, "Currency", gallery::Cash, 1, 26));
    RunFrames(2);
    Buy(0);
    EXPECT_EQ(TakeErrors("does not exist"), 1);

    int selected = 0;
    Screen()->onShopItemSelected.Add(NoOwner, [&] { ++selected; });
    // The price of 26 is one gem more than the player has. The slot ignores the tap until it is
    // selectable; then it reports the selection but still sells nothing.
    Buy(1);
    EXPECT_EQ(selected, 0);
    Screen()->UIShopItems()[1]->selectable = true;
    Screen()->UIShopItems()[1]->UpdateUI();
    Buy(1);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(Balance(gallery::Gem), 25);
}

TEST_F(ShopScreen, AKillAtAnyWriteOfASaleKeepsThePriceTheStockAndTheGoodsTogether) {
    const auto state = [] {
        const auto scrolls = UserInventory::Find(gallery::Scroll);
        return fmt::format("{} gems, {} scrolls, {} for sale", Balance(gallery::Gem), scrolls ? scrolls->Amount() : 0,
                           UserShop::Ins()->FindShopItems(902).at(0)->Quantity());
    };
    // The first round fails from the first write on, the second round from the second, and so on.
    // The loop ends after the round in which the sale needed fewer writes than that and so met no
    // failure.
    for (int failing = 1;; ++failing) {
        if (IsRunning()) Kill();
        // Each round starts from an empty data folder, removed while the program is stopped.
        std::filesystem::remove_all(setup.dataFolder);
        OpenShop(R"("replaceTemplate": true)", Offer(1, "Item", gallery::Scroll, 2, 10));
        // Everything is saved first, so that the state before the sale is what a restart finds if
        // nothing of the sale was kept.
        LocalData::Ins()->SaveAll(true);
        const std::string before = state();
        // The process dies at that write: it fails, and so does every write after it.
        int writes = 0;
        platform::Database::Shared().writeFault = [&] { return ++writes >= failing; };
        Buy(0);
        const bool whole = writes < failing;
        const std::string after = state();
        // In memory the sale goes through even when its writes fail. After the restart the state
        // must be one of the two whole ones, "25 gems, 0 scrolls, 2 for sale" or "15 gems, 1
        // scrolls, 1 for sale", and no mixture such as 15 gems without a scroll.
        ASSERT_NE(after, before);
        Kill();
        Boot();
        EXPECT_THAT(state(), testing::AnyOf(before, after)) << "killed at write " << failing;
        TakeAllErrors();
        if (whole) break;
    }
}

TEST_F(ShopScreen, AMissingShopStaysEmptyAndAMissingPriceCannotBePaid) {
    Define("ShopAsset");
    Open("Shop");
    EXPECT_FALSE(Shown("Shop/Slots/Slot"));

    const auto price = At<UIPrice>("Shop/Slots/Slot/Buy/Price");
    EXPECT_FALSE(price->UserCanPay());
    // A value alone does not make a price payable.
    price->SetPriceValue(1);
    EXPECT_FALSE(price->UserCanPay());
}

} // namespace
} // namespace kessor
