#include "Platform/Scene/Scene.h"
#include "Tests/Support/Fixtures.h"
#include "Tests/Support/GalleryIds.h"
#include "_Core/Scripts/PlayerData/UserCurrency.h"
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

} // namespace
