/*
 * Runs the game scene on written records to check saving, income, merging, areas, prices, offers
 * and the tutorial. The fixtures are other names for GameTest and serve to group the tests. Tests
 * steer the device's clock, the random draws and the network themselves, then compare the live
 * data, the stored record and the visible texts. A new start within a test replaces the running
 * game but keeps what lies outside the record, such as the gem balance, so the order of steps
 * matters. The last test checks the seeded random numbers without the game.
 */
#include "Platform/Canvas/Canvas.h"
#include "Platform/Canvas/Pointer.h"
#include "Platform/Core/Notices.h"
#include "Platform/Device/AddressOpener.h"
#include "Platform/Graphics/Screen.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "Platform/Net/Network.h"
#include "Platform/Storage/Database.h"
#include "Platform/Storage/Preferences.h"
#include "Tests/_Game/GameTest.h"
#include "_Game/Scripts/Gameplay/BoxObject.h"
#include "_Game/Scripts/Gameplay/DataConfigMrg.h"
#include "_Game/Scripts/Gameplay/PetObject.h"
#include "_Game/Scripts/Gameplay/SpecialPets.h"
#include "_Game/Scripts/Gameplay/UtilsFunc.h"
#include "_Game/Scripts/SRand.h"
#include "_Game/Scripts/_gen/Currencies/Gem.h"

#include "Platform/Scene/Scene.h"
#include "Tests/Support/Scenario.h"

#include <cmath>
#include <fstream>
#include <optional>

namespace {

using GameStorage = GameTest;
using GameIncome = GameTest;
using GameMerging = GameTest;
using GameAreas = GameTest;
using GameEconomy = GameTest;
using GameTutorial = GameTest;

// Reads what has been written to the preferences, which may lag behind the live Data().
GameData Stored() {
    return GameData::FromJson(platform::Preferences::GetText("GameData"));
}

TEST_F(GameStorage, PausingAndQuittingWriteTheRecord) {
    StartWith({}, R"("coin":1)");
    Game().GainCoin(10);
    App().SetPaused(true);
    EXPECT_EQ(Stored().coin, 11);
    App().SetPaused(false);
    Game().GainCoin(10);
    // No dragon is owned, so nothing but the gains counts: 1 + 10 + 10 = 21.
    Restart();
    EXPECT_EQ(Stored().coin, 21);
}

TEST_F(GameStorage, AnUnusableRecordIsSetAsideAndTheLastFiveAreKept) {
    StartOn("");
    // An empty text means a new player and must not be taken for a broken record.
    EXPECT_FALSE(platform::Preferences::HasKey("GameDataRejected"));
    const std::vector<std::string> texts = {
        "{broken", R"({"version":1,"coin":5})", R"({"coin":"many"})", "[]", R"({"coin":)", "7"};
    for (const std::string& text : texts) {
        StartOn(text);
        EXPECT_EQ(platform::Preferences::GetText("GameDataRejected"), text);
        EXPECT_EQ(TakeErrors("The saved game cannot be used, and is kept as \"GameDataRejected\""), 1);
        // The game goes on with a fresh record, whose balance is 840 whatever the rejected text
        // said.
        EXPECT_EQ(Data().coin, 840);
        EXPECT_TRUE(Sees("Saved game not usable")) << text;
    }
    // The newest rejected text has the plain key and older ones move up a number. After six texts,
    // ".1" holds the fifth and ".4" the second, while the first has dropped out.
    for (int earlier = 1; earlier <= 4; ++earlier) {
        EXPECT_EQ(platform::Preferences::GetText(fmt::format("GameDataRejected.{}", earlier)), texts[5 - earlier]);
    }
    EXPECT_FALSE(platform::Preferences::HasKey("GameDataRejected.5"));
}

TEST_F(GameStorage, ADamagedStoreIsToldOverTheTitleWhoseTapOnlyClosesTheNotice) {
    StartOn("");
    Quit();
    // Done after quitting, so that the running game cannot write over it. The whole file is
    // replaced, not just a part of it.
    std::ofstream(setup.dataFolder / platform::Database::fileName, std::ios::trunc) << std::string(5000, '?');
    setup.firstScene = "Boot";
    Start();
    ASSERT_TRUE(RunUntil([&, tap = AuthoredText("scenes/Title", "Canvas/Tap")] { return Sees(tap); }, 30));
    EXPECT_EQ(TakeErrors("Your saved data was damaged, so the game starts afresh. The old file is kept as "), 1);
    EXPECT_TRUE(Sees("Saved data damaged"));
    Press(MessageOk());
    RunFrames(5);
    EXPECT_FALSE(Sees("Saved data damaged"));
    // The press that closed the notice must not also count as the tap that starts the game.
    EXPECT_FALSE(Gameplay::Instance());
    Tap({0, 0});
    EXPECT_TRUE(RunUntil([] { return Gameplay::Instance() && Game().IsStarted(); }));
}

TEST_F(GameStorage, NoticesOverTheTitleStandOneAtATimeAndThoseLeftCarryOverToTheGame) {
    StartOn("");
    Quit();
    setup.firstScene = "Boot";
    Start();
    ASSERT_TRUE(RunUntil([&, tap = AuthoredText("scenes/Title", "Canvas/Tap")] { return Sees(tap); }, 30));
    for (const char* title : {"First notice", "Second notice", "Third notice"}) {
        platform::Notices::Post({title, "Something about the device."});
    }
    RunFrames(2);
    // Each closes by its own tap or the back key, the oldest first, and none of those starts the game.
    for (const char* title : {"First notice", "Second notice", "Third notice"}) {
        EXPECT_TRUE(Sees(title));
        for (const char* other : {"First notice", "Second notice", "Third notice"}) {
            if (other != title) EXPECT_FALSE(Sees(other)) << title << " stands over " << other;
        }
        // The second notice is closed with the back key and the others with their button, so both
        // ways are covered.
        title == std::string_view("Second notice") ? PressKey(platform::Key::Escape) : Press(MessageOk());
        RunFrames(2);
        EXPECT_FALSE(Gameplay::Instance()) << "closing " << title;
    }
    EXPECT_FALSE(Sees("notice"));
    // The back key has nothing to back out of on the title.
    PressKey(platform::Key::Escape);
    RunFrames(5);
    EXPECT_FALSE(Gameplay::Instance());

    // This tap starts the load, and the two notices are posted while the title is on its way out.
    // They must survive the change of scene.
    Tap({0, 0});
    platform::Notices::Post({"Late notice", "Posted while the field loads."});
    platform::Notices::Post({"Later notice", "Posted after it."});
    ASSERT_TRUE(RunUntil([] { return Gameplay::Instance() && Game().IsStarted(); }));
    RunFrames(2);
    // In the game too, one at a time and the oldest first.
    EXPECT_TRUE(Sees("Late notice"));
    EXPECT_FALSE(Sees("Later notice"));
    Press(MessageOk());
    RunFrames(2);
    EXPECT_TRUE(Sees("Later notice"));
    EXPECT_FALSE(Sees("Late notice"));
}

TEST_F(GameStorage, TheRecordRaisesTheGemBalanceButNeverLowersIt) {
    StartWith({}, R"("gem":50)");
    EXPECT_EQ(Gem::Value(), 50);
    Gem::AddValue(60);
    StartWith({}, R"("gem":50)");
    // The balance lives outside the record: 50 and 60 make 110, and a second start with 50 in the
    // record leaves it there. The record then takes over the higher number.
    EXPECT_EQ(Gem::Value(), 110);
    EXPECT_EQ(Data().gem, 110);
}

TEST_F(GameStorage, GemsSpentJustBeforeACrashStaySpent) {
    StartWith({}, R"("gem":50)");
    RunFrames(61);
    Gem::AddValue(-20);
    // Two frames must be enough to store the spending, because a kill skips the saving done on
    // quitting. The record has to come down as well: an old 50 in it would raise the balance again
    // at the next start.
    RunFrames(2);
    Kill();
    RestartThroughTheTitle();
    EXPECT_EQ(Gem::Value(), 30);
}

TEST_F(GameIncome, AMonthAwayOrAsleepIsCreditedWholeOrUpToTheTractorsCap) {
    // The machine may sleep with the game open: a month of that is a month away too.
    for (const bool asleep : {false, true}) {
        SCOPED_TRACE(asleep ? "asleep" : "away");
        // Lets the same month pass in two ways: with the game left open and no frame running, or
        // with the game quit and started again.
        const auto aMonth = [&] {
            const TimeSpan month = TimeSpan::FromDays(30);
            asleep ? clock->Sleep(month) : Restart(month);
        };
        StartWith({{0, 2}}, R"("coin":0)");
        const float perSecond = Game().GetTotalCPS();
        aMonth();
        RunFrames(3);
        // Without the Tractor the whole month is paid, 2,592,000 seconds, and no message is shown.
        EXPECT_FLOAT_EQ(Data().coin, perSecond * static_cast<float>(30 * 86400));
        EXPECT_FALSE(Sees("when away"));

        StartWith({{0, 2}}, R"("coin":0,"arrUpgrades":[0,0,1,0])");
        aMonth();
        RunFrames(3);
        // At the Tractor's first level the pay stops at 720,000 seconds of income. The rate
        // measured above still holds, as the same two dragons are owned.
        const float capped = perSecond * 720000;
        EXPECT_FLOAT_EQ(Data().coin, capped);
        EXPECT_TRUE(Sees("You got " + UtilsFunc::FormatCurrency(capped) + " coins"));
    }
}

TEST_F(GameIncome, HugeIncomeSaturatesAndTheTopLevelCompletesTheCollection) {
    StartWith({{22, 1000}});
    // The achievement counts in an int, which this income exceeds, so the progress must stop at
    // the largest int instead of wrapping round.
    EXPECT_EQ(Data().arrAchievementProcess[AchievementType::Economist], std::numeric_limits<int>::max());
    EXPECT_TRUE(Data().arrAchievementDone[AchievementType::Biologist]);
}

TEST_F(GameIncome, CratesArriveUntilTheAreaIsFull) {
    // An area holds 16, so 14 dragons leave room for two crates. After 12 seconds there must still
    // be no third.
    StartWith({{0, 14}}, R"("arrUpgrades":[0,8,0,0])");
    RunSeconds(1);
    EXPECT_EQ(Data().pendingPets, 1);
    RunSeconds(11);
    EXPECT_EQ(Game().ActiveBoxes().size(), 2U);
    EXPECT_TRUE(Sees(AuthoredText("prefabs/hud/Top", "CrateBar/Label")));
}

TEST_F(GameIncome, ACoinIsPaidEvenAfterItsAreaIsLeft) {
    StartWith({{18, 1}, {0, 1}});
    Game().OnSetWorld(2);
    // A default record owns nothing, so no income mixes with the single coin expected below.
    Data().arrCows = GameData().arrCows;
    Data().SetCoin(0);
    // This level has no coin level of its own.
    const auto pet = Game().SpawnPet(0, {0, 0});
    pet->sprite()->SetSprite(nullptr);
    pet->Init(18);
    // Without a picture the dragon has no surface to hit, even at its own position.
    EXPECT_FALSE(pet->IsInside({0, 0}, 150));
    Game().OnSetWorld(3);
    // Dropped while another area is shown, and the area changes again before the coin is paid.
    pet->DropPoop(false);
    Game().OnSetWorld(0);
    RunSeconds(2.2);
    EXPECT_EQ(Data().coin, 1);
}

/// One move of the device's clock, or of the player. The clock moves in no time; an absence quits, or crashes, lets
/// that much time pass and starts again; a sleep lets it pass with the game open, and no frame meanwhile.
struct ClockStep {
    // Seconds of play, run after the clock has moved and any absence or sleep is over.
    double play = 0;
    double clockHours = 0;
    // Empty means that the game stays open. Zero is an absence too, as in Crash(0), which ends the
    // game and starts it again at once.
    std::optional<double> away;
    // Read only together with `away`.
    bool crash = false;
    double asleep = 0;
};

ClockStep Play(double seconds) {
    return {.play = seconds};
}

ClockStep SetClock(double hours) {
    return {.clockHours = hours};
}

ClockStep Away(double seconds, double clockHours = 0) {
    return {.clockHours = clockHours, .away = seconds};
}

ClockStep Crash(double seconds, double clockHours = 0) {
    return {.clockHours = clockHours, .away = seconds, .crash = true};
}

ClockStep Sleep(double seconds, double clockHours = 0) {
    return {.clockHours = clockHours, .asleep = seconds};
}

TEST_F(GameIncome, OnlyTimeThatPassedPaysAndTheDoublerKeepsItsRealMinutes) {
    struct Case {
        const char* name;
        std::vector<ClockStep> steps;
        /// Seconds of income paid, those of the doubler counted twice.
        double paid;
        // Real seconds the doubler must still run after the last step, or 0 if it has to be over.
        // It lasts 300 seconds, so the first case, which plays 100, leaves 200.
        double doublerLeft;
    };
    // A clock set on while the game was away cannot be told from an absence, and pays.
    const Case cases[] = {
        {"set back a day and right again, twice, while playing",
         {Play(20), SetClock(-24), Play(20), SetClock(24), Play(20), SetClock(-24), Play(20), SetClock(24), Play(20)},
         200,
         200},
        {"set on a day and back while playing", {Play(30), SetClock(24), Play(30), SetClock(-24), Play(30)}, 180, 210},
        {"set on a day while playing and left so", {Play(30), SetClock(24), Play(30), Away(60), Play(30)}, 300, 150},
        {"set back while playing and right while away",
         {Play(30), SetClock(-24), Play(30), Away(60, 24), Play(30)},
         300,
         150},
        {"the same with a crash", {Play(30), SetClock(-24), Play(30), Crash(60, 24), Play(30)}, 300, 150},
        // The first absence, which the clock set back hid, is paid once the clock is right.
        {"set back while away and right while away again",
         {Play(30), Away(60, -24), Play(30), Away(60, 24), Play(30)},
         420,
         90},
        {"set on while away, then right while playing",
         {Play(30), Away(60, 1), Play(30), SetClock(-1), Play(30)},
         60 + 3660 + 60,
         0},
        // The leap must be in the record before a crash can lose it.
        {"set on while playing and killed at once",
         {Play(30), SetClock(2), Play(0.3), Crash(0), Play(30)},
         120.6,
         239.7},
        // A sleep is time that passed, which the doubler spends and the Tractor pays as an absence.
        {"asleep a minute while playing", {Play(30), Sleep(60), Play(30)}, 240, 180},
        {"asleep an hour while playing", {Play(30), Sleep(3600), Play(30)}, 60 + 3600 + 30, 0},
        {"asleep an hour, and the clock set on an hour more meanwhile",
         {Play(30), Sleep(3600, 1), Play(30)},
         60 + 3600 + 30,
         0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The dragon earns in the last area, so that no coin drop on the field adds to its income.
        StartWith({{18, 1}}, R"("coin":0,"arrUpgrades":[0,1,1,0])");
        Game().BuyRainbow(false);
        double played = 0;
        for (const ClockStep& step : row.steps) {
            // The game ends before the clock moves, so in steps with an absence it finds the
            // change at its next start and never sees it happen.
            if (step.away) step.crash ? Kill() : Quit();
            clock->utc = clock->utc + TimeSpan::FromHours(step.clockHours);
            clock->Sleep(TimeSpan::FromSeconds(step.asleep));
            if (step.away) {
                Restart(TimeSpan::FromSeconds(*step.away));
                RunFrames();
            }
            RunSeconds(step.play);
            // Absences and sleeps are left out, because the crates below are counted by frames of
            // play.
            played += step.play;
        }
        // Coins over income per second give the seconds paid; the rate itself is not doubled. A
        // short absence is paid double like play: 90 seconds of play and 60 away make 300. One
        // that outlasts the doubler is paid at the plain rate throughout: in the hour's sleep, 30
        // seconds of play give 60, the sleep 3,600 and the last 30 seconds just 30.
        EXPECT_NEAR(Data().coin / Game().GetTotalCPS(), row.paid, 2);
        // The crate timer counts 16 ms in each frame of play.
        EXPECT_NEAR(Data().pendingPets, played / Harness::frameSeconds * 16 / 8500, 1);
        // Checked from both sides: still running a second before its end, and over a second after
        // it.
        if (row.doublerLeft > 0) {
            RunSeconds(row.doublerLeft - 1);
            EXPECT_TRUE(Game().Rainbowing());
            RunSeconds(2);
        }
        EXPECT_FALSE(Game().Rainbowing());
    }
}

TEST_F(GameMerging, APressMergesAndOnlyALaterPressClosesTheOverlay) {
    StartWith({{0, 2}});
    MergePair(0);
    EXPECT_EQ(Data().arrCows[0], 0);
    EXPECT_EQ(Pets(1).size(), 1U);
    EXPECT_EQ(Data().motherCharge, 31);
    // The press that merged the pair must leave the overlay open; the next one, on an empty spot,
    // closes it.
    EXPECT_TRUE(Sees("Tap to continue (3)"));
    Tap({0, 300});
    EXPECT_FALSE(Sees("Tap to continue"));
}

TEST_F(GameMerging, TheNewDragonScreenDimsTheWholeWindowAtEveryShape) {
    for (const platform::Resolution window : {platform::Resolution{1280, 720}, platform::Resolution{1080, 2400}}) {
        StartWith({{0, 2}});
        // Set after the start and before the merge, so the overlay opens in a window of the new
        // shape.
        platform::Screen::SetDisplay({window});
        MergePair(0);
        const Vec2 half = platform::Canvas::View().Size() / 2.0f;
        const platform::Rect dimmed = platform::Scene::Find("Evolve")->Rectangle()->WorldRect();
        // The view is centred on the origin, so two opposite corners inside the rectangle prove
        // that it covers the whole window.
        EXPECT_TRUE(dimmed.Encloses(-half) && dimmed.Encloses(half)) << window.width << "x" << window.height;
    }
}

TEST_F(GameMerging, ALongDragEndsAtItsLastTarget) {
    StartWith({{0, 1}});
    const auto pet = Pets(0).front();
    pet->Object().SetLocalPosition(Vec2(-200, 0));
    Drag({-200, 0}, {200, 0}, 1.2);
    EXPECT_NEAR(pet->Object().LocalPosition().x, 200, 15);
}

TEST_F(GameMerging, OnlyAMergeIntoAnotherFullAreaIsRefused) {
    // Levels 4 and 5 fill the first area with 14 + 2 dragons, and level 6 fills the second with
    // 16. Two of level 5 would make one more of level 6, for which there is no room.
    StartWith({{4, 14}, {5, 2}, {6, 16}});
    MergePair(5);
    EXPECT_TRUE(Sees("16 dragons in that area"));
    EXPECT_EQ(Data().arrCows[5], 2);

    // Both areas are full again, but this merge stays within its own: two dragons go and one
    // comes, so it must be allowed.
    StartWith({{4, 14}, {5, 2}, {6, 16}});
    MergePair(4);
    EXPECT_EQ(Data().arrCows[5], 3);
}

TEST_F(GameMerging, ADragonThatIsStillLeavingArrivesInItsArea) {
    StartWith({{5, 2}, {6, 1}});
    MergePair(5);
    EXPECT_EQ(Game().curWorld(), 0);
    // Switches while the new level 6 dragon is still on its way out of the first area. Both
    // dragons of that level must then stand in the second one, active.
    Game().OnSetWorld(1);
    RunSeconds(1);
    ASSERT_EQ(Pets(6).size(), 2U);
    for (const auto& pet : Pets(6)) EXPECT_TRUE(pet->Object().IsActiveInHierarchy());
}

TEST_F(GameMerging, RebornsMakeTheLastMergeJumpAndNoSelectionOutlivesTheUltimateArea) {
    StartWith({{17, 2}, {0, 1}}, R"("universeLevel":2)");
    Game().OnSetWorld(2);
    RunSeconds(1);
    MergePair(17);
    // Two rebirths add two levels to the last merge: 17 and 17 make 20 instead of 18.
    EXPECT_EQ(Data().arrCows[20], 1);
    RunSeconds(2.6);
    // Nobody asked for this change; the merge itself leads to the last area once its overlay has
    // had time to pass.
    EXPECT_EQ(Game().curWorld(), 3);
    EXPECT_TRUE(Sees("Holy Dragon!"));

    StartWith({{18, 1}, {12, 1}, {0, 1}});
    // Selects a dragon. Going to the last area and back must drop it, so that the release below
    // finds nothing to act on and counts no tap.
    Game().HandleProcessMergeNearby(*Pets(0).front());
    Game().OnSetWorld(3);
    Game().OnSetWorld(2);
    Game().OnTapUp(0, {0, 0});
    EXPECT_EQ(Data().arrAchievementProcess[AchievementType::Tap_tap_tap_tap], 0);
}

TEST_F(GameAreas, QuickChangesLeaveTheShownViewWholeAndTheOthersAtRest) {
    StartWith({{6, 1}});
    Game().OnSetWorld(1);
    // Breaks off the first change halfway, so that the second starts from views caught in
    // mid-move.
    RunSeconds(0.2);
    Game().OnSetWorld(0);
    RunSeconds(1);
    EXPECT_TRUE(Game().WorldView(0).IsActive());
    EXPECT_FALSE(Game().WorldView(1).IsActive());
    // The hidden view must be back at full scale too, or it would come up distorted the next time
    // it is shown.
    for (const int world : {0, 1}) EXPECT_EQ(Game().WorldView(world).LocalScale(), Vec3(1));
}

TEST_F(GameAreas, NothingOwnedHidesTheUltimateDragonAndStillAllowsTheBonus) {
    StartWith({}, R"("coin":0)");
    Game().OnChangeWorld(9);
    // Far past the last area, the change stops at area 3.
    EXPECT_EQ(Game().curWorld(), 3);
    EXPECT_FALSE(platform::Scene::FindFirst<UltimatePetObject>());
    Game().ShowMotherDragon();
    RunSeconds(6);
    // With nothing owned, the flyer drops coins of the level that the first dragon drops.
    const float coin = std::pow(10.0f, static_cast<float>(DataConfigMrg::Instance()->GetCowByLevel(0).m_poopLevel));
    // The bonus drops between six and ten coins in this time.
    EXPECT_GE(Data().coin, 6 * coin);
    EXPECT_LE(Data().coin, 10 * coin);
}

TEST_F(GameEconomy, PricesGrowAndAShortageChangesNothing) {
    StartWith({{0, 1}}, R"("gem":12,"arrUpgrades":[0,3,7,4])");
    // Enough for one at the table's price, and not for the second, which costs 14% more.
    const float price = DataConfigMrg::Instance()->GetCowByLevel(0).m_costGold;
    Data().coin = price * 1.5f;
    EXPECT_TRUE(Game().BuyPet(0));
    EXPECT_FLOAT_EQ(Game().GetPetCoinCost(0), price * 1.14f);
    EXPECT_FALSE(Game().BuyPet(0));
    // One and a half prices less one leave half a price, and the refused second purchase, at 1.14
    // prices, takes nothing.
    EXPECT_FLOAT_EQ(Data().coin, price * 0.5f);
    EXPECT_EQ(Game().GetUpgradeCoinCost(UpgradeType::DragonDelivery), 2700000);
    EXPECT_EQ(Game().GetUpgradeRubyCost(UpgradeType::Tractor), 854);
    // Cosy Crates are at level 4 in the record, their maximum, so the purchase is refused whatever
    // the balance.
    EXPECT_FALSE(Game().BuyUpgrade(UpgradeType::CrateQuality, false));
    EXPECT_TRUE(Sees("Already Max!"));

    // Twelve gems pay for two doublers and not for a third. The two add up: twice 300 seconds make
    // the ten minutes shown.
    for (const bool paid : {true, true, false}) EXPECT_EQ(Game().BuyRainbow(true), paid);
    EXPECT_TRUE(Sees("0:10"));
    Game().GainCoin(50);
    // The doubler is running, so a gain of 50 counts as 100.
    EXPECT_FLOAT_EQ(Data().coin, price * 0.5f + 100);
}

TEST_F(GameEconomy, OffersNeedRoomAndARewardDoesNotSurviveTheReborn) {
    StartWith({{0, 16}, {6, 16}, {12, 16}, {19, 1}});
    EXPECT_FALSE(Game().CanSpawnRandomDragon());
    // -1 stands for no dragon on offer.
    EXPECT_EQ(Game().randomOfferPetLevel, -1);

    StartWith({{18, 4}});
    Game().OnSetWorld(3);
    RunSeconds(1);
    EXPECT_TRUE(Game().CanShowRandomOffer());
    random->nextInts = {4};
    ASSERT_TRUE(Game().CanSpawnRandomDragon());
    Game().Instance_onRewardAds(true, Gameplay::AdsRewardType::RANDOM_DRAGON);
    RunSeconds(3.5);
    // 120 seconds less 3.5 leave 116.5, shown as 01:56.
    EXPECT_EQ(Game().RandomOfferText(), "01:56");
    // The rewarded dragon must go with all the others, leaving an empty field with one crate.
    Game().ProcessReborn();
    EXPECT_TRUE(Game().ActivePets().empty());
    EXPECT_EQ(Game().ActiveBoxes().size(), 1U);
}

TEST_F(GameEconomy, AClockSetBackDoesNotHoldBackTheNextOffer) {
    StartWith({{18, 4}});
    random->nextInts = {4};
    ASSERT_TRUE(Game().CanSpawnRandomDragon());
    Game().Instance_onRewardAds(true, Gameplay::AdsRewardType::RANDOM_DRAGON);
    clock->utc = clock->utc + TimeSpan::FromDays(-1);
    // The wait is held at its full two minutes; taken from the clock alone it would be a day
    // longer.
    EXPECT_EQ(Game().RandomOfferText(), "02:00");
    // One second more than the wait, all of it played, so the offer must be back although the
    // clock still lags.
    RunSeconds(121);
    EXPECT_TRUE(Game().CanShowRandomOffer());
}

TEST_F(GameEconomy, ARebornEndsTheCoinBonusButNotTheStarsOnTheirWay) {
    // The bonus drops coins of level 6 here, a million each; a star pays 10^3 to 10^5.
    for (const double flown : {0.3, 2.5, 3.5}) {
        StartWith({{18, 4}});
        Game().OnSetWorld(3);
        Game().SpawnRasingStar();
        Game().ShowMotherDragon();
        RunSeconds(flown);
        Game().ProcessReborn();
        RunSeconds(6);
        if (flown < 0.5) {
            // After 0.3 seconds the star is still flying and pays into the new life: 840 + 1,000
            // up to 840 + 100,000. A single coin of the bonus would break the upper bound.
            EXPECT_THAT(Data().coin, testing::AllOf(testing::Ge(1840), testing::Le(100840)));
        } else {
            // By now the star has been paid into the old life, and the rebirth has reset the
            // balance to 840.
            EXPECT_EQ(Data().coin, 840) << flown;
        }
    }
}

TEST_F(GameEconomy, AScreenWaitsForAConnection) {
    StartWith({{0, 1}});
    platform::Network::SetReachability(platform::Reachability::NotReachable);
    Press("DragonShop");
    RunSeconds(0.5);
    const std::string& firstDragon = DataConfigMrg::Instance()->GetCowByLevel(0).m_name;
    EXPECT_FALSE(Sees(firstDragon));
    platform::Network::SetReachability(platform::Reachability::ViaCarrierData);
    // The answer must carry on to the shop first asked for, with no second press on its button.
    Press(MessageOk());
    RunSeconds(0.5);
    EXPECT_TRUE(Sees(firstDragon));
}

TEST_F(GameEconomy, AForcedUpdateOpensTheStorePageOrQuits) {
    StartWith({{0, 1}});
    Game().ShowForceUpdateDialog("kessor.dragons");
    RunSeconds(0.5);
    EXPECT_TRUE(Sees("New version available"));
    Press(MessageOk());
    EXPECT_THAT(platform::AddressOpener::Current().Opened(),
                testing::ElementsAre("market://details?id=kessor.dragons"));
    // Opening the store page leaves the game running; refusing the update, as below, asks it to
    // quit.
    EXPECT_FALSE(App().IsQuitRequested());
    Game().ShowForceUpdateDialog("kessor.dragons");
    RunSeconds(0.5);
    Press("Cancel");
    EXPECT_TRUE(App().IsQuitRequested());
}

TEST_F(GameTutorial, ANewPlayersCoinsBuyTheFirstDragonAndThenTheFirstUpgrade) {
    StartOn("");
    const float dragon = Game().GetPetCoinCost(0);
    const float upgrade = Game().GetUpgradeCoinCost(UpgradeType::DragonDelivery);
    EXPECT_GE(Data().coin, dragon + upgrade) << "the first dragon costs " << dragon << " and the upgrade " << upgrade;
}

TEST_F(GameTutorial, ASecondTapOnTheLastStepDoesNotRestartIt) {
    StartOn("");
    // Whatever the tables charge; that a new player can pay it is the test above.
    Data().SetCoin(Game().GetPetCoinCost(0) + Game().GetUpgradeCoinCost(UpgradeType::DragonDelivery));
    // The crate gives the first dragon of level 0 and the shop the second. MergePair needs both,
    // and the merge yields the level 1 dragon tapped at the end.
    Tap(Game().ActiveBoxes().front()->Object().Position());
    RunSeconds(0.5);
    Game().OpenPetShop();
    Game().BuyPet(0);
    RunFrames(2);
    MergePair(0);
    RunSeconds(3.6);
    Press(MessageOk());
    Game().OpenUpgradePopup();
    Game().BuyUpgrade(UpgradeType::DragonDelivery, false);
    RunSeconds(1);
    ASSERT_EQ(Game().TutorialStep(), TutorialManager::TutorialStep::TapPet);

    Game().OnTapPet(*Pets(1).front());
    // Keeps the field busy between the two taps, so the second one comes while the last step is
    // still finishing.
    Game().BreakBox(*Game().ActiveBoxes().at(0));
    RunSeconds(0.5);
    Game().OnTapPet(*Pets(1).front());
    RunSeconds(3);
    EXPECT_FALSE(Game().IsShowingTutorial());
}

TEST(SeededRandom, RepeatsAndKeepsItsBounds) {
    SRand first(7);
    SRand second(7);
    for (int i = 0; i < 100; ++i) {
        const int draw = first.Rand(7, 3);
        // The same seed must give the same draw even with the bounds swapped. Both bounds can come
        // up.
        EXPECT_EQ(draw, second.Rand(3, 7));
        EXPECT_TRUE(draw >= 3 && draw <= 7);
    }
    // The full range has 2^32 values, more than an int can count, and the call must then give the
    // lower bound.
    EXPECT_EQ(first.Rand(INT_MIN, INT_MAX), INT_MIN);
}

} // namespace
