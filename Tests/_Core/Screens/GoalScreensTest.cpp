/*
 * Checks the screens for quests, achievements and rewards for time online, where a claim must pay
 * once and the rows must follow the player's progress. Tests cause progress by merging, spending,
 * setting stats or moving the clock, then tap the widgets and compare balances, captions and row
 * order. Claims are repeated by tap and by direct call, since a claim can re-sort or rebind the
 * row that started it. Other cases change the group, log in after the screen is open, or leave
 * while effects still fly.
 */
#include "Platform/Navigation/ActionButton.h"
#include "Tests/_Core/UI/WidgetFixture.h"
#include "_Core/Scripts/PlayerData/UserOnlineReward.h"
#include "_Core/Scripts/PlayerData/UserQuest.h"
#include "_Core/Scripts/Screens/Achievement/UIAchievement.h"
#include "_Core/Scripts/Screens/OnlineReward/UIOnlineReward.h"
#include "_Core/Scripts/Screens/Quest/UIQuestGroup.h"
#include "_Core/Scripts/Screens/Quest/UIQuestPointProgress.h"
#include "_Core/Scripts/UI/UIComponents/UICountDownTime.h"

namespace {

class QuestScreen : public WidgetFixture {
protected:
    static Ref<kessor::UIQuest> Row(int index) { return At("Daily/Rows")->Child(index).Get<kessor::UIQuest>(); }
    // Walks the rows in the order of their objects, which is the order on screen, so sorting can
    // be compared as a list of ids.
    static std::vector<int> Order() {
        std::vector<int> ids;
        for (const auto& row : At("Daily/Rows")->FindAllInChildren<kessor::UIQuest>()) {
            ids.push_back(row->Quest()->DetailId());
        }
        return ids;
    }
    // Sets the balance to 1000 first, so it always ends at 1000 minus the amount. Spend(250)
    // leaves 750 whatever was there before.
    static void Spend(int coins) {
        kessor::UserCurrency::Get(gallery::Coin)->SetValue(1000);
        kessor::UserCurrency::Get(gallery::Coin)->AddValue(-coins);
    }
    void ShowGroup(int groupId) {
        // The group id is changed while the object is inactive, so activating it binds the list to
        // the new group.
        At("Daily")->SetActive(false);
        At<kessor::UIQuestGroup>("Daily")->groupId.groupId = groupId;
        At("Daily")->SetActive(true);
        RunFrames(2);
    }
};

TEST_F(QuestScreen, QuestsAndMilestonesPayOnceAndRowsFollowTheirStatus) {
    Open("Quests");
    Merge(1);
    Spend(250);
    EXPECT_EQ(Order(), (std::vector{gallery::LoginQuest, gallery::SpendCoinsQuest, gallery::BusyKeeperQuest,
                                    gallery::OpenChestQuest}));
    EXPECT_TRUE(Row(1)->navigationButton->IsInteractable());
    EXPECT_FALSE(Row(2)->navigationButton->IsInteractable());
    EXPECT_FALSE(Row(1)->claimButton->IsLive());

    // Looked up once, so the tap and the direct DoClaim reach the same row even though the claim
    // re-sorts the list.
    const auto login = Row(0);
    const auto objects = [] { return static_cast<int>(At("Daily")->FindAllInChildren<RectTransform>().size()); };
    RunFrames(2);
    TapOn(login->claimButton->Object());
    login->DoClaim();
    // Starting from 750, one reward of 50 is paid although the claim was requested twice.
    EXPECT_EQ(Balance(gallery::Coin), 800);
    EXPECT_EQ(Order().back(), gallery::LoginQuest);
    // Counts objects while the marks fly. The difference after two seconds is the number of marks
    // that have been removed again.
    const int flying = objects();
    RunSeconds(2);
    EXPECT_EQ(flying - objects(), 10) << "one mark for each point";

    const auto gift = At("Daily/Track/Milestones/Milestone/Gift");
    TapOn(gift);
    EXPECT_EQ(Balance(gallery::Coin), 800) << "still locked";
    // Puts the balance back to 750 while adding to the quest's progress, which makes another quest
    // claimable.
    Spend(250);
    RunFrames(2);
    TapOn(Row(0)->claimButton->Object());
    EXPECT_TRUE(Sees("30/80"));
    TapOn(gift);
    TapOn(gift);
    // Calls the claim directly as well. The quest and the milestone bring 200 together, 750 to
    // 950, so both extra attempts pay nothing.
    gift->FindInParents<kessor::UIQuestPointReward>()->ClaimReward();
    EXPECT_EQ(Balance(gallery::Coin), 950);

    platform::Scene::Load("Controls"); // with marks in flight
    RunSeconds(3);
    // Adds points after the screen and its marks are gone, which must not reach a widget that no
    // longer exists.
    kessor::UserQuest::Ins()->FindGroup(gallery::DailyQuests)->AddPoint(5);
}

TEST_F(QuestScreen, AClaimThatRebindsItsRowPaysTheClickedQuestAndAnUnknownGroupIsEmpty) {
    Open("Quests");
    ShowGroup(gallery::StoryQuests);
    EXPECT_FALSE(Shown("Daily/Timer"));
    Merge(3);
    const double coins = Balance(gallery::Coin);
    // The claim puts the next quest into the list while the click is still being handled. The 100
    // coins must belong to the quest that was clicked.
    Press("Claim");
    EXPECT_EQ(Balance(gallery::Coin), coins + 100);
    EXPECT_EQ(Order(), std::vector{gallery::ReachLevel3Quest});

    // No group has this id, so the rows of the group shown before have to disappear.
    ShowGroup(12345);
    EXPECT_TRUE(Order().empty());
}

TEST_F(QuestScreen, AGroupThatComesLaterFillsTheListAndAReusedRowNavigates) {
    Start();
    Open("Quests"); // nobody has logged in, so there is no daily group yet
    // Sets a value while no group is bound, which must leave the total empty.
    At<kessor::UIQuestPointProgress>("Daily/Track")->SetValue(5);
    EXPECT_TRUE(Order().empty());
    EXPECT_EQ(TextAt("Daily/Track/Total"), "");
    // The login happens with the screen already open, so the list has to fill without being opened
    // again.
    Boot();
    EXPECT_EQ(Order().size(), 4u);
    EXPECT_TRUE(Sees("0/80"));
    EXPECT_GT(At<kessor::UICountDownTime>("Daily/Timer")->Seconds(), 3600);

    // Builds a probe for the navigation: when the event "OpenShop" is raised, the listener
    // switches on a hidden child that the test can look for.
    Build(R"({"components": {"GameEventListener": {"gameEvent": "OpenShop",
        "onEvent": [{"target": "Arrived", "call": "SetActive", "argument": true}]}},
        "children": [{"name": "Arrived", "active": false}]})",
          At("Daily"))
        ->SetName("Shop");
    // Rebinds a row that was showing another quest, so its button has to navigate for the new one.
    Row(0)->SetData(kessor::UserQuest::Ins()->Find(gallery::SpendCoinsQuest));
    TapOn(Row(0)->navigationButton->Object());
    EXPECT_TRUE(RunUntil([] { return Shown("Daily/Shop/Arrived"); }));
}

using AchievementScreen = WidgetFixture;

TEST_F(AchievementScreen, AClaimPaysOnceAndMarksOnlyItsOwnRow) {
    Boot();
    kessor::UserData::SetStat(gallery::Trophies, 130);
    Open("Achievements");
    EXPECT_TRUE(Sees("130"));
    const double coins = Balance(gallery::Coin);
    TapOn(At("Champion/Row/Claim"));
    TapOn(At("Champion/Row/Claim"));
    EXPECT_EQ(Balance(gallery::Coin), coins + 1000);

    // Opens the screen again, so the claimed state has to come from the player's data and not from
    // the old widgets.
    Open("Achievements");
    const auto rows = At<kessor::UIAchievementGroup>("Champion")->UIAchievements();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->claimedText->GetText(), "Claimed");
    EXPECT_FALSE(rows[0]->claimButton->IsInteractable());
    // The second row keeps its own caption, although the row above it has been claimed.
    EXPECT_EQ(rows[1]->claimedText->GetText(), "Claim");
}

using OnlineRewardScreen = WidgetFixture;

TEST_F(OnlineRewardScreen, TheButtonClaimsEachRewardWhenItsWaitIsOverAndThenHides) {
    Open("OnlineRewards");
    int rowClicks = 0;
    At<kessor::UIOnlineRewardController>("Steps")->OnOnlineRewardClicked.Add(NoOwner, [&] { ++rowClicks; });
    const auto module = kessor::UserOnlineReward::Ins();
    const double coins = Balance(gallery::Coin);
    TapOn(At("Next"));
    TapOn(At("Steps/Row"));
    // The wait is not over, so neither tap may claim or use up the first click of the day.
    EXPECT_TRUE(module->FirstTimeReceive());

    // A notification hides the countdown while it still has seconds on it.
    clock->utc = clock->utc + TimeSpan::FromSeconds(61);
    module->UpdateOnlineDuration();
    module->Notify();
    TapOn(At("Steps/Row"));
    // The early tap on the same row raised no event; just the one made after the wait counts.
    EXPECT_EQ(rowClicks, 1);
    TapOn(At("Next"));
    EXPECT_EQ(Balance(gallery::Coin), coins) << "the day's first click only shows the rewards";
    TapOn(At("Next"));
    // The reward was taken by the tap before, so this one must not pay: the total gain stays at
    // 50.
    TapOn(At("Next"));
    EXPECT_EQ(Balance(gallery::Coin), coins + 50);
    EXPECT_TRUE(Shown("Steps/Row/Done"));

    // Waits out each remaining step by one second more than its length, for example 301 seconds
    // for 5 minutes. The button must not be ready before that.
    for (const int minutes : {5, 15, 30}) {
        EXPECT_FALSE(Shown("Next/Ready"));
        RunLongFrame(minutes * 60 + 1);
        EXPECT_TRUE(Shown("Next/Ready"));
        TapOn(At("Next"));
    }
    // After the last step no reward is left to wait for, and the button hides.
    EXPECT_FALSE(module->CurrentReward());
    EXPECT_FALSE(Shown("Next"));
}

} // namespace
