/*
 * Exercises the widgets that show rewards, progress, countdowns, badges and ad offers, together
 * with the player data behind them. Widgets are taken from the "Rewards" scene or built from a
 * short description, fed with SetData or a change of data, and read back through their texts,
 * fills and visibility. The ad tests run in two stages, because an ad closes first and its reward
 * is paid while things settle. They check balances and watch counts after both, even when the view
 * has changed or the process has died.
 */
#include "Platform/Canvas/Image.h"
#include "Platform/Navigation/ActionButton.h"
#include "Platform/Services/Local/ServiceScreens.h"
#include "Platform/Storage/Database.h"
#include "Tests/_Core/UI/WidgetFixture.h"
#include "_Core/Scripts/Backend/RemoteConfig.h"
#include "_Core/Scripts/Definitions/Currencies.h"
#include "_Core/Scripts/Definitions/ItemAsset.h"
#include "_Core/Scripts/Monetization/Ads/Ads.h"
#include "_Core/Scripts/PlayerData/RewardConsumer.h"
#include "_Core/Scripts/PlayerData/Tooltip.h"
#include "_Core/Scripts/PlayerData/UserAchievement.h"
#include "_Core/Scripts/PlayerData/UserArena.h"
#include "_Core/Scripts/PlayerData/UserQuest.h"
#include "_Core/Scripts/PlayerData/UserRewards.h"
#include "_Core/Scripts/UI/Rewards/UIConsumedReward.h"
#include "_Core/Scripts/UI/Rewards/UIReward.h"
#include "_Core/Scripts/UI/Rewards/UIRewardedAd.h"
#include "_Core/Scripts/UI/UIComponents/UICountDownTime.h"
#include "_Core/Scripts/UI/UIComponents/UIProgress.h"

namespace kessor {
namespace {

// An item view that ignores its data. It exists to be counted, which tells how many templates a
// reward view is holding.
struct GearCard : UIItemDetail {
    void SetItemDetail(const ItemDetail&) override {}
};

class RewardWidgetsTest : public WidgetFixture {
protected:
    void OpenWithAds() {
        Boot();
        RemoteConfig::Init();
        ads::Ads::Init();
        Open("Rewards");
        RunFrames(10);
    }
    static Ref<SceneObject> OfferView(int index) { return At("Offers")->Child(index); }
    static std::string Watched(int index) {
        return OfferView(index)->FindChild("Watched")->Get<platform::Text>()->GetText();
    }
    static std::shared_ptr<RewardedAdData> Offer(int id) { return UserRewards::Ins()->rewardedAd.Find(id); }
    /// Returns as soon as the ad has closed.
    void Watch(int index, double seconds = 5.3) {
        RunSeconds(3.5); // the next ad loads
        TapOn(OfferView(index)->FindChild("Watch"));
        RunFrames(10);
        RunSeconds(seconds);
        platform::AdScreen::Showing()->Close();
        RunFrames(10);
    }

    /// Gives all gear a template of its own, and returns a reward of one sword.
    std::shared_ptr<ItemReward> SwordWithTemplate() {
        platform::Types::Register<GearCard>("GearCard");
        const auto& kinds = ItemAsset::Ins()->definitions;
        (*std::ranges::find(kinds, gallery::GearKind, &ItemDefinition::id))->uiTemplate =
            Build(R"({"rect": {"position": [40, 40]}, "components": {"GearCard": {}}})");
        auto sword = std::make_shared<ItemReward>();
        sword->contentId = gallery::Sword;
        return sword;
    }
    /// A view of that class with an icon, an amount and a place for templates.
    Ref<SceneObject> BuildSlot(const std::string& type) {
        return Build(R"({"rect": {}, "children": [{"name": "Icon", "rect": {}, "components": {"Image": {}}},
            {"name": "Amount", "base": "ui/Label"}, {"name": "Holder", "rect": {}}], "components": {")" +
                     type + R"(": {"icon": "Icon", "amountText": "Amount", "prefabContainer": "Holder"}}})");
    }

    static float Fill() { return At<platform::Image>("Track/Bar/Fill")->FillAmount(); }
    // The reward of the coin ad offer, 250 coins, also serves as a plain sample reward that has an
    // icon and no template.
    static const RewardDetail& Coins() { return *RewardedAdAsset::Ins()->Find(gallery::CoinAdOffer)->reward; }
};

TEST_F(RewardWidgetsTest, ProgressAnimatesToItsFraction) {
    Open("Rewards");
    const auto track = At<UIProgress>("Track");
    // The text jumps to "3 / 10" at once while the fill is still on its way: after 0.2 of 0.5
    // seconds it lies between 0 and 0.3.
    track->SetProgress(3, 10, 0.5f);
    RunSeconds(0.2);
    EXPECT_EQ(TextAt("Track/Count"), "3 / 10");
    EXPECT_THAT(Fill(), testing::AllOf(testing::Gt(0), testing::Lt(0.3f)));
    RunSeconds(0.4);
    EXPECT_EQ(TextAt("Track/Bar/Label"), "30%");

    // A requirement of 0 cannot be divided by: any progress then counts as full and no progress as
    // empty. 12 of 10 is held at a full bar.
    for (const auto& [progress, require, fill] : {std::tuple(5, 0, 1.f), {0, 0, 0.f}, {12, 10, 1.f}}) {
        track->SetProgress(progress, require);
        RunFrames(2);
        EXPECT_EQ(Fill(), fill) << progress << " / " << require;
    }
}

TEST_F(RewardWidgetsTest, TheNewestFractionWinsAndEarlierCallbacksStillCome) {
    Open("Rewards");
    const auto bar = At<UIProgressBar>("Track/Bar");
    int finished = 0;
    // The second call replaces the first before a frame has run, so the bar ends at 0.2 and not
    // 0.9. The callback of the replaced call must still come exactly once, since somebody may be
    // waiting for it.
    bar->SetPercent(0.9f, 1, 0, {NoOwner, [&] { ++finished; }});
    bar->SetPercent(0.2f, 0.1f);
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(Fill(), 0.2f);
    EXPECT_EQ(finished, 1);

    // An immediate value also ends the animation before it; otherwise the bar would be drawn back
    // to 0.5 within the 0.3 seconds. The fill stops at 1, but the label keeps the true 150%.
    bar->SetPercent(0.5f, 0.2f);
    bar->SetPercent(1.5f);
    RunSeconds(0.3);
    EXPECT_EQ(Fill(), 1);
    EXPECT_EQ(TextAt("Track/Bar/Label"), "150%");

    // Destroys the bar in the middle of an animation, which must not touch it afterwards.
    bar->SetPercent(0, 1);
    At("Track")->Destroy();
    RunSeconds(0.1);
}

TEST_F(RewardWidgetsTest, AnInverseBarFillsWhatIsLeftButStaysEmptyAtZero) {
    Boot();
    const auto bar =
        Build(R"({"base": "ui/Bar", "components": {"UIProgressBar": {"image": "Fill", "inverse": true}}})");
    // At 0.25 the bar shows the remaining 0.75, but at 0 it shows 0 where plain subtraction would
    // give 1.
    for (const auto& [fraction, fill] : {std::pair(0.25f, 0.75f), {0.f, 0.f}}) {
        bar->Get<UIProgressBar>()->SetPercent(fraction);
        EXPECT_EQ(bar->FindChild("Fill")->Get<platform::Image>()->FillAmount(), fill);
    }
}

TEST_F(RewardWidgetsTest, AReusedRewardViewDropsThePreviousIcon) {
    Open("Rewards");
    const auto view = At<UIReward>("Track/Prize/Rewards/Reward");
    view->SetData(Coins().rewards().at(0));
    EXPECT_TRUE(Shown("Track/Prize/Rewards/Reward/Icon"));
    // A stat reward brings no icon, so the one from the coins has to be hidden and not merely left
    // in place.
    view->SetData(RewardObject(std::make_shared<StatReward>()));
    EXPECT_FALSE(Shown("Track/Prize/Rewards/Reward/Icon"));
}

// Cards are counted without running a frame, so an earlier template must be gone from the slot as
// soon as SetData returns. Icon and template exclude each other: the icon hides while a card is
// shown and returns with the coins.
TEST_F(RewardWidgetsTest, ARewardViewShowsOnlyItsLatestTemplate) {
    Boot();
    const auto sword = SwordWithTemplate();
    const auto slot = BuildSlot("kessor.UIReward");
    const auto view = slot->Get<UIReward>();
    const auto cards = [&] { return slot->FindAllInChildren<GearCard>().size(); };
    view->SetData(RewardObject(sword));
    view->SetData(RewardObject(sword));
    EXPECT_EQ(cards(), 1u);
    EXPECT_FALSE(slot->FindChild("Icon")->IsActive());

    view->SetData(RewardObject(std::make_shared<StatReward>()));
    EXPECT_EQ(cards(), 0u);
    view->SetData(Coins().rewards().at(0));
    EXPECT_TRUE(slot->FindChild("Icon")->IsActive());
    view->SetData(RewardObject(sword));
    EXPECT_EQ(cards(), 1u);

    // One sword with a chance of one half may give nothing or one, so the amount becomes a range.
    sword->probability = 0.5f;
    view->SetData(sword);
    EXPECT_EQ(slot->FindChild("Amount")->Get<platform::Text>()->GetText(), "0 ~ 1");
}

TEST_F(RewardWidgetsTest, TheInfoButtonAsksTheSlotOfItsKindAndACurrencyIsShownPlain) {
    Boot();
    const auto slot = Build(R"({"base": "ui/Canvas", "children": [{"name": "View", "rect": {}, "children": [
        {"name": "Icon", "rect": {}, "components": {"Image": {}}}, {"name": "Name", "base": "ui/Label"},
        {"name": "Amount", "base": "ui/Label"},
        {"name": "Info", "rect": {"size": [80, 80]}, "components": {"Image": {}, "ActionButton": {}}}],
        "components": {"kessor.UIReward": {"icon": "Icon", "nameText": "Name", "amountText": "Amount",
                                           "infoButton": "Info", "prefixX": true}}}]})")
                          ->FindChild("View");
    const auto view = slot->Get<UIReward>();
    const auto info = slot->FindChild("Info")->Get<platform::ActionButton>();
    const auto text = [&](const char* part) { return slot->FindChild(part)->Get<platform::Text>()->GetText(); };
    const RewardObject coins = Coins().rewards().at(0);
    // Nobody handles currency tooltips yet, so the button is off. SetData is what looks for a
    // handler, which is why the same coins are set again after one has been assigned.
    view->SetData(coins);
    EXPECT_FALSE(info->IsInteractable());
    EXPECT_EQ(text("Amount"), "x250");

    std::vector<std::string> asked;
    *Tooltip::requestCurrencyTooltip = {NoOwner, [&](Ref<SceneObject> target, const CurrencyDefinition& currency) {
                                            asked.push_back(target->Name() + " " + currency.name);
                                        }};
    view->SetData(coins);
    ASSERT_TRUE(info->IsInteractable());
    TapOn(info->Object());
    // The handler is given the button's own object as its target, not the whole view.
    EXPECT_THAT(asked, testing::ElementsAre("Info Coin"));

    // Given as a bare currency, the same coins lose the "x" even though prefixX is set, and keep
    // their name.
    view->SetData(coins.currency);
    EXPECT_EQ(text("Amount"), "250");
    EXPECT_EQ(text("Name"), coins.DisplayName());
}

TEST_F(RewardWidgetsTest, AGrantedRewardReplacesItsTemplate) {
    Boot();
    RewardDetail bundle;
    bundle.items.push_back(SwordWithTemplate());
    const auto granted = RewardConsumer::ConsumeReward(bundle)->list.at(0);
    const auto slot = BuildSlot("kessor.UIConsumedReward");
    const auto view = slot->Get<UIConsumedReward>();
    // Showing the same result twice must leave one card, placed at 0 and not at the template's own
    // offset of 40. Coins afterwards must remove it.
    view->SetData(granted);
    view->SetData(granted);
    RunFrames();
    EXPECT_EQ(slot->FindAllInChildren<GearCard>().size(), 1u);
    EXPECT_EQ(view->RewardPrefab()->Rectangle()->AnchoredPosition(), Vec2(0));

    view->SetData(RewardConsumer::ConsumeReward(Coins())->list.at(0));
    RunFrames();
    EXPECT_THAT(slot->FindAllInChildren<GearCard>(), testing::IsEmpty());
}

TEST_F(RewardWidgetsTest, ACountdownEndsOneTickAfterZero) {
    Boot();
    const auto label = Build(R"({"base": "widgets/Countdown"})");
    const auto countdown = label->Get<UICountDownTime>();
    int ends = 0;
    countdown->OnEndCountdown.Add(NoOwner, [&] { ++ends; });
    // 3.6 seconds are rounded up and start at "00:04". The start with 0 that follows leaves the
    // running countdown as it is.
    countdown->StartWithDuration(3.6f);
    countdown->StartWithDuration(0);
    // Each long frame lasts slightly over a second and so crosses one tick. "00:00" is still shown
    // for a full tick without an end; the fifth frame brings it, and three more seconds must not
    // bring another.
    for (const char* text : {"00:04", "00:03", "00:02", "00:01", "00:00"}) {
        EXPECT_EQ(label->Get<platform::Text>()->GetText(), text);
        EXPECT_EQ(ends, 0);
        RunLongFrame(1.01);
    }
    RunSeconds(3);
    EXPECT_EQ(ends, 1);
}

TEST_F(RewardWidgetsTest, TheFormattedCountdownCutsItsSeconds) {
    Open("Rewards");
    // Part seconds are cut, so 59.7 gives 59 where the plain countdown would round up. From an
    // hour on, the two fields are hours and minutes: 3600 reads "01:00". 90061 is a day, an hour,
    // a minute and a second, and shows all four.
    for (const auto& [seconds, text] :
         {std::pair(59.7f, "00:59"), {3599, "59:59"}, {3600, "01:00"}, {90061, "1d 01:01:01"}}) {
        At<UICountDownTime>("Timer")->StartWithDuration(seconds);
        EXPECT_EQ(TextAt("Timer"), text);
    }
}

TEST_F(RewardWidgetsTest, ARewardSlotTakesClicksOnlyWhileClaimable) {
    Open("Rewards");
    const auto slot = At<UIProgressReward>("Track/Prize");
    int claims = 0;
    slot->onClaimClicked.Add(NoOwner, [&] { ++claims; });
    slot->SetReward(Coins());
    slot->SetUnlocked(true);
    // The slot is already unlocked in both rounds, so being claimable alone decides whether a tap
    // counts and the alert shows.
    for (const bool claimable : {false, true}) {
        slot->SetCanClaim(claimable);
        TapOn(At("Track/Prize/Claim"));
        EXPECT_EQ(claims, claimable ? 1 : 0);
        EXPECT_EQ(Shown("Track/Prize/Alert"), claimable);
    }
    EXPECT_FALSE(Shown("Track/Prize/Lock"));
    EXPECT_EQ(TextAt("Track/Prize/Rewards/Reward/Amount"), "x250");
}

TEST_F(RewardWidgetsTest, AHiddenBadgeComesBackAndADestroyedOneIsLeftAlone) {
    Open("Rewards");
    const auto shown = [] { return std::pair(Shown("Badges/Quest/Badge"), Shown("Badges/Story/Badge")); };
    EXPECT_EQ(shown(), std::pair(false, false));
    // Both badges start hidden and must still hear of the progress, or they could never come back.
    Merge(3);
    EXPECT_EQ(shown(), std::pair(true, true));
    UserQuest::DoClaim(UserQuest::Ins()->Find(gallery::FirstMergesQuest));
    EXPECT_EQ(shown(), std::pair(false, false));
    // Notifies the group after its badge has been destroyed at once. Nothing is left to compare;
    // the call just has to get through without the badge.
    At("Badges")->DestroyNow();
    UserQuest::Ins()->Notify(std::to_string(gallery::StoryQuests));
}

TEST_F(RewardWidgetsTest, AchievementAndPassBadgesShowWhatWaitsToBeClaimed) {
    Open("Rewards");
    EXPECT_FALSE(Shown("Badges/Medals/Badge") || Shown("Badges/Pass/Badge") || Shown("Badges/Shop/Badge"));
    // Adds just the points that the pass requires, which leaves one reward waiting. Claiming it
    // clears the badge without opening the scene again.
    UserData::AddStat(gallery::SeasonPoints, UserArena::Ins()->Require());
    EXPECT_TRUE(Shown("Badges/Pass/Badge"));
    UserArena::Ins()->ClaimReward(1, false);
    EXPECT_FALSE(Shown("Badges/Pass/Badge"));

    UserData::AddStat(gallery::Merges, 10);
    // Opens the scene anew after the merges, so the medal badge is checked for what it shows on
    // opening, not for following the stat live.
    Open("Rewards");
    EXPECT_TRUE(Shown("Badges/Medals/Badge"));
    UserAchievement::Ins()->Claim(UserAchievement::Ins()->Find(gallery::Merge10Achievement));
    EXPECT_FALSE(Shown("Badges/Medals/Badge"));
}

// After Start alone the player has none of these groups, and each badge has to stay hidden without
// failing. Boot then provides them, and the badges built earlier must notice it by themselves.
TEST_F(RewardWidgetsTest, ABadgeWaitsForAGroupThatThePlayerLacks) {
    Start();
    const auto badge = [&](const std::string& fields) {
        return Build(R"({"base": "widgets/Badge", "components": {"kessor.UINotify": {)" + fields + "}}}");
    };
    const auto quests = badge(R"("notify": "QuestGroup", "questGroupId": 801)");
    const auto gift = badge(R"("notify": "IAP", "iapGroupId": 1002)");
    const auto shop = badge(R"("notify": "Shop", "shopId": 1)");
    RunFrames(2);
    EXPECT_FALSE(quests->IsActive() || gift->IsActive() || shop->IsActive());
    Boot();
    EXPECT_TRUE(quests->IsActive());
    EXPECT_TRUE(gift->IsActive());
}

TEST_F(RewardWidgetsTest, AGrantsResultOutlivesTheNextGrant) {
    Open("Rewards");
    const auto received = At<UIConsumedRewards>("Received");
    // Six times 250 makes 1500. The grant on the next line must not write into the result that the
    // view is showing, or both checks would read 250.
    received->SetData(*RewardConsumer::ConsumeReward(Coins(), 6));
    RewardConsumer::ConsumeReward(Coins());
    EXPECT_EQ(TextAt("Received/Reward/Amount"), "x1,500");
    EXPECT_EQ(received->RewardResults().list.at(0)->Amount(), 1500);
}

TEST_F(RewardWidgetsTest, AnAdOfferPaysOnItsLastAdAndCountsNoSkippedOne) {
    OpenWithAds();
    int chests = 0;
    RewardConsumer::onChestOpened->Add(
        NoOwner, [&](const ChestDetail&, const ConsumedRewards&, const RewardConsumer::ChestCompleted&) { ++chests; });
    // An ad closed at once is a skipped one and must not raise the count.
    Watch(1, 0);
    Settle();
    EXPECT_EQ(Watched(1), "0");
    // The offer pays on its third ad. Right after that ad the label reads "3"; settling pays the
    // chest and sets the count back, which is what count % 3 expects: 1, 2, then 0.
    for (const int count : {1, 2, 3}) {
        EXPECT_EQ(chests, 0);
        Watch(1);
        EXPECT_EQ(Watched(1), std::to_string(count));
        Settle();
        EXPECT_EQ(Offer(gallery::ChestAdOffer)->WatchAdCount(), count % 3);
    }
    EXPECT_EQ(Watched(1), "0");
    EXPECT_EQ(chests, 1);
}

TEST_F(RewardWidgetsTest, AnAdThatCountsSeveralTimesPaysOnceAndKeepsTheRest) {
    OpenWithAds();
    const double coins = Balance(gallery::Coin);
    const auto generous = Build(
        R"({"base": "widgets/AdOffer", "components": {"kessor.UIRewardedAd": {"valueWatchAds": 3}}})", At("Offers"));
    // Moving the view to the front makes it the one that Watch(0) taps.
    generous->MoveToFirst();
    generous->Get<UIRewardedAd>()->SetData(Offer(gallery::CoinAdOffer));
    Watch(0);
    Settle();
    // One ad counts as three and the offer costs one, so 250 coins are paid a single time and 3 -
    // 1 = 2 remain. Paying for all three would give 750.
    EXPECT_EQ(Balance(gallery::Coin), coins + 250);
    EXPECT_EQ(Offer(gallery::CoinAdOffer)->WatchAdCount(), 2);
}

TEST_F(RewardWidgetsTest, AKillAtAnyWriteOfAnAdOffersRewardPaysItOnceOrNotAtAll) {
    // Repeats the whole purchase from an empty data folder, failing one write later each time. If
    // settling took two writes, rounds 1 and 2 would fail and round 3 would run through whole and
    // end the loop.
    for (int failing = 1;; ++failing) {
        if (IsRunning()) Kill();
        std::filesystem::remove_all(setup.dataFolder);
        OpenWithAds();
        const double coins = Balance(gallery::Coin);
        const auto generous =
            Build(R"({"base": "widgets/AdOffer", "components": {"kessor.UIRewardedAd": {"valueWatchAds": 3}}})",
                  At("Offers"));
        generous->MoveToFirst();
        generous->Get<UIRewardedAd>()->SetData(Offer(gallery::CoinAdOffer));
        Watch(0);
        // The process dies at that write: it fails, and so does every write after it.
        int writes = 0;
        // Set only after the ad has closed, so the count covers the writes made while the reward
        // settles.
        platform::Database::Shared().writeFault = [&] { return ++writes >= failing; };
        Settle();
        // Taken before Kill and Boot, so it tells whether settling got through without a failed
        // write.
        const bool whole = writes < failing;
        Kill();
        Boot();
        const auto kept = std::pair(Balance(gallery::Coin) - coins, Offer(gallery::CoinAdOffer)->WatchAdCount());
        // After the restart, coins and count must agree: nothing paid and nothing counted, or 250
        // paid with 2 left. Any other pair would mean that the payment and its count had been
        // saved apart.
        EXPECT_THAT(kept, testing::AnyOf(std::pair(0.0, 0), std::pair(250.0, 2))) << "killed at write " << failing;
        TakeAllErrors();
        // With no write failing, only the paid outcome is accepted, so a reward that is never
        // saved cannot pass.
        if (whole) {
            EXPECT_EQ(kept, std::pair(250.0, 2));
            break;
        }
    }
}

TEST_F(RewardWidgetsTest, AWatchedAdPaysThoughItsViewIsReboundOrGone) {
    OpenWithAds();
    const double coins = Balance(gallery::Coin);
    const auto view = OfferView(0)->Get<UIRewardedAd>();
    // The chest offer stands one ad short of paying. The view is switched to it between the close
    // of the coin ad and the payment, so an ad credited to whatever the view shows would open the
    // chest instead. The coins must come and the label must still read "2".
    UserRewards::Ins()->UpdateWatchAdCount(gallery::ChestAdOffer, 2);
    Watch(0);
    view->SetData(Offer(gallery::ChestAdOffer));
    Settle();
    EXPECT_EQ(Balance(gallery::Coin), coins + 250);
    EXPECT_EQ(Watched(0), "2");

    view->SetData(Offer(gallery::CoinAdOffer));
    Watch(0);
    // This time the view itself is destroyed before the reward settles. The second 250 must arrive
    // all the same, making 500 in all.
    At("Offers")->Destroy();
    Settle();
    EXPECT_EQ(Balance(gallery::Coin), coins + 500);
}

} // namespace
} // namespace kessor
