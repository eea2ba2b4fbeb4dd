/*
 * Plays the wheel and the box board with dictated random rolls and checks that a price and its
 * prize stay together. A test boots, sets the gems, opens a scene, queues the rolls and taps; the
 * fixture counts grants and records the names of the slices the wheel stops on. Harder cases end
 * the process at a chosen write or while the wheel turns, remove the wheel during a turn, or
 * replace its data with a new day. Balances, remaining turns and points are then compared, often
 * as one string.
 */
#include "Platform/Navigation/ActionButton.h"
#include "Platform/Navigation/ProgressBar.h"
#include "Platform/Storage/Database.h"
#include "Tests/_Core/UI/WidgetFixture.h"
#include "_Core/Scripts/Monetization/Ads/Ads.h"
#include "_Core/Scripts/Monetization/Ads/UI/UIRewardAdsButton.h"
#include "_Core/Scripts/PlayerData/RewardConsumer.h"
#include "_Core/Scripts/PlayerData/UserGatcha.h"
#include "_Core/Scripts/Screens/Gatcha/UISpin.h"
#include "_Core/Scripts/Screens/Gatcha/UISpinPointProgress.h"

namespace kessor {
namespace {

class GatchaScreens : public WidgetFixture {
protected:
    // The gems are set after Boot, which supplies the player's data, and before the scene opens,
    // so the widgets first draw with that balance.
    void OpenWithGems(const std::string& scene, double gems) {
        Boot();
        UserCurrency::Get(gallery::Gem)->SetValue(gems);
        RewardConsumer::onRewardConsumed->Add(NoOwner, [this] { ++grants; });
        Open(scene);
    }
    /// Turns a wheel at its authored pace, or in 0.3 s.
    void OpenWheel(double gems, bool authoredPace = false) {
        OpenWithGems("Wheel", gems);
        if (!authoredPace) Wheel()->rotateDuration = Wheel()->delayPerSpin = 0.3f;
        Wheel()->onSpinStop.Add(NoOwner, [this](UISpinItem& slice) {
            // remainder folds the angle around zero, so 350 degrees counts as -10. The slice has
            // to stop within about 15 degrees of upright.
            EXPECT_LE(std::abs(std::remainder(slice.Object().Angles().z, 360.0f)), 15.1f);
            won.push_back(slice.Config()->name);
        });
    }
    static Ref<UISpin> Wheel() { return At<UISpin>("Wheel"); }
    /// Dictates the roll of each turn that is paid for together, and a stop in the middle of each slice. All of them
    /// are drawn before the wheel first moves.
    void Roll(float roll, int turns = 1) {
        // The order follows the drawing: for five turns the queue gets five rolls and then five
        // stops, not five pairs.
        random->nextFloats.insert(random->nextFloats.end(), turns, roll);
        random->nextFloats.insert(random->nextFloats.end(), turns, 0.f);
    }
    // Joins everything a turn can change into one text, so a single comparison catches a price
    // without its prize or a turn counted without its point.
    static std::string State() {
        const auto spin = UserGatcha::Ins()->Spin();
        return fmt::format("{} gems, {} coins, free turn {}, {} turns and {} ad turns left, {} points",
                           Balance(gallery::Gem), Balance(gallery::Coin), spin->FreeSpin(), spin->SpinRemain(),
                           spin->SpinWithAdsSpinRemain(), spin->Point());
    }

    int grants = 0;
    std::vector<std::string> won;
};

TEST_F(GatchaScreens, FreePaidAndAdTurnsStopOnTheSliceThatTheyPay) {
    OpenWheel(0);
    ads::Ads::Init();
    RunFrames(10);
    const auto spin = UserGatcha::Ins()->Spin();
    EXPECT_EQ(TextAt("Wheel/Spin/Price/Amount"), "Free");
    EXPECT_TRUE(Wheel()->spinWithAdsButton->button->IsInteractable());
    Roll(10000);
    TapOn(At("Wheel/Spin"));
    // Tapped while the wheel turns, so it must neither start nor charge a second turn.
    TapOn(At("Wheel/Spin"));
    EXPECT_EQ(Balance(gallery::Gem), 0);
    EXPECT_FALSE(Wheel()->spinWithAdsButton->button->IsInteractable());
    RunSeconds(0.5);
    EXPECT_EQ(Balance(gallery::Gem), 50);
    // The free turn does not use up one of the 20 paid turns.
    EXPECT_EQ(spin->SpinRemain(), 20);
    EXPECT_TRUE(Wheel()->spinWithAdsButton->button->IsInteractable());

    Roll(9999);
    TapOn(At("Wheel/Spin"));
    // Both calls bypass the button while a turn is running. The balance shows a single price of 10
    // taken from 50.
    Wheel()->Spin();
    Wheel()->MultiSpin();
    RunSeconds(0.5);
    EXPECT_EQ(Balance(gallery::Gem), 40);
    EXPECT_TRUE(Sees("19/20"));

    Roll(0);
    // Raises the event of a watched ad directly, so no ad has to play. This turn takes one of the
    // 3 ad turns and no gems.
    Wheel()->spinWithAdsButton->onAdsRewarded.Raise();
    RunSeconds(0.5);
    EXPECT_THAT(won, testing::ElementsAre("Jackpot", "Coins", "Jackpot"));
    EXPECT_EQ(grants, 3);
    EXPECT_TRUE(Sees("2/3") && Sees("Next in:"));
}

TEST_F(GatchaScreens, AKillAtAnyWriteOfATurnKeepsItsPriceAndItsPrizeTogether) {
    // Lets one more write through in each round, until a turn needs fewer writes than the limit
    // and so completes.
    for (int failing = 1;; ++failing) {
        if (IsRunning()) Kill();
        std::filesystem::remove_all(setup.dataFolder);
        OpenWheel(30, true);
        RunFrames(10);
        // With the free turn gone the turn has a price: a complete round goes from 30 gems through
        // 20 to 70.
        UserGatcha::Ins()->Spin()->SetFreeSpin(false);
        LocalData::Ins()->SaveAll(true);
        const std::string before = State();
        // The process dies at that write: it fails, and so does every write after it.
        int writes = 0;
        platform::Database::Shared().writeFault = [&] { return ++writes >= failing; };
        Roll(10000);
        TapOn(At("Wheel/Spin"));
        RunSeconds(6);
        // Read before Kill and Boot, so it tells whether the turn itself met a failing write.
        const bool whole = writes < failing;
        const std::string after = State();
        if (whole) EXPECT_THAT(won, testing::ElementsAre("Jackpot"));
        Kill();
        Boot();
        EXPECT_THAT(State(), testing::AnyOf(before, after)) << "killed at write " << failing;
        TakeAllErrors();
        won.clear();
        if (whole) break;
    }
}

TEST_F(GatchaScreens, AKillWhileTheWheelTurnsKeepsThePriceAndPaysThePrizeAtTheNextStart) {
    for (const std::string turn : {"free", "paid", "batch", "ad"}) {
        std::string played;
        // The undisturbed round comes first and records the state the turn should lead to. The
        // killed round then has to reach that same state after the next start.
        for (const bool killed : {false, true}) {
            if (IsRunning()) Kill();
            std::filesystem::remove_all(setup.dataFolder);
            // Roll appends to the queue, so leftovers from an earlier round would be drawn before
            // the dictated values.
            random->nextFloats.clear();
            grants = 0;
            OpenWheel(100, true);
            if (turn != "free") UserGatcha::Ins()->Spin()->SetFreeSpin(false);
            Wheel()->UpdateUI();
            LocalData::Ins()->SaveAll(true);
            const std::string before = State();
            Roll(10000, turn == "batch" ? 5 : 1);
            if (turn == "batch") {
                TapOn(At("Wheel/Multi"));
            } else if (turn == "ad") {
                Wheel()->spinWithAdsButton->onAdsRewarded.Raise();
            } else {
                TapOn(At("Wheel/Spin"));
            }
            if (!killed) {
                RunSeconds(40);
                played = State();
                EXPECT_NE(played, before) << turn;
                EXPECT_EQ(grants, turn == "batch" ? 5 : 1) << turn;
                continue;
            }
            // While the wheel turns, the second time in a batch, the player puts the game away, which saves it, and the
            // system ends it there.
            RunSeconds(turn == "batch" ? 8 : 2.5);
            EXPECT_EQ(grants, turn == "batch" ? 1 : 0) << turn;
            App().SetPaused(true);
            // From here no write succeeds, so the next start finds just what was saved by the
            // pause.
            platform::Database::Shared().writeFault = [] { return true; };
            Kill();
            Boot();
            // Equality with the undisturbed round means that the price was not taken twice and
            // that no prize was lost or repeated.
            EXPECT_EQ(State(), played) << turn;
            TakeAllErrors();
        }
        won.clear();
    }
}

TEST_F(GatchaScreens, ABatchIsPaidOnceAndEarnsAMilestoneThatPaysOnce) {
    OpenWheel(55);
    UserGatcha::Ins()->Spin()->SetFreeSpin(false);
    // The free turn was switched off in the data directly, so the wheel is told to redraw before
    // it is tapped.
    Wheel()->UpdateUI();
    // No points have been earned yet, so the milestone must not pay.
    TapOn(At("Wheel/Points/Markers/Marker"));
    EXPECT_EQ(grants, 0);

    Roll(9999, 5);
    TapOn(At("Wheel/Multi"));
    ASSERT_TRUE(RunUntil([&] { return won.size() == 1; }));
    // Interferes between the turns of the batch. Neither call may add a turn, a price or a prize
    // to the five already paid for.
    Wheel()->Spin();
    Wheel()->OnSpinRewarded();
    RunSeconds(4);
    EXPECT_EQ(won.size(), 5U);
    // The batch costs 40 gems for its five turns, 55 - 40 = 15, and counts as one of the 20 turns.
    EXPECT_EQ(Balance(gallery::Gem), 15);
    EXPECT_TRUE(Sees("19/20"));

    const double coins = Balance(gallery::Coin);
    TapOn(At("Wheel/Points/Markers/Marker"));
    // The first tap pays the milestone's 500 coins and the second must pay nothing.
    TapOn(At("Wheel/Points/Markers/Marker"));
    EXPECT_EQ(Balance(gallery::Coin), coins + 500);
    EXPECT_TRUE(Shown("Wheel/Points/Markers/Marker/Done"));
}

TEST_F(GatchaScreens, ABrokenWheelTakesNothingAndADestroyedOneStillPaysOut) {
    OpenWheel(100);
    const auto spin = UserGatcha::Ins()->Spin();
    // Takes the rotator away but keeps it for later, so the same wheel can be repaired and used
    // again below.
    const auto rotator = std::exchange(Wheel()->rotator, {});
    TapOn(At("Wheel/Spin"));
    EXPECT_EQ(TakeErrors("Rotator can not be null!!!"), 1);
    // The turn has to be refused before anything is spent, so the free turn is still there.
    EXPECT_TRUE(spin->FreeSpin());

    Wheel()->rotator = rotator;
    Roll(10000);
    TapOn(At("Wheel/Spin"));
    // Removes the component while the wheel turns. The prize must not depend on it: 100 gems
    // become 150.
    Wheel()->RemoveFromObject();
    RunSeconds(1);
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(Balance(gallery::Gem), 150);
    EXPECT_EQ(spin->SpinRemain(), 20);
    EXPECT_EQ(spin->Point(), 1);
}

TEST_F(GatchaScreens, ABatchWhoseWheelGoesBetweenTurnsGrantsEveryTurnOnce) {
    OpenWheel(100);
    const auto spin = UserGatcha::Ins()->Spin();
    spin->SetFreeSpin(false);
    Wheel()->UpdateUI();
    Roll(10000, 5);
    TapOn(At("Wheel/Multi"));
    // Two turns have stopped when the object goes, so the other three have to be granted without a
    // wheel.
    ASSERT_TRUE(RunUntil([&] { return won.size() == 2; }));
    Wheel()->Object().Destroy();
    RunSeconds(3);
    // Five grants show that the finished turns were not paid again along with the remaining ones.
    EXPECT_EQ(grants, 5);
    EXPECT_EQ(spin->SpinRemain(), 19);
    EXPECT_EQ(spin->Point(), 5);
}

TEST_F(GatchaScreens, TheEndOfThePeriodShowsTheRefilledWheel) {
    OpenWheel(0);
    UserGatcha::Ins()->Spin()->SetFreeSpin(false);
    UserGatcha::Ins()->Spin()->SetSpinRemain(3);
    Wheel()->UpdateUI();
    ASSERT_TRUE(Sees("3/20"));

    // One second past the remaining time ends the period, which restores both the 20 turns and the
    // free one.
    RunLongFrame(UserGatcha::Ins()->LastSeconds() + 1);
    ASSERT_TRUE(RunUntil([&] { return Sees("20/20"); }));
    EXPECT_EQ(TextAt("Wheel/Spin/Price/Amount"), "Free");
}

TEST_F(GatchaScreens, AWheelDroppedByANewDayIsRenewedInsteadOfCharged) {
    OpenWheel(100);
    // Keeps the old data so the test can prove that the new day replaced it and did not just
    // refill it.
    const auto dropped = UserGatcha::Ins()->Spin();
    dropped->SetFreeSpin(false);
    Wheel()->UpdateUI();
    clock->Advance(TimeSpan::FromHours(4 * 24 + 6));
    UserGatcha::Ins()->UpdateNewDayLogin();
    ASSERT_NE(UserGatcha::Ins()->Spin(), dropped);

    // The wheel was last drawn for the old data, where a turn has a price. The call must bind it
    // to the new data without taking gems.
    Wheel()->Spin();
    EXPECT_EQ(Balance(gallery::Gem), 100);
    EXPECT_EQ(TextAt("Wheel/Spin/Price/Amount"), "Free");
}

TEST_F(GatchaScreens, AWheelWithoutMilestonesLeavesItsBarAlone) {
    Boot();
    // The milestones are removed after Boot but before the scene opens, so the bar has nothing to
    // bind to from the start.
    for (const auto& wheel : GatchaAsset::Ins()->spins) wheel->pointRewards.clear();
    Open("Wheel");
    const auto bar = Wheel()->progress;
    const float authored = bar->progressor->Value();
    UserGatcha::Ins()->Spin()->AddPoint(3);
    EXPECT_FALSE(bar->Spin());
    EXPECT_EQ(bar->progressor->Value(), authored);
}

TEST_F(GatchaScreens, WithoutDefinitionsTheScreensStayEmpty) {
    Define("GatchaAsset");
    OpenWheel(100);
    EXPECT_FALSE(Shown("Wheel/Spin"));
    // The button is hidden, so the methods are called directly. They have to return without
    // charging.
    Wheel()->Spin();
    Wheel()->MultiSpin();
    EXPECT_EQ(Balance(gallery::Gem), 100);
    Open("LuckyBoxes");
    EXPECT_FALSE(Shown("Board/Boxes/Box"));
}

TEST_F(GatchaScreens, ABoxIsChargedAndGrantedOnceAndANewBoardStartsAfresh) {
    OpenWithGems("LuckyBoxes", 40);
    const auto boxes = At("Board/Boxes")->Children();
    ASSERT_EQ(boxes.size(), 9U);
    random->nextFloats = {10499, 7499};
    // The repeated tap on box 0 must cost nothing. Boxes 0 and 4 together take 30 of the 40 gems,
    // and box 8 stays closed with the 10 that remain.
    for (const std::size_t box : {0U, 0U, 4U, 8U}) TapOn(boxes[box]);
    EXPECT_EQ(Balance(gallery::Gem), 10);
    EXPECT_EQ(grants, 2);
    EXPECT_TRUE(boxes[4]->FindChild("Opened")->IsActive());
    EXPECT_FALSE(boxes[8]->FindChild("Opened")->IsActive());

    At("Board")->SetActive(false);
    Press("Games");
    EXPECT_TRUE(Shown("Board"));

    At("Board")->SetActive(false);
    clock->Advance(TimeSpan::FromHours(4 * 24 + 6));
    // Replaces the board's data while the board is hidden, so showing it again has to clear the
    // boxes opened before.
    UserGatcha::Ins()->UpdateNewDayLogin();
    At("Board")->SetActive(true);
    EXPECT_FALSE(boxes[4]->FindChild("Opened")->IsActive());
    EXPECT_THAT(TextAt("Board/Timer"), testing::StartsWith("3d 05:"));

    UserGatcha::Ins()->CreateOrUpdateSpinData();
    Press("Games");
    EXPECT_TRUE(Shown("Wheel"));
}

} // namespace
} // namespace kessor
