/*
 * Checks how progress on a quest reaches the drawer that shows it. Progress made without a drawer
 * is logged, and it appears once the QuestProgress scene is loaded. The second test fills the
 * queue of waiting quests up to its limit.
 */
#include "Platform/Scene/Scene.h"
#include "Tests/Support/Fixtures.h"
#include "Tests/Support/GalleryIds.h"
#include "_Core/Scripts/PlayerData/UserCurrency.h"
#include "_Core/Scripts/PlayerData/UserQuest.h"
#include "_Core/Scripts/Screens/Quest/QuestProgressDrawer.h"

namespace {

using QuestDrawer = ProgramTest;

TEST_F(QuestDrawer, ProgressWaitsForADrawerAndIsThenShownOneQuestAtATime) {
    UseGallery();
    Start();
    ASSERT_TRUE(RunUntil([] { return platform::Scene::Name() == "Title"; }));
    Log::SetEnabled(true);
    kessor::Currency& coins = *kessor::UserCurrency::Get(gallery::Coin);
    coins.SetValue(5000);
    // The quest needs both spends of 250 to reach 100%: this one is made with no drawer to show
    // it, the next one with the drawer loaded.
    coins.AddValue(-250);
    EXPECT_TRUE(Logged("QuestProgress does not configured!!"));

    platform::Scene::Load("QuestProgress");
    RunFrames(2);
    coins.AddValue(-250);
    ASSERT_TRUE(RunUntil([&] { return Sees("Big Spender") && Sees("100%"); }, 30));
    RunSeconds(30);
    coins.AddValue(-250); // the quest was complete before this
    RunSeconds(0.5);
    EXPECT_FALSE(Sees("Big Spender"));
}

TEST_F(QuestDrawer, TakesABatchWhileTenWaitAndDropsTheNext) {
    UseGallery();
    Start();
    ASSERT_TRUE(RunUntil([] { return platform::Scene::Name() == "Title"; }));
    platform::Scene::Load("QuestProgress");
    RunFrames(2);
    QuestProgressDrawer::Open();
    RunSeconds(30); // whatever the login has queued
    platform::Scene::Load("Controls");
    RunFrames(2);

    Log::SetEnabled(true);
    const auto quest = kessor::UserQuest::Ins()->Find(gallery::SpendCoinsQuest);
    QuestProgressDrawer::Open(QuestProgressDrawer::Quests(10, quest));
    // The limit looks at what already waits and not at the sum: with 10 waiting these three are
    // still taken, and with 13 the next is refused.
    QuestProgressDrawer::Open({quest, quest, quest});
    EXPECT_FALSE(Logged("PendingQuests reaches capacity"));
    QuestProgressDrawer::Open({quest});
    EXPECT_TRUE(Logged("PendingQuests reaches capacity"));
}

} // namespace
