/*
 * Checks the two views of the battle pass track, a list and a cell scroller, together with the
 * button that shows season progress. Points are added to the player's stats, frames run so that
 * the widgets follow, and taps on the rewards are measured by the balances. Both views go through
 * one shared payment check, each supplying its own way to find the first level. Further tests
 * cover the final reward, entrance animations, a player without a season, and screens closed while
 * still animating.
 */
#include "Tests/_Core/UI/WidgetFixture.h"
#include "_Core/Scripts/PlayerData/UserArena.h"
#include "_Core/Scripts/Screens/BattlePass/UIBattlePassList.h"
#include "_Core/Scripts/Screens/BattlePass/UIBattlePassScroller.h"

namespace kessor {
namespace {

// Season points that complete the ordinary levels. Points beyond this count towards the final
// reward, so 1370 points show as "20 / 500".
constexpr int kAllLevels = 1350;
constexpr int kFinalReward = 500;

class BattlePassScreens : public WidgetFixture {
protected:
    void Earn(int points) {
        UserData::AddStat(gallery::SeasonPoints, points);
        RunFrames(2);
    }
    static Ref<UIBattlePassList> List() { return At<UIBattlePassList>("Pass/Track"); }
    static Ref<UIBattlePassScroller> Scroller() { return At<UIBattlePassScroller>("Pass/Track"); }

    // Walks the first level through three stages: too few points, reached without the pass, and
    // reached with it. The part function is called anew for each tap, so it returns whatever view
    // shows the level at that moment.
    void ExpectFirstLevelPaysOnce(const std::function<Ref<SceneObject>(const char*)>& part) {
        const double coins = Balance(gallery::Coin);
        const double gems = Balance(gallery::Gem);
        const auto tapBothTwice = [&] {
            // Each slot is tapped twice in a row, so a reward that could be taken again would show
            // up as a doubled balance.
            for (const char* slot : {"Free", "Free", "Premium", "Premium"}) {
                TapOn(part(slot));
                RunSeconds(0.5);
            }
        };
        tapBothTwice();
        EXPECT_EQ(Balance(gallery::Coin), coins);

        Earn(100);
        tapBothTwice();
        EXPECT_EQ(Balance(gallery::Coin), coins + 100);
        EXPECT_EQ(Balance(gallery::Gem), gems);
        EXPECT_TRUE(part("Free/Claimed")->IsActiveInHierarchy());
        EXPECT_TRUE(part("Premium/Locked")->IsActiveInHierarchy());

        // The free reward was taken in the stage before, so the pass may add just the 5 gems of
        // the premium slot.
        UserData::SetStat(gallery::SeasonPass, 1);
        tapBothTwice();
        EXPECT_EQ(Balance(gallery::Coin), coins + 100);
        EXPECT_EQ(Balance(gallery::Gem), gems + 5);
    }
};

TEST_F(BattlePassScreens, TheListPaysEachRewardOnce) {
    Open("BattlePass");
    ExpectFirstLevelPaysOnce(
        [](const char* path) { return List()->ViewOf(0)->UIBattlePassLevel->Object().FindChild(path); });
}

TEST_F(BattlePassScreens, TheScrollerPaysEachRewardOnce) {
    Open("BattlePassCells");
    ExpectFirstLevelPaysOnce(
        [](const char* path) { return Scroller()->ActiveCells().at(0)->Object().FindChild(path); });
}

TEST_F(BattlePassScreens, TheFinalRowFollowsThePassAndKeepsItsPlace) {
    Open("BattlePass");
    Earn(kAllLevels);
    // Earning points alone must not scroll the list. The move to the current row happens through
    // FocusCurrent below.
    EXPECT_EQ(List()->ScrollOffset(), 0);
    List()->FocusCurrent(0);
    RunSeconds(0.5);
    const float offset = List()->ScrollOffset();
    // Looks the row up on each call instead of keeping a view, because the list may reuse its
    // views.
    const auto finalRow = [] { return platform::Deref(List()->ViewOf(6)).FinalReward; };
    EXPECT_FALSE(finalRow()->CanClaimed());

    Earn(kFinalReward + 20);
    EXPECT_TRUE(finalRow()->CanClaimed());
    EXPECT_TRUE(Sees("Earn 0 season points"));
    for (int tap = 0; tap < 2; ++tap) {
        TapOn(&finalRow()->Object());
        RunSeconds(0.5);
    }
    EXPECT_EQ(UserArena::Ins()->Level(), 8);
    EXPECT_FALSE(finalRow()->CanClaimed());
    EXPECT_TRUE(Sees("Earn 500 season points"));
    // The final row is 200 high and a level row 132. Claiming must keep both this height and the
    // scroll position.
    EXPECT_EQ(List()->ViewOf(6)->Rectangle().Size().y, 200);
    EXPECT_NEAR(List()->ScrollOffset(), offset, 0.5);

    List()->JumpTo(0);
    // Views that come back at the top have to drop the final reward and return to the level
    // height.
    for (int i = 0; i < List()->VisibleCount(); ++i) {
        EXPECT_FALSE(List()->VisibleView(i).FinalReward);
        EXPECT_EQ(List()->VisibleView(i).Rectangle().Size().y, 132);
    }
}

TEST_F(BattlePassScreens, TheScrollerJumpsToTheFinalCell) {
    Open("BattlePassCells");
    Earn(kAllLevels + kFinalReward);
    const auto finalCell = Scroller()->ActiveCells().back().As<UIBattlePassFinalCell>();
    ASSERT_TRUE(finalCell);
    EXPECT_TRUE(finalCell->CanClaimed());
    // Claims through the player data and not by a tap, so the cell has to follow a change it did
    // not start.
    UserArena::Ins()->ClaimFinalReward();
    EXPECT_FALSE(finalCell->CanClaimed());
}

TEST_F(BattlePassScreens, WithoutASeasonTheTrackStartsAtTheTop) {
    Start();
    Open("BattlePass");
    // Without a login there is no season and the level is -1, which must not become a negative row
    // index.
    ASSERT_EQ(UserArena::Ins()->Level(), -1);
    EXPECT_EQ(BattlePassRows::CurrentIndex(), 0);
    EXPECT_TRUE(List()->ViewOf(0));
}

TEST_F(BattlePassScreens, ALevelMakesItsEntranceOncePerRunInTheListAndOncePerScroller) {
    const auto entering = [] {
        return std::ranges::any_of(At("Pass/Track")->FindAllInChildren<platform::TweenAnimation>(),
                                   [](const auto& tween) { return !tween->autoPlay && tween->IsPlaying(); });
    };
    for (const bool firstVisit : {true, false}) {
        Open("BattlePass");
        EXPECT_EQ(entering(), firstVisit);
        Open("BattlePassCells");
        EXPECT_TRUE(entering());
        RunSeconds(2);
        // Points refresh the rows after the entrance has ended, and that refresh must not play it
        // again.
        Earn(10);
        EXPECT_FALSE(entering());
    }
}

TEST_F(BattlePassScreens, ClosingInMidAnimationLeavesNothingListening) {
    Open("BattlePass");
    Earn(kAllLevels);
    // Waits until the label has left its first value, so the screen is closed in the middle of the
    // count.
    ASSERT_TRUE(RunUntil([] { return TextAt("Hud/Bar/Label") != "0 / 100"; }));
    Open("BattlePassCells");
    Open("Controls");
    Earn(kFinalReward);
    RunSeconds(3);
    EXPECT_TRUE(UserArena::Ins()->CanClaimFinalReward());
}

TEST_F(BattlePassScreens, TheButtonRevealsEveryGainAsItsTokensArrive) {
    Open("BattlePass");
    EXPECT_TRUE(Sees("Season 1"));
    const auto barShows = [&](const char* text) {
        return RunUntil([&] { return TextAt("Hud/Bar/Label") == text; }, 20);
    };
    Earn(30);
    EXPECT_EQ(TextAt("Hud/Bar/Label"), "0 / 100");
    EXPECT_TRUE(barShows("30 / 100"));
    RunSeconds(3);

    // Together with the first 30 this makes 1370 points, 20 beyond the 1350 for all levels. The
    // level text stays at 1 until the tokens arrive.
    Earn(kAllLevels - 10);
    EXPECT_EQ(TextAt("Hud/Level"), "1");
    EXPECT_TRUE(Shown("Hud/Alert"));
    EXPECT_TRUE(barShows("20 / 500"));
    EXPECT_EQ(TextAt("Hud/Level"), "7");
    RunSeconds(3);

    Earn(100);
    ASSERT_TRUE(RunUntil([] { return TextAt("Hud/Bar/Label") != "20 / 500"; }));
    // Hiding the button in mid-count drops the animation, so when shown again it must hold the
    // final value, 20 + 100 = 120, at once.
    At("Hud")->SetActive(false);
    At("Hud")->SetActive(true);
    EXPECT_EQ(TextAt("Hud/Bar/Label"), "120 / 500");
}

} // namespace
} // namespace kessor
