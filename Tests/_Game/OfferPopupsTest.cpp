/*
 * Drives the popups that offer something for gems, for an ad or for a rebirth, and checks what
 * each choice costs and brings. Choose presses a button and lets the popup settle, while WatchAd
 * goes on through the ad until the game runs again. Ads exist only after StartAds, so the tests
 * can also look at the offers without them. Long frames move the game's time past doublers and the
 * quiet times between ads.
 */
#include "_Game/Scripts/Gameplay/Popups/OfferPopups.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/Local/ServiceScreens.h"
#include "Tests/Support/Scenario.h"
#include "Tests/_Game/GameTest.h"
#include "_Core/Scripts/Monetization/Ads/Ads.h"
#include "_Game/Scripts/Gameplay/DataConfigMrg.h"
#include "_Game/Scripts/Gameplay/Popups/RebornPopup.h"
#include "_Game/Scripts/Gameplay/UtilsFunc.h"
#include "_Game/Scripts/UI/CheckRewardedAdAvailableButton.h"
#include "_Game/Scripts/_gen/Currencies/Gem.h"

namespace {

using platform::AdScreen;
using platform::Scene::FindFirst;

class GameOffers : public GameTest {
protected:
    // Seconds that an ad plays before it is closed: six earn the reward, one does not.
    static constexpr double wholeAd = 6;
    static constexpr double partOfAnAd = 1;

    void StartAds() {
        kessor::ads::Ads::Init();
        ASSERT_TRUE(RunUntil(CanShowRewardedAd));
    }

    /// Lets the popup that the press opens or closes come to rest.
    void Choose(std::string_view button) {
        Press(button);
        RunSeconds(0.3);
    }

    void WatchAd(double seconds) {
        Choose("WatchAd");
        RunSeconds(seconds);
        AdScreen::Showing()->Close();
        // Time stands still during an ad. Waiting for the next rewarded ad as well lets a test
        // call this again at once.
        ASSERT_TRUE(RunUntil([] { return Time::Scale() == 1 && CanShowRewardedAd(); }, 60));
        RunSeconds(0.3);
    }
};

TEST_F(GameOffers, TheDoublerSellsFiveMinutesAtATimeAndDoublesTheIncome) {
    StartWith({{5, 1}}, R"("gem":12)");
    const std::string income = UtilsFunc::FormatCurrency(Game().GetTotalCPS()) + " coins/s";
    const std::string doubled = UtilsFunc::FormatCurrency(Game().GetTotalCPS() * 2) + " coins/s";
    EXPECT_TRUE(Sees(income));
    // The clock shows hours and minutes. A second after the first purchase just under five minutes
    // remain, so it reads 0:04. The second purchase adds its five minutes to the rest instead of
    // replacing it, which gives 0:09.
    for (const char* clockText : {"0:04", "0:09"}) {
        Choose("Doubler");
        EXPECT_THAT(VisibleTexts(), testing::Contains("5"));
        EXPECT_TRUE(Sees("double coins for 5 minutes"));
        Choose("PayGems");
        RunSeconds(1);
        EXPECT_FALSE(FindFirst<RainbowPopup>());
        EXPECT_TRUE(Sees(clockText));
    }
    // Two purchases at 5 gems each leave 2 of the 12.
    EXPECT_EQ(Gem::Value(), 2);
    EXPECT_TRUE(Sees(doubled));

    // Ten minutes are longer than what is left of the two purchases, so the doubler runs out
    // within this one frame.
    RunLongFrame(600);
    EXPECT_TRUE(Sees(income));
    EXPECT_FALSE(platform::Scene::Find("DoublerClock"));
}

TEST_F(GameOffers, TheFreeDoublerNeedsTheWholeAd) {
    StartWith({{5, 1}}, R"("gem":12)");
    StartAds();
    // The ad that is cut short comes first, because a doubler already won would hide that it
    // brought nothing.
    for (const double seconds : {partOfAnAd, wholeAd}) {
        Choose("Doubler");
        WatchAd(seconds);
        EXPECT_FALSE(FindFirst<RainbowPopup>());
        EXPECT_EQ(Game().Rainbowing(), seconds == wholeAd);
    }
    EXPECT_EQ(Gem::Value(), 12);
}

TEST_F(GameOffers, AGemShortageLeadsToTheGemOfferOnlyWhileAnAdIsReady) {
    StartWith({{5, 1}}, R"("gem":4)");
    // Four gems are one short of the price, and with no ad ready there is nothing to offer.
    Choose("Doubler");
    Choose("PayGems");
    EXPECT_FALSE(Sees("Not enough gem"));

    StartAds();
    // The whole ad pays 15 gems, 4 + 15 = 19, and the cut one leaves the 4 untouched. The saved
    // copy in Data() has to follow the balance.
    for (const auto& [seconds, gems] : {std::pair(partOfAnAd, 4), {wholeAd, 19}}) {
        Choose("Doubler");
        Choose("PayGems");
        EXPECT_TRUE(Sees("Not enough gem"));
        Choose(MessageOk());
        WatchAd(seconds);
        EXPECT_FALSE(FindFirst<DiamondOfferPopup>());
        EXPECT_EQ(Gem::Value(), gems);
        EXPECT_EQ(Data().gem, gems);
    }
    // The gem offer only pays out gems. It does not go on to buy the doubler that the player first
    // asked for.
    EXPECT_FALSE(Game().Rainbowing());
}

TEST_F(GameOffers, OnlyTheDragonOfferAnswersARefusalWithAnInterstitial) {
    StartWith({{5, 1}});
    StartAds();
    RunLongFrame(600); // past the quiet time after the start
    const auto refusalShowsAnAd = [&] {
        RunSeconds(0.3);
        EXPECT_NE(platform::Scene::Find("Rays")->LocalAngles().z, 0);
        Choose("Close");
        return static_cast<bool>(AdScreen::Showing());
    };
    Game().OpenRainbowPopup(true);
    EXPECT_FALSE(refusalShowsAnAd());
    Game().OpenDiamondOfferPopup();
    EXPECT_FALSE(refusalShowsAnAd());
    // This one comes last because its refusal leaves an ad on the screen, which would get in the
    // way of further offers.
    Game().OpenRandomOfferPopup();
    EXPECT_TRUE(refusalShowsAnAd());
}

// Placeholder ads spoil the game when they come too often, or greet the player on every return.
TEST_F(GameOffers, InterstitialsComeTwoMinutesApartAndNoneGreetsAReturn) {
    StartWith({{6, 1}});
    StartAds();
    RunLongFrame(600);
    const auto changeShowsAnAd = [&](int world) {
        Game().OnSetWorld(world);
        RunSeconds(0.6);
        const bool shown = static_cast<bool>(AdScreen::Showing());
        if (shown) AdScreen::Showing()->Close();
        RunSeconds(0.3);
        return shown;
    };
    EXPECT_TRUE(changeShowsAnAd(1));
    // With the short waits around it this stays just under the two minutes, so the change of world
    // shows no ad.
    RunLongFrame(119);
    EXPECT_FALSE(changeShowsAnAd(0));
    // Counted from the ad that was shown, about three minutes have passed, but only one since the
    // change without an ad. That change must therefore not start the two minutes anew.
    RunLongFrame(61);
    EXPECT_TRUE(changeShowsAnAd(1));

    EXPECT_EQ(kessor::ads::Ads::GetAdsController(kessor::ads::AdsType::APP_OPEN), nullptr);
    App().SetPaused(true);
    RunFrames();
    App().SetPaused(false);
    RunSeconds(1);
    EXPECT_FALSE(AdScreen::Showing());
}

TEST_F(GameOffers, TheRebornNeedsFourCopiesAndAYes) {
    // Three copies are one too few, so the button's label stays hidden even in the last world.
    StartWith({{18, 3}});
    const std::string rebornLabel = AuthoredText("scenes/Gameplay", "Hud/Reborn/Label");
    Game().OnSetWorld(3);
    EXPECT_FALSE(Sees(rebornLabel));

    StartWith({{18, 4}, {2, 3}}, R"("arrUpgrades":[0,0,2,1],"arrBuyCows":[9],"gem":1)");
    Game().OnSetWorld(3);
    RunSeconds(1);
    // Both ways out, the No button and the cross, must leave all four copies in place.
    for (const std::string& refusal :
         {AuthoredText("prefabs/RebornPopup", "Panel/Content/No/Label"), std::string("Close")}) {
        Choose("Reborn");
        Choose(refusal);
        EXPECT_FALSE(FindFirst<RebornPopup>());
        EXPECT_EQ(Data().arrCows[18], 4);
    }

    Choose("Reborn");
    Choose(AuthoredText("prefabs/RebornPopup", "Panel/Content/Yes/Label"));
    EXPECT_FALSE(Sees(rebornLabel));
    EXPECT_EQ(Game().curWorld(), 0);
    EXPECT_EQ(Game().ActiveBoxes().size(), 1U);
    EXPECT_TRUE(Data().arrAchievementDone[AchievementType::Time_Traveler]);

    // The restart makes the following checks read what was saved, not what was still in memory.
    Restart();
    RunFrames(3);
    // The rebirth has brought 30 gems on top of the one in the save.
    EXPECT_EQ(std::tuple(Data().universeLevel, Data().coin, Gem::Value()), std::tuple(1, 840, 31));
    EXPECT_EQ(Game().GetLastOwnPet(), -1);
    // The nine earlier purchases in arrBuyCows no longer raise the price, while the upgrades below
    // are kept.
    EXPECT_EQ(Game().GetPetCoinCost(0), DataConfigMrg::Instance()->GetCowByLevel(0).m_costGold);
    EXPECT_THAT(Data().arrUpgrades, testing::ElementsAre(0, 0, 2, 1));
    EXPECT_FALSE(Game().IsShowingTutorial());
}

} // namespace
