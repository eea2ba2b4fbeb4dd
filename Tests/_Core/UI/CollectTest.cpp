/*
 * Drives the animation that carries gained coins, items, keys and stats to their counters,
 * checking what the labels show meanwhile. Each test changes a balance or stat, or adds a request
 * to CollectingManager, then compares label text with the number of images under a burst shape,
 * before and after running frames. An enqueued "Cover" popup holds requests back until it hides,
 * which lets a test pile up several changes first. Labels may lag behind the balance while units
 * fly, but must end on it exactly.
 */
#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Navigation/Popup.h"
#include "Platform/Scene/Scene.h"
#include "Tests/Support/Fixtures.h"
#include "Tests/Support/GalleryIds.h"
#include "_Core/Scripts/Definitions/UnlockContentAsset.h"
#include "_Core/Scripts/PlayerData/CoreHandler.h"
#include "_Core/Scripts/PlayerData/UserCurrency.h"
#include "_Core/Scripts/PlayerData/UserData.h"
#include "_Core/Scripts/PlayerData/UserInventory.h"
#include "_Core/Scripts/UI/ColllectingAnimation/Animation/AnimConfig.h"
#include "_Core/Scripts/UI/ColllectingAnimation/Handlers/CollectHandler.h"
#include "_Core/Scripts/UI/UserProperty/UIUnlockContent.h"

namespace kessor {
namespace {

using platform::Scene::Find;

class Counters : public EngineTest {
protected:
    // Runs before SetUp, so the "Cover" popup resource is written before Start is called.
    Counters() {
        UseGallery();
        WriteResource("popups/Cover.json", R"({"base": "ui/Popup", "components": {"Popup": {}}})");
    }

    // The balance is set to 0 before the scene loads, so the counter opens at "0" with no gain on
    // its way. Tests count on that start when they expect "7" or "252".
    void SetUp() override {
        Start();
        CoreHandler::Ins()->Init();
        Coins().SetValue(0);
        platform::Scene::Load("Counters");
        RunFrames(2);
    }

    static Currency& Coins() { return *UserCurrency::Get(gallery::Coin); }
    static std::string Shown(std::string_view path) { return Find(path)->Get<platform::Text>()->GetText(); }
    /// The amounts that the coin counter shows over that many seconds, without repeats.
    std::vector<int> ShownFor(double seconds) {
        std::vector<int> shown;
        for (double passed = 0; passed < seconds; passed += frameSeconds) {
            const int amount = std::stoi(Shown("Coins/Amount"));
            if (shown.empty() || shown.back() != amount) shown.push_back(amount);
            RunFrames();
        }
        return shown;
    }
    // Counts the images below the shape's object. The tests expect 0 once everything has landed,
    // so units must not linger there after arriving.
    static int Flying(std::string_view shape) {
        return static_cast<int>(Find(shape)->FindAllInChildren<platform::Image>().size());
    }
};

// 3 and 4 are gained behind the popup, so after three seconds the label still reads 0 and no unit
// exists. Hiding the popup releases both together as 3 + 4 = 7 units, with no frame in between.
// The last line makes sure the icon is back at its normal scale after the arrivals.
TEST_F(Counters, GainsWaitForAQueuedPopupAndThenFlyAsOne) {
    const auto popup = platform::Popups::Get("Cover");
    popup->Enqueue();
    Coins().AddValue(3);
    Coins().AddValue(4);
    RunSeconds(3);
    EXPECT_EQ(std::pair(Shown("Coins/Amount"), Flying("CoinBurst")), std::pair(std::string("0"), 0));

    popup->Hide(true);
    EXPECT_EQ(Flying("CoinBurst"), 7);
    RunSeconds(3);
    EXPECT_EQ(std::pair(Shown("Coins/Amount"), Flying("CoinBurst")), std::pair(std::string("7"), 0));
    EXPECT_EQ(Find("Coins/Icon")->LocalScale(), Vec3(1));
}

TEST_F(Counters, TheCounterEndsOnTheTrueAmountWhateverOverlaps) {
    Coins().AddValue(250);
    // 250 coins fly as ten units, so one unit can stand for many coins, while the 7 of the test
    // above flew one by one.
    EXPECT_EQ(Flying("CoinBurst"), 10);
    RunSeconds(0.2);
    Coins().AddValue(2);
    RunSeconds(3);
    EXPECT_EQ(Shown("Coins/Amount"), "252");

    // The balance is now 252 + 100.75 = 352.75, and the next line makes it 353.25. With 100 still
    // flying, the label stands at 253.25, shown as 253, and reaches 353 when they land.
    Coins().AddValue(100.75);
    Coins().AddValue(0.5); // makes no unit, and is shown at once; the hundred are still on their way
    EXPECT_EQ(Shown("Coins/Amount"), "253");
    RunSeconds(3);
    EXPECT_EQ(Shown("Coins/Amount"), "353");
    // A spend does not fly: 353.25 - 53 = 300.25 is shown as 300 without running a frame.
    Coins().AddValue(-53);
    EXPECT_EQ(Shown("Coins/Amount"), "300");

    // An ignored currency skips the flight, so its gain reaches the label at once and no unit is
    // made.
    CollectingManager::Ins()->AddIgnoredCurrency(gallery::Coin);
    Coins().AddValue(5);
    EXPECT_EQ(std::pair(Shown("Coins/Amount"), Flying("CoinBurst")), std::pair(std::string("305"), 0));
}

TEST_F(Counters, TheCounterOnlyEverMovesTowardsTheBalance) {
    Coins().AddValue(100);
    RunSeconds(3);
    const auto popup = platform::Popups::Get("Cover");
    popup->Enqueue();
    // The net change is 30 - 20 + 40 = 50. The spend is covered by the gain still waiting, so the
    // label stays at 100 instead of dipping to 80, and then climbs to 150 without a step back.
    Coins().AddValue(30);
    Coins().AddValue(-20);
    Coins().AddValue(40);
    EXPECT_EQ(Shown("Coins/Amount"), "100");
    popup->Hide(true);
    const std::vector<int> rising = ShownFor(3);
    EXPECT_TRUE(std::ranges::is_sorted(rising));
    EXPECT_EQ(std::pair(rising.front(), rising.back()), std::pair(100, 150));

    // A spend that outruns what is still on its way shows at once, and the counter then waits for the balance.
    const auto again = platform::Popups::Get("Cover");
    again->Enqueue();
    // From 150, the gain of 10 and the spend of 60 leave 100. The spend exceeds the 10 on its way,
    // so the label must drop to 100 at once; if the 10 were added on landing, it would pass the
    // balance and show 110.
    Coins().AddValue(10);
    Coins().AddValue(-60);
    EXPECT_EQ(Shown("Coins/Amount"), "100");
    again->Hide(true);
    EXPECT_THAT(ShownFor(3), testing::ElementsAre(100));
}

// Two collects of 5 and 3 units share one shape, giving 8 in the air. Their units may arrive
// mixed, so the first end is only known to come after at least 3 arrivals, the size of the smaller
// collect. The second must come with the eighth, not before.
TEST_F(Counters, EachCollectOnOneShapeEndsOnceWithItsLastUnit) {
    const auto handler = Find("ItemBurst")->Get<CollectHandler>();
    int arrived = 0;
    std::vector<int> endsAfter;
    handler->OnProcess.Add(NoOwner, [&] { ++arrived; });
    handler->OnEnd.Add(NoOwner, [&] { endsAfter.push_back(arrived); });
    const auto popup = platform::Popups::Get("Cover");
    popup->Enqueue();
    CollectingManager::Ins()->AddRequest(CollectItem(501, 5, Coins().Icon(), {}));
    CollectingManager::Ins()->AddRequest(CollectItem(501, 3, Coins().Icon(), {}));
    popup->Hide(true);
    EXPECT_EQ(Flying("ItemBurst"), 8);
    RunSeconds(3);
    ASSERT_EQ(endsAfter.size(), 2u);
    EXPECT_GE(endsAfter[0], 3);
    EXPECT_EQ(endsAfter[1], 8);
}

// The request is waiting before its handler exists, and the screen is hidden before it has run a
// frame. The target that arrivals would bump must still have scale 1 afterwards.
TEST_F(Counters, AScreenHiddenBeforeItsFirstFrameKeepsItsTargetsSize) {
    CollectingManager::Ins()->AddRequest(CollectItem(2, 3, Coins().Icon(), {}));
    const auto screen = Build(R"({"rect": {}, "children": [{"name": "Bag", "rect": {}}], "components": {
        "kessor.AnimExploseConfig": {"target": "Bag", "bumpTarget": true}, "kessor.CollectItemHandler": {"itemType": 2}}})");
    screen->SetActive(false);
    RunSeconds(3);
    EXPECT_EQ(screen->FindChild("Bag")->LocalScale(), Vec3(1));
}

// With two units the shares are 1/2 and 2/2. The empty collect starts while the second pair is
// flying; it must report nothing itself and must not replace the total of 2 that the pair divides
// by.
TEST_F(Counters, AUnitReportsTheShareOfItsOwnCollectEvenAfterAnEmptyOne) {
    const auto shape = Find("CoinBurst")->Get<AnimConfig>();
    std::vector<float> shares;
    shape->onAnimDone.Add(NoOwner, [&](int, float percent) { shares.push_back(percent); });
    shape->Collect(2);
    RunSeconds(3);
    shape->Collect(2);
    shape->Collect(0);
    RunSeconds(3);
    EXPECT_THAT(shares, testing::ElementsAre(0.5f, 1, 0.5f, 1));
}

// 123456789 arrives in ten units. It is beyond the whole numbers that a float holds exactly (2^24
// = 16777216), and it does not divide by ten, so the final label shows that neither rounding nor
// summing the shares loses anything.
TEST_F(Counters, ALargeStatIsCountedUpToItsExactValue) {
    int arrivals = 0;
    Find("MergeDrop")->Get<CollectHandler>()->OnProcess.Add(NoOwner, [&] { ++arrivals; });
    UserData::SetStat(gallery::Merges, 123456789);
    EXPECT_EQ(Shown("Merges"), "Merges: 0");
    RunSeconds(3);
    EXPECT_EQ(Shown("Merges"), "Merges: 123456789");
    EXPECT_EQ(arrivals, 10);
}

TEST_F(Counters, AStatCounterMovesOnlyTowardsTheStatWhenChangesOverlap) {
    // Cuts off the "Merges: " prefix and parses a double, so a fractional value in the label would
    // be noticed too.
    const auto merges = [] { return std::stod(Shown("Merges").substr(std::string_view("Merges: ").size())); };
    std::vector<double> shown;
    // Samples before each frame, like ShownFor, but appends to one list, so the order is checked
    // across several changes of the stat.
    const auto watch = [&](double seconds) {
        for (double passed = 0; passed < seconds; passed += frameSeconds) {
            if (shown.empty() || shown.back() != merges()) shown.push_back(merges());
            RunFrames();
        }
    };
    // The second and the third gain come while the first is on its way.
    UserData::SetStat(gallery::Merges, 100);
    watch(0.3);
    UserData::SetStat(gallery::Merges, 150);
    watch(0.3);
    UserData::SetStat(gallery::Merges, 170);
    watch(4);
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << testing::PrintToString(shown);
    EXPECT_EQ(std::pair(shown.front(), shown.back()), std::pair(0.0, 170.0));

    // A fall while a gain flies shows at once, and the units still on their way do not lift the label above it.
    UserData::SetStat(gallery::Merges, 300);
    watch(0.3);
    UserData::SetStat(gallery::Merges, 50);
    // Drops the samples from the rise. The next one is taken before any frame runs, so the fall
    // from 300 to 50 must already be on the label, and 50 must stay the only value for four
    // seconds.
    shown.clear();
    watch(4);
    EXPECT_THAT(shown, testing::ElementsAre(50.0));
}

// The three supplies fly from ItemBurst, but the five gear units do not, so handlers are chosen by
// item kind. Loading the scene again replaces the screen in mid-flight. No expectation follows;
// the last three seconds only give whatever is left over time to run on without its old targets.
TEST_F(Counters, ItemsAndKeysGoToTheirOwnHandlersAndMayOutliveTheScreen) {
    CollectingManager& manager = *CollectingManager::Ins();
    manager.AddRequest(CollectItem(gallery::GearKind, 5, Coins().Icon(), {}));
    manager.AddRequest(CollectItem(gallery::SupplyKind, 3, Coins().Icon(), {}));
    manager.AddRequest(CollectRequest{CollectType::ChestKey, 2, Coins().Icon()});
    EXPECT_EQ(std::pair(Flying("ItemBurst"), Flying("KeyBurst")), std::pair(3, 2));
    EXPECT_EQ(manager.FindItems(gallery::GearKind).size(), 1u);
    // Nothing has been pushed here, so popping an allowed popup fails with this message.
    EXPECT_EQ(ErrorOf(CollectingManager::PopAllowPopup), "List is empty!");
    platform::Scene::Load("Counters");
    RunSeconds(3);
}

// Losing a key must neither fly nor leave a request waiting, which is why the pending list is
// checked besides the images.
TEST_F(Counters, OnlyAGainedChestKeyFlies) {
    const auto key = UserInventory::FindOrCreateChestKey(gallery::WoodenChest);
    key->AddAmount(2);
    EXPECT_EQ(Flying("KeyBurst"), 2);
    RunSeconds(3);
    key->AddAmount(-1);
    EXPECT_EQ(Flying("KeyBurst"), 0);
    EXPECT_TRUE(CollectingManager::Ins()->Find(CollectType::ChestKey, false).empty());
}

TEST_F(Counters, LabelsFollowTheProfile) {
    UserData::SetUserName("Pip");
    UserData::SetProfileId("AB12");
    EXPECT_TRUE(Sees("Pip") && Sees("AB12") && Sees("v" + setup.version));
    EXPECT_TRUE(Find("Arena/Lock"));
    UserData::SetStat(gallery::KeeperLevel, 3);
    EXPECT_FALSE(Find("Arena/Lock"));

    // A counter for a currency that does not exist still gets built, and its shape offers no
    // units. The counter, its handler and the request all use id 9, yet only one error may be
    // logged.
    const auto unknown = Build(R"({"components": {"kessor.UICurrency": {"currencyId": 9},
        "kessor.AnimDropConfig": {"target": "."}, "kessor.CollectCurrencyHandler": {"uiCurrency": "."}}})");
    CollectingManager::Ins()->AddRequest(CollectRequest{CollectType::Currency, 3, Coins().Icon(), {}, 9});
    EXPECT_EQ(unknown->Get<AnimConfig>()->MaxUnit(), 0);
    EXPECT_EQ(TakeErrors("no currency with id 9"), 1);
}

// The list receives pointers, so both details are locals that last until the end of the test. On
// the second SetData the first slot changes from a picture to none and must clear its sprite,
// while the second slot keeps a live icon.
TEST_F(Counters, AReusedUnlockViewForgetsItsEarlierIcon) {
    UnlockContentDetail pictured;
    pictured.icon = Coins().Icon();
    const UnlockContentDetail blank;
    const auto list = Find("Unlocks")->Get<UIUnlockContents>();
    list->SetData({&pictured, &pictured});
    list->SetData({&blank, &pictured});
    EXPECT_FALSE(list->UnlockContents()[0]->icon->GetSprite());
    EXPECT_TRUE(list->UnlockContents()[1]->icon->IsLive());
}

} // namespace
} // namespace kessor
