/*
 * Opens the game's screens on chosen saved records and checks their rows, prices, buttons and
 * notices, and what a press changes. A start helper builds the record, Open calls one of
 * Gameplay's openers and waits, and the test then presses and compares texts, button states and
 * saved data. Expected values come from the game's tables and prefabs in many places, so that a
 * new price or wording there does not break the test. Rows are indexed by dragon level, upgrade
 * type or achievement type, which relies on the screens keeping that order.
 */
#include "Platform/Canvas/Button.h"
#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Pager.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Graphics/Sprite.h"
#include "Platform/Scene/Scene.h"
#include "Tests/Support/Scenario.h"
#include "Tests/_Game/GameTest.h"
#include "_Core/Scripts/Monetization/Ads/Ads.h"
#include "_Game/Scripts/Audio/AudioManager.h"
#include "_Game/Scripts/CommonPopup/CommonPopup.h"
#include "_Game/Scripts/Gameplay/DataConfigMrg.h"
#include "_Game/Scripts/Gameplay/Gameplay.h"
#include "_Game/Scripts/Gameplay/Menu/AchievementPopup.h"
#include "_Game/Scripts/Gameplay/Menu/MenuPopup.h"
#include "_Game/Scripts/Gameplay/PetShop.h"
#include "_Game/Scripts/Gameplay/UpgradePopup.h"
#include "_Game/Scripts/Gameplay/UtilsFunc.h"
#include "_Game/Scripts/Helper/UIHelper.h"
#include "_Game/Scripts/UI/CheckRewardedAdAvailableButton.h"
#include "_Game/Scripts/_gen/Currencies/Gem.h"
#include "_Game/Scripts/_gen/UserProperty.h"

namespace {

using kessor::ads::Ads;
using kessor::ads::AdsType;
using platform::Scene::FindFirst;

class GameScreens : public GameTest {
protected:
    /// Starts past the first tutorial, with one dragon of that level.
    void StartAt(int level, int coins = 0) { StartWith({{level, 1}}, fmt::format(R"("coin": {})", coins)); }

    // A wait that fails marks the test as failed but returns from this helper alone, as
    // GoogleTest's ASSERT macros do; the calling test runs on.
    void StartWithAds(int level) {
        StartAt(level);
        Ads::Init();
        ASSERT_TRUE(RunUntil(CanShowRewardedAd));
    }

    // Takes any Gameplay member without arguments. The wait lets the screen build itself before
    // the caller looks at it.
    void Open(void (Gameplay::*opener)()) {
        (Game().*opener)();
        RunSeconds(0.3);
    }

    void OpenFromMenu(std::string_view button) {
        Open(&Gameplay::OpenMenuPopup);
        Press(button);
        RunSeconds(0.3);
    }

    template <class Part>
    static Ref<Part> PartOf(const Ref<Component>& entry, std::string_view path) {
        // The path must lead to a child that exists and carries the part, because both are used
        // without a check.
        return entry->Object().FindChild(path)->Get<Part>();
    }
    static std::string TextOf(const Ref<Component>& entry, std::string_view path) {
        return PartOf<platform::Text>(entry, path)->GetText();
    }
    static bool Shows(const Ref<Component>& entry, std::string_view path) {
        return entry->Object().FindChild(path)->IsActive();
    }
};

TEST_F(GameScreens, TheShopGrowsAndShrinksWithTheHighestDragon) {
    StartAt(0);
    // The rows are the highest level less three and at least one: 9 gives 6, 18 gives 15, and 0
    // still gives 1. Level 20 would give 17, and owning four of it gives one more. The two low
    // levels at the end check that the list shrinks again.
    for (const auto& [level, copies, rows] :
         {std::tuple(4, 1, 1), {9, 1, 6}, {18, 1, 15}, {20, 4, 18}, {5, 1, 2}, {0, 0, 1}}) {
        // Without this the highest dragon of an earlier round would still count.
        std::ranges::fill(Data().arrCows, 0);
        Data().arrCows[level] = copies;
        Open(&Gameplay::OpenPetShop);
        EXPECT_EQ(platform::Scene::FindAll<PetShopEntry>().size(), rows) << level;
        EXPECT_EQ(Sees("Get a dragon"), level >= 5) << level;
    }
}

TEST_F(GameScreens, APurchaseRefreshesItsRowGreysTheRowsNoLongerPaidForAndReachesTheFieldOnClosing) {
    StartAt(5);
    const CowConfig& second = DataConfigMrg::Instance()->GetCowByLevel(1);
    // Enough for the second dragon, and for the first, but for neither once the second is bought.
    Data().SetCoin(second.m_costGold + 100);
    Open(&Gameplay::OpenPetShop);
    const auto rows = FindFirst<PetShop>()->petShopEntries();
    EXPECT_TRUE(Shows(rows[1], "New"));
    EXPECT_FALSE(PartOf<platform::Button>(rows[1], "Prices/BuyWithGems")->IsInteractable());

    Press(UtilsFunc::FormatCurrency(second.m_costGold));
    EXPECT_EQ(TextOf(rows[1], "Description"), platform::FormatValue(second.m_cps, "N1") + " cps.\n 1 purchased!");
    // A purchase raises the price, so the new one is asked of the game; the table still holds the
    // first price.
    EXPECT_EQ(rows[1]->costGoldText()->GetText(), UtilsFunc::FormatCurrency(Game().GetPetCoinCost(1)));
    EXPECT_FALSE(Shows(rows[1], "New"));
    EXPECT_FALSE(rows[1]->buyUsingCoinBtn()->IsInteractable());
    EXPECT_FALSE(rows[0]->buyUsingCoinBtn()->IsInteractable());

    // Counted while the shop is still open, since the dragon bought reaches the field when it
    // closes.
    const auto onField = Game().ActivePets().size();
    Press("Close");
    EXPECT_EQ(Game().ActivePets().size(), onField + 1);
}

TEST_F(GameScreens, UpgradesTellTheirNextEffectAndStopSellingAtTheirMaximum) {
    StartAt(5, 100);
    const auto& upgrades = DataConfigMrg::Instance()->upgradeConfig();
    // Fills the table's own description pattern, so only the numbers are fixed here and a reworded
    // text still passes.
    const auto effectLine = [&](UpgradeType::Value type, float now, float next) {
        return platform::FormatPattern(upgrades.at(type).m_newDesc, now, next);
    };
    // The effect is the whole text expected in the row; the flags say whether the coin price, the
    // gem price and the alert are shown. The alert shows for the two upgrades at level 0 and no
    // longer for the same two at levels 3 and 1.
    const struct {
        UpgradeType::Value type;
        int level;
        std::string effect;
        bool coins, gems, alert;
    } cases[] = {
        {UpgradeType::Rainbow, 0, "", false, true, false},
        {UpgradeType::DragonDelivery, 0, "8.5s", true, true, true},
        {UpgradeType::DragonDelivery, 3, effectLine(UpgradeType::DragonDelivery, 7.5f, 7), true, true, false},
        {UpgradeType::Tractor, 0, "2h", true, true, true},
        {UpgradeType::Tractor, 1, effectLine(UpgradeType::Tractor, 2, 2.5f), true, true, false},
        {UpgradeType::Tractor, upgrades.at(UpgradeType::Tractor).m_maxLevel, "Max!!!", false, false, false},
    };
    for (const auto& [type, level, effect, coins, gems, alert] : cases) {
        SCOPED_TRACE(effect);
        // Written before the screen opens, and the row is looked up anew in each round, so that it
        // shows this level.
        Data().arrUpgrades[type] = level;
        Open(&Gameplay::OpenUpgradePopup);
        const auto row = FindFirst<UpgradePopup>()->upgradeEntries().at(type);
        EXPECT_EQ(row->newText()->GetText(), effect);
        EXPECT_EQ(Shows(row, "Prices/BuyWithCoins"), coins);
        EXPECT_EQ(Shows(row, "Prices/BuyWithGems"), gems);
        EXPECT_EQ(Shows(row, "Alert"), alert);
    }
    const UpgradeConfig& crates = upgrades.at(UpgradeType::CrateQuality);
    // The crate row is listed once the highest dragon, 5 here, reaches the level the table asks
    // for. Comparing with the table keeps this right on either side of 5.
    EXPECT_EQ(Sees(crates.m_name), crates.m_petUnlock <= 5);
}

TEST_F(GameScreens, APlayerTooPoorForTheTractorTutorialCanBuyOnceTheCoinsAreIn) {
    StartAt(3);
    Game().ShowTractorTutorialIfNeed();
    Open(&Gameplay::OpenUpgradePopup);
    // The tutorial must keep the screen open in spite of this press: the row is taken from it next
    // and used for up to 30 seconds more.
    Press("Close");
    const auto row = FindFirst<UpgradePopup>()->upgradeEntries().at(UpgradeType::Tractor);
    EXPECT_FALSE(Shows(row, "Prices/BuyWithGems"));
    EXPECT_FALSE(row->buyUsingCoinBtn()->IsInteractable());

    // The record starts with no coins, so the wait lasts until enough have been earned for the
    // first level.
    ASSERT_TRUE(RunUntil([&] { return row->buyUsingCoinBtn()->IsInteractable(); }, 30));
    row->buyUsingCoinBtn()->Click();
    EXPECT_EQ(Data().arrUpgrades[UpgradeType::Tractor], 1);
    EXPECT_FALSE(Game().IsShowingTutorial());
}

TEST_F(GameScreens, UpgradeButtonsFollowTheCoinsAndATapTooPoorSaysSo) {
    // Dragon Delivery 90,000, the Tractor 4,000 and Cosy Crates 120,000: all three can be paid, one at a time.
    StartWith({{6, 1}}, R"("coin": 130000, "arrUpgrades": [0, 2, 1, 1])");
    Open(&Gameplay::OpenUpgradePopup);
    const auto rows = FindFirst<UpgradePopup>()->upgradeEntries();
    // Greyed means both that the coin button is dead and that the alert is gone. Expecting false
    // is therefore weaker: one of the two being lit is enough.
    const auto greyed = [&](UpgradeType::Value type) {
        return !rows[type]->buyUsingCoinBtn()->IsInteractable() && !Shows(rows[type], "Alert");
    };
    ASSERT_FALSE(greyed(UpgradeType::DragonDelivery));
    // Gems must not reach either, so that the rest of the test depends on coins alone.
    ASSERT_GT(Game().GetUpgradeRubyCost(UpgradeType::DragonDelivery), Gem::Value());

    TapOn(rows[UpgradeType::CrateQuality]->buyUsingCoinBtn()->Object());
    RunFrames();
    EXPECT_EQ(Data().arrUpgrades[UpgradeType::CrateQuality], 2);
    // 130,000 less 120,000 leaves about 10,000: too little for Dragon Delivery at 90,000, still
    // enough for the Tractor at 4,000.
    EXPECT_TRUE(greyed(UpgradeType::DragonDelivery));
    EXPECT_TRUE(greyed(UpgradeType::CrateQuality));
    EXPECT_FALSE(greyed(UpgradeType::Tractor));

    // The button is greyed by now, yet a tap on it must be answered with a message and leave the
    // level at 2.
    TapOn(rows[UpgradeType::DragonDelivery]->buyUsingCoinBtn()->Object());
    RunSeconds(0.3);
    const auto popup = FindFirst<CommonPopup>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(Sees("Not enough gold"));
    EXPECT_EQ(Data().arrUpgrades[UpgradeType::DragonDelivery], 2);

    // Coins that come in while the screen is open light the row up again.
    Press(MessageOk());
    // Together with the 10,000 or so left over, this covers the 90,000 again.
    Game().GainCoin(90000);
    RunFrames();
    EXPECT_FALSE(greyed(UpgradeType::DragonDelivery));
}

TEST_F(GameScreens, AchievementsShowTheirProgressAndPayOnce) {
    StartAt(0);
    // Some way towards the table's goal, whatever a designer makes of it.
    const int goal = DataConfigMrg::Instance()->achievementConfig()[AchievementType::Tap_tap_tap_tap].m_targetValue;
    // Just under 38 percent, to show that the label rounds down: a goal of 1,000 gives 379 taps
    // and "37%".
    const int taps = goal * 379 / 1000;
    Data().arrAchievementProcess[AchievementType::Tap_tap_tap_tap] = taps;
    // Done but not claimed, so the row still offers its reward.
    Data().arrAchievementDone[AchievementType::Fusion] = true;
    OpenFromMenu("Achievements");
    const auto rows = platform::Scene::FindAll<AchievementEntry>();
    const auto medal = [&](int row) {
        return PartOf<platform::Image>(rows[row], "Medal")->GetSprite()->ResourceName();
    };
    EXPECT_EQ(TextOf(rows[AchievementType::Tap_tap_tap_tap], "Details/Goal/Progress/Label"),
              fmt::format("{}%", taps * 100 / goal));
    EXPECT_EQ(TextOf(rows[AchievementType::Time_Traveler], "Details/Goal/Progress/Label"), "");
    EXPECT_EQ(medal(AchievementType::Tap_tap_tap_tap), "medal_incomplete");
    EXPECT_EQ(medal(AchievementType::Fusion), "medal");
    EXPECT_EQ(medal(AchievementType::Cattle_for_Sale), "unknown");

    const double gems = Gem::Value();
    const int reward = DataConfigMrg::Instance()->achievementConfig().at(AchievementType::Fusion).m_rewardRuby;
    Press(fmt::format("+{}", reward));
    // The button stays after paying under a new label; pressing it again must not pay twice.
    Press("Claimed!");
    EXPECT_EQ(Gem::Value(), gems + reward);
    EXPECT_TRUE(Data().arrAchievementClaimed[AchievementType::Fusion]);
}

TEST_F(GameScreens, ADragonOfAnEarlierLifeHasItsPageButNoNameInTheStatistics) {
    StartAt(0);
    Data().arrStatictisCows[0] = 1;
    Data().arrStatictisCows[1] = 77;
    const std::string first = DataConfigMrg::Instance()->GetCowByLevel(0).m_name;
    const std::string second = DataConfigMrg::Instance()->GetCowByLevel(1).m_name;
    OpenFromMenu("Statistics");
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf<std::vector<std::string>>({first, "????", "77"}));
    EXPECT_FALSE(Sees(second));
    Press("Back");

    Press("Dragon Book");
    RunSeconds(0.3);
    EXPECT_FALSE(platform::Scene::Find("Previous"));
    Press("Next");
    RunSeconds(1);
    EXPECT_TRUE(Sees(second));
    // The last page, which is why Next is gone there. The dragon on it has never been owned, so
    // its name stays hidden.
    FindFirst<platform::Pager>()->GoToPage(22);
    RunSeconds(2);
    EXPECT_TRUE(Sees("???"));
    EXPECT_TRUE(platform::Scene::Find("Previous"));
    EXPECT_FALSE(platform::Scene::Find("Next"));
}

TEST_F(GameScreens, OptionsTakeEffectAtOnceAndTheirCloseButtonLeavesTheMenuToo) {
    StartAt(0);
    OpenFromMenu("Options");
    // One press turns each switch over. The first three end up off and the notifications on, so
    // the test relies on a new game starting the other way round.
    for (const char* row : {"Music/Switch", "Sounds/Switch", "Income/Switch", "Notifications/Switch"}) Press(row);
    EXPECT_FALSE(AudioManager::Instance()->enabledMusic());
    EXPECT_FALSE(AudioManager::Instance()->enabledSfx());
    EXPECT_FALSE(Data().showCPSText);
    EXPECT_TRUE(Data().notification);
    // The path picks the options' own Close button rather than one of another screen.
    Press("OptionPopup/Panel/Close");
    EXPECT_FALSE(FindFirst<MenuPopup>());
}

TEST_F(GameScreens, TheDragonOfferPaysAfterItsAdAndThenCountsDown) {
    StartWithAds(5);
    Open(&Gameplay::OpenPetShop);
    Press("Get a dragon");
    RunSeconds(0.3);
    // The label is read from the prefab, so the test follows a change of its wording.
    Press(AuthoredText("prefabs/AdsOfferPopup", "Panel/Content/WatchAd/Label"));
    EXPECT_FALSE(Ads::IsShowing(AdsType::INTERSTITIAL));
    RunSeconds(10);
    Press("CloseAd");
    RunSeconds(0.5);
    // The start gave one dragon of level 5 and none of level 4, so this one is the reward.
    EXPECT_EQ(Data().arrCows[4], 1);
    Open(&Gameplay::OpenPetShop);
    // The next offer takes two minutes, and 0.8 seconds have run since the ad was closed: 119.2
    // seconds left show as 01:59.
    EXPECT_TRUE(Sees("01:59"));
}

TEST_F(GameScreens, TheDragonOfferOfAFullFieldSaysSoInstead) {
    // An area holds 16 dragons, and levels 0, 6 and 12 belong to three different areas, so none of
    // these has room for the offered dragon.
    StartWith({{0, 16}, {6, 16}, {12, 16}, {19, 1}});
    Ads::Init();
    ASSERT_TRUE(RunUntil(CanShowRewardedAd));
    Open(&Gameplay::OpenPetShop);
    Press("Get a dragon");
    RunSeconds(0.3);
    EXPECT_TRUE(Sees("Area full"));
    EXPECT_FALSE(Sees(AuthoredText("prefabs/AdsOfferPopup", "Panel/Content/WatchAd/Label")));
}

TEST_F(GameScreens, AnAdButtonIsGreyWhileRewardedAdsAreOff) {
    StartWithAds(5);
    Open(&Gameplay::OpenDiamondOfferPopup);
    const auto button = platform::Scene::Find("WatchAd")->Get<platform::Button>();
    EXPECT_TRUE(button->IsInteractable());
    Ads::SetDisplayable(AdsType::REWARDED, false);
    // No frame runs after the change, so the button has to follow it at once.
    EXPECT_FALSE(button->IsInteractable());
}

TEST_F(GameScreens, AVipKeepsOnlyRewardedAds) {
    StartWithAds(0);
    // Value 1 turns off banners and interstitials; 2 and 0 leave them on. The order takes the
    // setting in both directions within one run.
    for (const int vip : {1, 2, 1, 0}) {
        UserProperty::SetVip(vip);
        EXPECT_EQ(Ads::IsDisplayable(AdsType::BANNER), vip != 1);
        EXPECT_EQ(Ads::IsDisplayable(AdsType::INTERSTITIAL), vip != 1);
        EXPECT_TRUE(Ads::IsDisplayable(AdsType::REWARDED));
    }
}

TEST_F(GameScreens, TheBackKeyClosesTheTopScreenAsItsCloseOrCancelButtonWould) {
    StartAt(3, 100000);
    const auto back = [this] {
        PressKey(platform::Key::Escape);
        RunSeconds(0.5);
    };
    // With no screen open, the key must neither open one nor ask a question.
    back();
    EXPECT_FALSE(FindFirst<PetShop>());
    EXPECT_FALSE(FindFirst<MenuPopup>());
    EXPECT_FALSE(FindFirst<CommonPopup>());

    // A message with only an OK answers it, and leaves the screen below it open. The shop's own close places the
    // dragon bought meanwhile.
    Open(&Gameplay::OpenPetShop);
    Press("BuyWithCoins");
    Game().ShowAreaFullPopup();
    RunSeconds(0.3);
    back();
    EXPECT_FALSE(FindFirst<CommonPopup>());
    EXPECT_TRUE(FindFirst<PetShop>());
    back();
    EXPECT_FALSE(FindFirst<PetShop>());
    // The start owned no dragon of level 0, so this is the one bought, placed by the shop's
    // closing through the back key.
    EXPECT_EQ(Pets(0).size(), 1U);

    std::string calls;
    // The handlers hold `calls` by reference, so it has to outlive the popup. Each adds its own
    // mark, and "c" alone proves that cancel ran once and OK did not.
    const auto note = [&](char mark) { return Handler<>(NoOwner, [&calls, mark] { calls += mark; }); };
    UIHelper::Instance()->New<CommonPopup>(Game().Object())->ShowOkCancelPopup("Sure?", "", note('o'), note('c'));
    RunSeconds(0.3);
    back();
    EXPECT_EQ(calls, "c");
    EXPECT_FALSE(FindFirst<CommonPopup>());

    // Within the menu it goes back one screen at a time.
    Open(&Gameplay::OpenMenuPopup);
    Press("Achievements");
    back();
    EXPECT_FALSE(FindFirst<AchievementPopup>());
    EXPECT_TRUE(FindFirst<MenuPopup>());
    back();
    EXPECT_FALSE(FindFirst<MenuPopup>());
}

TEST_F(GameScreens, AnUpgradeListEmptiedByAReBornSaysWhy) {
    // A new life owns no dragon yet, and every row waits for one.
    StartWith({}, R"("universeLevel": 1, "arrUpgrades": [0, 3, 2, 1])");
    Open(&Gameplay::OpenUpgradePopup);
    const std::string why = AuthoredText("prefabs/UpgradePopup", "Panel/Content/Empty");
    EXPECT_TRUE(Sees(why));
    StartAt(6);
    Open(&Gameplay::OpenUpgradePopup);
    EXPECT_FALSE(Sees(why));
    // Shows that the screen is really open; otherwise the missing text above would prove nothing.
    EXPECT_TRUE(Sees(AuthoredText("prefabs/UpgradePopup", "Panel/Ribbon/Title")));
}

} // namespace
