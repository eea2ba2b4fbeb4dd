/*
 * Buys packages through the local store and checks that a purchase is granted when it has been
 * paid for and, where the online check is on, verified. The fixture logs in before it starts
 * IAPManager and runs frames after both steps. A test then shows a card, answers the store's
 * dialog, and compares the player's purchase total with the orders the store still holds
 * unconfirmed.
 */
#include "Platform/Core/Service.h"
#include "Platform/Services/Local/LocalCloudFunctions.h"
#include "Platform/Services/Local/LocalStore.h"
#include "Tests/Support/Fixtures.h"
#include "Tests/Support/GalleryIds.h"
#include "_Core/Scripts/Monetization/InappPurchase/IAPManager.h"
#include "_Core/Scripts/PlayerData/CoreHandler.h"
#include "_Core/Scripts/PlayerData/UserStore.h"

namespace {

using kessor::IAPManager;
using platform::LocalStore;
using platform::Service;

class PurchaseTest : public ::testing::Test, public Harness {
protected:
    void SetUp() override {
        UseGallery();
        setup.firstScene.clear();
        Start();
        OpenStore();
    }
    // Also called after Restart, because the new run has to log in and start the store again
    // before an earlier order can be settled.
    void OpenStore() {
        kessor::GlobalConfig::SelectProfile();
        kessor::CoreHandler::Ins()->Init();
        kessor::CoreHandler::Ins()->DoLogin();
        RunFrames(3);
        IAPManager::Ins()->Init();
        RunFrames(3);
    }
    void ShowCard(int packageId) {
        Build(fmt::format(
                  R"({{"base": "prefabs/UIIAPPackage", "components": {{"kessor.UIIAPPackage": {{"packageId": {}}}}}}})",
                  packageId),
              Build(R"({"base": "ui/Canvas"})"));
        RunFrames(3);
    }
    // The answer is the caption of the dialog button to press, such as "Cancel" or "Buy".
    void Order(const char* answer) {
        Press("Purchase");
        RunSeconds(1);
        Press(answer);
        RunSeconds(1);
    }
    static int Bought() { return kessor::UserStore::Ins()->TotalBuy(); }
};

TEST_F(PurchaseTest, OnlyAPaidPurchaseIsGrantedAndConfirmed) {
    ShowCard(gallery::SupplyPack);
    Order("Cancel");
    EXPECT_EQ(Bought(), 0);
    // The total carries over between rounds: 1 after the unchecked purchase, 2 after the checked
    // one, which also uses up the stock.
    for (const bool check : {false, true}) {
        kessor::GlobalConfig::Ins()->verifyPurchasingOnline = check;
        Order("Buy");
        EXPECT_EQ(Bought(), check ? 2 : 1);
        EXPECT_TRUE(LocalStore::Unconfirmed().empty());
    }
    EXPECT_FALSE(Sees("Supply Crate")) << "sold out";
    EXPECT_TRUE(TakeAllErrors().empty());
}

TEST_F(PurchaseTest, AnUnreadableCheckGrantsNothingUntilTheNextRun) {
    kessor::GlobalConfig::Ins()->verifyPurchasingOnline = true;
    Service<platform::LocalCloudFunctions>().fixedAnswers.Set("iap-verify", 7);
    ShowCard(gallery::SmallGemPack);
    Order("Buy");
    EXPECT_EQ(TakeAllErrors().size(), 1U);
    EXPECT_EQ(Bought(), 0);
    Restart();
    // No new order is placed here, so the grant comes from the purchase left over from the
    // previous run.
    OpenStore();
    EXPECT_EQ(Bought(), 1);
    EXPECT_TRUE(LocalStore::Unconfirmed().empty());
}

} // namespace
