/*
 * Changes player stats and checks how the progress widgets follow: level bars, a streak panel that
 * claims rewards, and a road of milestones with a free and a premium track. Tests set a stat, let
 * simulated time pass, and read values, labels and balances. Definitions are replaced before the
 * screen that reads them is opened. The road tests run once for the list form and once for the
 * scroller form, so they may rely only on what both have in common.
 */
#include "Platform/Canvas/Image.h"
#include "Platform/Navigation/ProgressBar.h"
#include "Tests/_Core/UI/WidgetFixture.h"
#include "_Core/Scripts/PlayerData/UserData.h"
#include "_Core/Scripts/PlayerData/UserProgress.h"
#include "_Core/Scripts/Screens/Progress/ProgressBars.h"
#include "_Core/Scripts/Screens/Progress/RoadViews.h"

namespace kessor {
namespace {

class ProgressBarScreen : public WidgetFixture {};

TEST_F(ProgressBarScreen, FillsAndStartsTheNextLevel) {
    Open("ProgressBars");
    UserData::AddStat(gallery::Trophies, 120);
    const auto bar = At<platform::ProgressBar>("Panel/League");
    // Right after the change the bar still ends at the old level's 100. A second later it has
    // moved on to the next level, which starts at 100 and holds the 120.
    EXPECT_EQ(bar->Max(), 100);
    RunSeconds(1);
    EXPECT_EQ(bar->Min(), 100);
    EXPECT_EQ(bar->Value(), 120);
    EXPECT_TRUE(Sees("League 2"));
    EXPECT_TRUE(At("Panel/League/Lines")->Child(1).IsActive());
    EXPECT_EQ(At<RectTransform>("Panel/League/Cursor")->AnchoredPosition().x, 0);

    // The scene is left while the bar has yet to fill, and the second that follows must pass
    // without the closed bar causing trouble.
    UserData::AddStat(gallery::Trophies, 400);
    Open("Controls");
    RunSeconds(1);
}

TEST_F(ProgressBarScreen, ClaimsLoopStepsTogetherAndOnce) {
    Open("ProgressBars");
    std::vector<std::size_t> grants;
    At<UIHiddenRewardProgressor>("Panel/Streak")->onClaimReward.Add(NoOwner, [&](const ConsumedRewards& granted) {
        grants.push_back(granted.list.size());
    });
    UserData::SetStat(gallery::LoginStreak, 1);
    // No time passes between the two changes, so both steps go into one claim: a single entry of
    // 2, not two entries of 1.
    UserData::SetStat(gallery::LoginStreak, 2);
    RunSeconds(2);
    EXPECT_EQ(grants, std::vector<std::size_t>{2});
    EXPECT_EQ(Balance(gallery::Ticket), 1);
    EXPECT_EQ(TextAt("Panel/Streak/Label"), "2/3");
}

TEST_F(ProgressBarScreen, CountsWithinTheStepAndPaysNothingOnceClosed) {
    Define("StatProgressAsset", R"("groups": [{"id": 209, "statId": 209, "type": "Active", "stepValue": 10,
        "progresses": [{"id": 1, "groupId": 209, "statValue": 10, "requireValue": 10,
                        "reward": {"currencies": [{"contentId": 105, "amount": 1}]}}]}])");
    Open("ProgressBars");
    const auto streak = At<UIHiddenRewardProgressor>("Panel/Streak");
    streak->autoClaim = false;
    streak->useRatioDisplay = true;
    RunSeconds(1);
    // With steps of 10, a value of 23 lies in the step that starts at 20. The bar first shows the
    // step up to 10, then ends at a Min of 20 with the label 23 - 20 = 3 of 10.
    UserData::SetStat(gallery::LoginStreak, 23);
    RunSeconds(0.25);
    EXPECT_EQ(streak->progressor->Max(), 10);
    RunSeconds(2);
    EXPECT_EQ(streak->progressor->Min(), 20);
    EXPECT_EQ(TextAt("Panel/Streak/Label"), "3/10");

    streak->autoClaim = true;
    // This starts a claim, and the scene closes before any time has passed. The closed panel must
    // not pay; the reward stays open and is paid when the screen is opened again.
    streak->UpdateProgress();
    Open("Controls");
    RunSeconds(1);
    EXPECT_EQ(Balance(gallery::Ticket), 0);

    Open("ProgressBars");
    RunSeconds(1);
    EXPECT_EQ(Balance(gallery::Ticket), 1);
}

class ProgressRoadScreen : public WidgetFixture, public testing::WithParamInterface<const char*> {
protected:
    void OpenAt(int trophies) {
        Boot();
        // The trophies are added between Boot and Open, so the road is built with the value
        // already in place.
        UserData::AddStat(gallery::Trophies, trophies);
        Open(GetParam());
        RunSeconds(0.5);
    }
    // Searches the cells that exist at the moment of the call, and throws if none has the required
    // value.
    static SceneObject& Cell(int required) {
        for (const auto& cell : At("Road")->FindAllInChildren<UIStatProgress>()) {
            if (cell->RequireValue() == required) return cell->Object();
        }
        throw platform::ArgumentError("That milestone is out of sight");
    }
};

TEST_P(ProgressRoadScreen, PaysEachTrackOnce) {
    OpenAt(60);
    const auto coins = Balance(gallery::Coin);
    const auto gems = Balance(gallery::Gem);
    // The second tap on the free reward must pay nothing more, and the premium one stays locked
    // without the pass.
    for (const char* slot : {"Free/Claim", "Free/Claim", "Premium/Claim"}) TapOn(Cell(50).FindChild(slot));
    EXPECT_EQ(Balance(gallery::Coin), coins + 150);
    EXPECT_EQ(Balance(gallery::Gem), gems);
    EXPECT_TRUE(Cell(50).FindChild("Free/Claimed")->IsActive());
    EXPECT_TRUE(Cell(50).FindChild("Premium/Locked")->IsActive());

    UserData::SetStat(gallery::TrophyPass, 1);
    // Switching the road off and on makes it show the new pass.
    At("Road")->SetActive(false);
    At("Road")->SetActive(true);
    RunFrames(3);
    for (int tap = 0; tap < 2; ++tap) TapOn(Cell(50).FindChild("Premium/Claim"));
    EXPECT_EQ(Balance(gallery::Gem), gems + 5);
}

TEST_P(ProgressRoadScreen, EndsTheFillAtTheValueAndFindsItAgain) {
    OpenAt(10);
    const auto fill = At<platform::Image>("Road/List/Viewport/Fill");
    // 10 of the 50 trophies to the next milestone are 0.2 of the way, and cells lie 260 apart. The
    // road runs downwards, hence the minus.
    const float expected = Cell(0).Position().y - 0.2f * 260;
    EXPECT_NEAR(At("Road/List/Viewport/Fill/Cursor")->Position().y, expected, 0.5);
    const platform::Rect area = fill->Rectangle().WorldRect();
    // The filled part is measured from the upper edge and must end where the cursor stands.
    EXPECT_NEAR(area.Max().y - area.height * fill->FillAmount(), expected, 0.5);
    EXPECT_FALSE(Shown("Road/Focus"));

    // Scrolls the current value out of view, which empties the fill and brings up the Focus button
    // that leads back.
    Drag({0, -380}, {0, 380});
    RunSeconds(2);
    EXPECT_EQ(fill->FillAmount(), 0);
    Press("Focus");
    RunSeconds(1);
    EXPECT_FALSE(Shown("Road/Focus"));
    EXPECT_GT(fill->FillAmount(), 0);
}

TEST_P(ProgressRoadScreen, StaysEmptyUntilItsProgressionIsFound) {
    Define("StatProgressAsset", R"("groups": [{"id": 209, "statId": 209, "type": "Active", "progresses": [
        {"id": 1, "groupId": 209, "requireValue": 50}]}])");
    Open(GetParam());
    EXPECT_TRUE(At("Road")->FindAllInChildren<UIStatProgress>().empty());

    const auto list = At<UIUserProgressorList>("Road/List");
    // Just one of the two forms is on the screen, and the reference to the other is empty.
    ProgressRoad& road = list ? list->road : At<UIUserProgressorScroller>("Road/List")->road;
    road.stat = -1;
    EXPECT_THROW(road.UpdateProgresses(), platform::ArgumentError);

    road.stat = gallery::LoginStreak;
    At("Road")->SetActive(false);
    At("Road")->SetActive(true);
    RunFrames(3);
    EXPECT_TRUE(Cell(50).IsActiveInHierarchy());
}

TEST_P(ProgressRoadScreen, ShowsTheFirstMilestoneWhileNoneIsReached) {
    // The milestones are listed as 90 and then 50, so the order on screen has to come from their
    // required values.
    Define("StatProgressAsset", R"("groups": [{"id": 205, "statId": 205, "type": "Active", "progresses": [
        {"id": 2, "groupId": 205, "requireValue": 90}, {"id": 1, "groupId": 205, "requireValue": 50}]}])");
    OpenAt(0);
    EXPECT_GT(Cell(50).Position().y, Cell(90).Position().y);
}

INSTANTIATE_TEST_SUITE_P(BothForms, ProgressRoadScreen, testing::Values("ProgressList", "ProgressScroller"));

} // namespace
} // namespace kessor
