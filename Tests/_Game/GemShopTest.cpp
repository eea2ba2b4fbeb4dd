/*
 * Runs the gem shop from the press on its button to the number on the counter, through a local
 * store whose answers, verification and storage the tests can disturb. Three records have to
 * agree: the store's list of unconfirmed purchases, the saved game and the balance shown. A
 * purchase leaves the store's list once its gems are granted and saved, so the tests restart the
 * program and look at the counter and that list again. The later tests leave the store alone and
 * follow gains on their flight to the counter.
 */
#include "Platform/Canvas/Text.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/Local/LocalCloudFunctions.h"
#include "Platform/Services/Local/LocalStore.h"
#include "Platform/Storage/Database.h"
#include "Tests/Support/Scenario.h"
#include "Tests/_Game/GameTest.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"
#include "_Core/Scripts/Monetization/InappPurchase/UIIAPPackage.h"
#include "_Game/Scripts/Gameplay/Popups/ShopPopup.h"
#include "_Game/Scripts/Helper/ReSetSizeAnimExplodeConfig.h"
#include "_Game/Scripts/_gen/Currencies/Gem.h"

namespace {

using platform::LocalStore;
using platform::Scene::FindFirst;

class GameGemShop : public GameTest {
protected:
    // The save alone does not bring up the store. The restart through the title does, and without
    // it the shop closes at once, as ClosesAtOnceWithoutAStore shows.
    void BootWithGems(int gems) {
        StartWith({{3, 1}}, fmt::format(R"("gem":{})", gems));
        RestartThroughTheTitle();
        RunSeconds(3);
    }

    static std::string Counter() { return platform::Scene::Find("GemAmount")->Get<platform::Text>()->GetText(); }
};

TEST_F(GameGemShop, StaysOpenAfterACancelledPurchaseAndClosesAfterAPaidOne) {
    BootWithGems(7);
    Press("GemShop");
    Press("Close");
    Press("GemShop");
    RunSeconds(0.3);
    // The shop has been opened twice by now, so packages left over from the first opening would
    // push this count above two.
    EXPECT_EQ(platform::Scene::FindAll<kessor::UIIAPPackage>().size(), 2U);

    // Cancel has to come first: it leaves the popup open, and the second round presses Purchase in
    // that same popup. The paid round then adds 60 gems to the 7 and closes it.
    for (const std::string_view answer : {"Cancel", "Buy"}) {
        Press("Purchase");
        RunSeconds(0.5);
        Press(answer);
        RunSeconds(3);
        EXPECT_EQ(static_cast<bool>(FindFirst<ShopPopup>()), answer == "Cancel");
        EXPECT_EQ(Counter(), answer == "Cancel" ? "7" : "67");
    }
    RestartThroughTheTitle();
    RunSeconds(3);
    EXPECT_EQ(Counter(), "67");
}

TEST_F(GameGemShop, GemsPaidForBeforeACrashArriveOnceDuringTheNextBoot) {
    BootWithGems(7);
    kessor::GlobalConfig::Ins()->verifyPurchasingOnline = true;
    // With the verification stalled, the purchase is paid for but not granted, so the counter
    // stays at 7 until the next boot.
    platform::Service<platform::LocalCloudFunctions>().SetFault(platform::Fault::Stall, "iap-verify");
    for (const char* button : {"GemShop", "Purchase", "Buy"}) {
        Press(button);
        RunSeconds(0.5);
    }
    EXPECT_EQ(Counter(), "7");
    // The first round delivers the gems, 7 + 60 = 67. The second shows that another crash does not
    // deliver them again, which would give 127.
    for (int crash = 0; crash < 2; ++crash) {
        Kill();
        RestartThroughTheTitle();
        RunSeconds(3);
        EXPECT_EQ(Counter(), "67");
        EXPECT_TRUE(platform::LocalStore::Unconfirmed().empty());
    }
}

TEST_F(GameGemShop, AGrantThatCannotBeSavedIsSavedLaterAndTheShopGoesOn) {
    BootWithGems(7);
    // After the store's record of the purchase come, in one transaction, the package's count, the note of the
    // transaction, the game's copy of the gems, and the gems.
    platform::Database::Shared().writeFault = [write = 0]() mutable {
        // The order of the operands matters: writes are counted only while a purchase is
        // unconfirmed, so earlier saves do not use up the count. Only the third such write fails,
        // and later ones succeed.
        return !LocalStore::Unconfirmed().empty() && ++write == 3;
    };
    for (const char* button : {"GemShop", "Purchase", "Buy"}) {
        Press(button);
        RunSeconds(0.5);
    }
    EXPECT_GE(TakeErrors("disk is full"), 1);
    EXPECT_EQ(LocalStore::Unconfirmed().size(), 1U);
    // The player has the gems, and hears that they are not saved yet, never that the purchase failed.
    RunSeconds(3);
    EXPECT_EQ(Counter(), "67");
    // The notices stand one at a time.
    bool notSavedYet = false;
    bool cannotSave = false;
    // Each notice has to be dismissed before the next can appear, so the flags gather what was
    // seen over all rounds.
    while (Sees(MessageOk())) {
        notSavedYet |= Sees("Purchase not saved yet");
        cannotSave |= Sees("Cannot save");
        EXPECT_FALSE(Sees("Purchase not completed"));
        Press(MessageOk());
        RunSeconds(0.2);
    }
    EXPECT_TRUE(notSavedYet);
    EXPECT_TRUE(cannotSave);

    platform::Database::Shared().writeFault = nullptr;
    RunSeconds(3);
    // The shop may or may not still be open after the failed save, and the test accepts both.
    if (!FindFirst<ShopPopup>()) Press("GemShop");
    for (const char* button : {"Purchase", "Buy"}) {
        Press(button);
        RunSeconds(0.5);
    }
    RunSeconds(3);
    // Two packs on top of the first balance: 7 + 60 + 60.
    EXPECT_EQ(Counter(), "127");
    RestartThroughTheTitle();
    RunSeconds(3);
    // The batch save wrote the first grant with its transaction, so the store's new delivery is only confirmed.
    EXPECT_EQ(Counter(), "127");
    EXPECT_TRUE(LocalStore::Unconfirmed().empty());
}

TEST_F(GameGemShop, ClosesAtOnceWithoutAStore) {
    StartWith({{3, 1}});
    Press("GemShop");
    EXPECT_EQ(TakeErrors("IAPManager has not been initialized"), 1);
    EXPECT_FALSE(FindFirst<ShopPopup>());
}

TEST_F(GameGemShop, HalfOfAGainFliesToTheCounter) {
    BootWithGems(0);
    // Half is rounded down and stops at ten: 15 gives 7, 1 gives 0, and 100 gives 10 instead of
    // 50.
    for (const auto& [gain, units] : {std::pair(15, 7), {1, 0}, {100, 10}}) {
        Gem::AddValue(gain);
        RunSeconds(3);
        EXPECT_EQ(FindFirst<ReSetSizeAnimExplodeConfig>()->MaxUnit(), units);
        EXPECT_EQ(Counter(), platform::ToText(Gem::Value()));
    }
    EXPECT_FALSE(Logged("not extis"));
}

TEST_F(GameGemShop, TheCounterEndsAtTheBalanceWhateverHappensDuringAFlight) {
    BootWithGems(20);
    for (const int change : {-5, 1, 4, 60}) {
        // The second change comes in the same frame as the gain, just after it, or well into the
        // flight. The balance carries over from round to round, so the counter is compared with
        // the live value.
        for (const int frames : {0, 2, 45}) {
            Gem::AddValue(30);
            RunFrames(frames);
            Gem::AddValue(change);
            RunSeconds(3);
            EXPECT_EQ(Counter(), platform::ToText(Gem::Value())) << change << " after " << frames;
        }
    }
}

TEST_F(GameGemShop, ADoublerBoughtWhileGemsFlyInLeavesTheCounterRising) {
    BootWithGems(20);
    Gem::AddValue(30);
    RunFrames(20);
    ASSERT_TRUE(Game().BuyRainbow(true));
    std::vector<int> shown;
    for (int frame = 0; frame < 180; ++frame) {
        const int amount = std::stoi(Counter());
        // Only changes are kept, so a sorted list means that the counter never stepped back.
        if (shown.empty() || shown.back() != amount) shown.push_back(amount);
        RunFrames();
    }
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << testing::PrintToString(shown);
    // 20 + 30 gems, less the 5 that the doubler costs. A counter that first ran up to 50 would
    // have to fall back, and the list would not be sorted.
    EXPECT_EQ(shown.back(), 45);
}

} // namespace
