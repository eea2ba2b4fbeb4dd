/*
 * Holds the ads to their rules over the local networks: which requests show, which are refused or
 * left without an answer, when a format recovers, and what keeps app open ads back. A test usually
 * changes settings, remote values or faults, calls StartAds, and then alternates requests with
 * CloseAd and Idle. The verdict is mostly the list of answers in the order they came, so both its
 * values and its length matter.
 */
#include "Platform/Services/Local/LocalTracking.h"
#include "Platform/Storage/Preferences.h"
#include "Tests/_Core/Ads/AdsFixture.h"
#include "_Core/Scripts/Monetization/Ads/AdsFactory.h"
#include "_Core/Scripts/Monetization/Ads/AdsNetworks/AppLovin/AppLovinAds.h"
#include "_Core/Scripts/Monetization/Ads/Base/AdsController.h"
#include "_Core/Scripts/Monetization/Ads/Events/AdsEvents.h"
#include "_Core/Scripts/Monetization/InappPurchase/IAPManager.h"
#include "_Core/Scripts/PlayerData/UserData.h"

namespace kessor::ads {
namespace {

using platform::Fault;

class AdsTest : public AdsFixture {
protected:
    // Other formats fall through without a request, and the list stays as it was.
    void Request(AdsType type, const std::string& context, Answers& list) {
        if (type == INTERSTITIAL) Ads::ShowInterstitial(context, Into(list));
        if (type == REWARDED) Ads::ShowRewardAds(context, Into(list));
        if (type == RWD_INTER) Ads::ShowRewardInter(context, Into(list));
    }
    // Speaks as the native plugin would, by a message to the named scene object, and settles so
    // that it has arrived before the test goes on.
    void Message(const std::string& name, const std::string& payload = {}) {
        platform::Scene::Post("Kessor_NativeAdmob", name, payload);
        Settle();
    }
    // Call it before StartAds, so that the format is there when the ads are set up.
    void AddAppOpen() { Settings().android.formats.push_back({APP_OPEN, {Display(AdsNetworkID::ADMOB)}}); }
    /// Adds a banner source that never has an ad, so that the test decides when it reports one.
    void AddDormantBanner(int order) {
        Settings().networks.push_back({AdsNetworkID::APPLOVIN, true});
        Waterfall(BANNER).push_back(Display(AdsNetworkID::APPLOVIN, order));
    }
    // Raises the event by hand in place of the network. It needs AddDormantBanner and StartAds
    // first, or there is no displayer to find.
    static void LoadDormantBanner() {
        Ads::GetAdsController(BANNER)->FindAdDisplayer(AdsNetworkID::APPLOVIN)->onAdsLoaded.Raise(nullptr);
    }
    // Leaves and returns with no time between, so a cooldown is not shortened by the absence.
    bool ReturnShowsAd() {
        App().SetPaused(true);
        App().SetPaused(false);
        return AdOnScreen();
    }
    // Starts the ads itself, so a second call in one test needs a Restart before it.
    bool LaunchShowsAd(bool skipDayZero = false) {
        AddAppOpen();
        Settings().appOpenAds.showAtLaunch = true;
        Settings().appOpenAds.skipDayZero = skipDayZero;
        StartAds();
        return AdOnScreen();
    }
};

TEST_F(AdsTest, ABuildWithoutAdsRefusesEverything) {
    GlobalConfig::Ins()->adsEnabled = false;
    StartAds();
    Ads::SetDisplayable(true);
    for (const AdsType type : {INTERSTITIAL, REWARDED, RWD_INTER}) Request(type, "test", answers);
    // Three requests give one answer: a refused interstitial says false, while refused rewarded
    // requests stay silent, as the test of full-screen ads below also shows.
    EXPECT_EQ(answers, Answers{false});
    EXPECT_FALSE(Ads::Initialized() || Ads::IsDisplayable());
}

TEST_F(AdsTest, TheStartSkipsWhatItCannotUseAndConnectsADisplayerOnce) {
    // These go in at order 0, ahead of the default order 1. One has no creator and one is not
    // compiled in, and the start must get past both.
    for (const auto id : {AdsNetworkID::AMAZON, AdsNetworkID::CORVEN, AdsNetworkID::APPLOVIN}) {
        AdsNetworkConfig& network = Settings().networks.emplace_back();
        network.id = id;
        network.enabled = true;
        Waterfall(INTERSTITIAL).push_back(Display(id, 0));
    }
    Waterfall(INTERSTITIAL).push_back(Display(AdsNetworkID::IRONSRC));
    // The first value can be read and switches banners off. "maybe" cannot, and the interstitial
    // below still shows.
    SetRemote({{"disable_banner", "true"}, {"disable_interstitial", "maybe"}});
    StartAds();
    EXPECT_TRUE(Logged("Can not find creator of AMAZON"));
    EXPECT_EQ(TakeErrors("USE_CORVEN_ADS not defined. Can not find creators of INTERSTITIAL"), 1);
    EXPECT_TRUE(Logged("BANNER is disabled by Remote Config"));
    EXPECT_FALSE(Ads::IsDisplayable(BANNER));

    Ads::ShowInterstitial();
    CloseAd();
    // A displayer whose events were connected twice would count 2 here.
    EXPECT_EQ(Reports("interstitial"), 1);
    EXPECT_EQ(Reports("ad_impression"), 1);
    EXPECT_EQ(platform::Service<platform::LocalAnalytics>().UserProperties().GetOr("inter_num"), "1");
}

TEST_F(AdsTest, ANetworkKeepsTheFirstDisplayerOfAFormat) {
    const auto network = AdsFactory::CreateAdsNetwork({AdsNetworkID::APPLOVIN, true});
    DisplayConfig display = Display(AdsNetworkID::APPLOVIN);
    display.placements = {"a", "b"};
    const AdsDisplayer& banner = network->RegisterDisplayer(BANNER, display);
    display.useMultiPlacements = true;
    // The second registration returns the first object untouched: the banner was made while
    // useMultiPlacements was off and keeps "unit", although the list is now switched on. The
    // rewarded displayer is new and takes "a" and "b".
    EXPECT_EQ(&network->RegisterDisplayer(BANNER, display), &banner);
    EXPECT_THAT(banner.Placements(), testing::ElementsAre("unit"));
    EXPECT_THAT(banner.Placement2nds(), testing::IsEmpty());
    EXPECT_THAT(network->RegisterDisplayer(REWARDED, display).Placements(), testing::ElementsAre("a", "b"));
    EXPECT_THROW(network->RegisterDisplayer(RWD_INTER, display), platform::NullReferenceError);
}

TEST_F(AdsTest, OnlySomeNetworksAreReadyAtOnce) {
    using enum AdsNetworkID;
    for (const auto& [id, ready] :
         {std::pair(APPLOVIN, true), {JOLIBOX, true}, {ADSBYGOOGLE, true}, {CORVEN, false}, {FB_INSTANT, false}}) {
        const auto network = AdsFactory::CreateAdsNetwork({id, true});
        network->Init();
        // No frame runs between Init and this check, so false means not ready yet, not a failure.
        EXPECT_EQ(network->Initialized(), ready) << network->ToString();
    }
}

TEST_F(AdsTest, LevelGatesHoldWhenTheLevelWasReadBeforeTheStart) {
    SetRemote({{"interstitial_ads_show_level", "0"}, {"rewarded_ads_show_level", "soon"}});
    // Reads the levels early on purpose; the start that follows must not lose the gates.
    Ads::HandleRemoteConfig();
    StartAds();
    EXPECT_TRUE(Ads::IsAdsEnabled(INTERSTITIAL) && Ads::IsAvailable(REWARDED));
    Ads::ShowRewardAds(Into(answers));
    Ads::ShowBanner();
    // The rewarded ad is loaded, yet its gate holds it back, and the request gets no answer at
    // all, not even false.
    EXPECT_FALSE(AdOnScreen() || Ads::IsShowing(BANNER));
    EXPECT_TRUE(answers.empty());

    UserData::SetStat("Level", 3);
    // Reaching the level is enough for the banner asked for earlier to show; ShowBanner is not
    // called again.
    EXPECT_TRUE(Ads::IsAdsEnabled(REWARDED) && Ads::IsShowing(BANNER));
}

TEST_F(AdsTest, AFullScreenAdHoldsTheGameAndAnswersOnlyItsOwnRequest) {
    StartAds();
    for (const AdsType type : {INTERSTITIAL, REWARDED, RWD_INTER}) {
        SCOPED_TRACE(platform::EnumName(type));
        Answers first;
        Answers second;
        Request(type, "first", first);
        Settle();
        EXPECT_TRUE(GameIsHeld());
        // Comes while the first ad is still up, so it must neither change the context nor share
        // the first one's answer.
        Request(type, "second", second);
        EXPECT_EQ(Ads::CurrentContext(), "first");
        CloseAd(5.1);
        EXPECT_TRUE(GameRuns());
        EXPECT_EQ(first, Answers{true});
        // The refused interstitial is answered with false; the two rewarded formats say nothing to
        // the second caller.
        EXPECT_EQ(second, type == INTERSTITIAL ? Answers{false} : Answers{});
    }
}

TEST_F(AdsTest, SkippedFailedAndUnfilledAdsPayNothingAndTheFormatRecovers) {
    StartAds();
    for (const AdsType type : {REWARDED, RWD_INTER}) {
        SCOPED_TRACE(platform::EnumName(type));
        answers.clear();
        Request(type, "skipped", answers);
        // One second is too short to earn the reward, so this request ends in false.
        CloseAd(1);
        Idle(3);
        // Both services fail, so that the fault reaches whichever of them serves the format.
        Mediation().SetFault(Fault::Fail);
        Plugin().SetFault(Fault::Fail);
        Request(type, "failed", answers);
        Settle();
        Idle(3);
        Request(type, "unfilled", answers);
        // Three requests leave two answers, both false: none of them pays, and one is not
        // answered.
        EXPECT_EQ(answers, (Answers{false, false}));
        EXPECT_EQ(Reports(type == REWARDED ? "rewarded_no_fill" : "reward_inter_no_fill"), 1);

        Mediation().SetFault(Fault::None);
        Plugin().SetFault(Fault::None);
        Idle(3);
        EXPECT_TRUE(Ads::IsAvailable(type) && GameRuns());
    }
}

TEST_F(AdsTest, AnInterstitialThatFailsToLoadIsReportedAndLoadsAgain) {
    int failures = 0;
    Ads::OnInterAdLoadFailed->Add(NoOwner, [&] { ++failures; });
    // The fault is limited to loading. Loads may be tried more than once while the ads start, so
    // the test compares the two counts instead of expecting a fixed number.
    Mediation().SetFault(Fault::Fail, "Load");
    StartAds();
    EXPECT_FALSE(Ads::IsAvailable(INTERSTITIAL));
    EXPECT_GE(Reports("interstitial_load_fail"), 1);
    EXPECT_EQ(failures, Reports("interstitial_load_fail"));

    Mediation().SetFault(Fault::None);
    Idle(3);
    EXPECT_TRUE(Ads::IsAvailable(INTERSTITIAL));
    Ads::ShowInterstitial(Into(answers));
    CloseAd();
    EXPECT_EQ(answers, Answers{true});
}

TEST_F(AdsTest, InterstitialsWaitOutTheLatestCooldownUnlessForced) {
    SetRemote({{"rewarded_ads_show_gap_inter", "20"}});
    StartAds();
    Ads::ShowInterstitial();
    CloseAd();
    // After 120 seconds the interstitial's own cooldown still runs, so the next request is
    // refused. The forced one shows, and the request 3 seconds later is refused again, so the
    // force does not last beyond one show.
    Idle(120);
    Ads::ShowInterstitial(Into(answers));
    Ads::SetForceShowInterstitial(true);
    Ads::ShowInterstitial(Into(answers));
    CloseAd();
    Idle(3);
    Ads::ShowInterstitial(Into(answers));

    Ads::ShowRewardAds();
    CloseAd();
    // The rewarded ad sets a gap of 20 seconds that replaces the longer one left by the forced
    // interstitial. Were the longest gap to win, the last answer would be false.
    Idle(20);
    Ads::ShowInterstitial(Into(answers));
    CloseAd();
    EXPECT_EQ(answers, (Answers{false, true, false, true}));
}

TEST_F(AdsTest, PausesDoNotNest) {
    Time::SetScale(2);
    // A resume with nothing paused must leave the scale of 2 alone. If the second pause then saved
    // the scale it found, 0, the single resume would leave the game standing still.
    Ads::ResumeGame();
    Ads::PauseGame();
    Ads::PauseGame();
    Ads::ResumeGame();
    Settle();
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(AdsTest, ManualUnitsLoadOnRequestAndTheBetterPaidOneShows) {
    Settings().rewardedAds.manualLoad = true;
    Waterfall(REWARDED)[0].placement2nd = "backup";
    // Makes the second unit the better paid one, so the Show call must name it although it is only
    // the backup placement.
    Mediation().revenueByUnit.Set("backup", 2.0);
    StartAds();
    EXPECT_FALSE(Ads::IsAvailable(REWARDED));
    Ads::LoadRewardAds();
    Settle();
    Ads::ShowRewardAds();
    EXPECT_EQ(Mediation().Calls("Show").back()["unitId"].AsText(), "backup");
}

TEST_F(AdsTest, TheBannerFillsFromItsBackupFirstAndStaysHiddenOnceHidden) {
    Waterfall(BANNER)[0].placement2nd = "backup";
    StartAds();
    Ads::ShowBanner();
    Settle();
    // Both units load, and the last one destroyed is the backup, so the banner that stays is the
    // main unit's.
    EXPECT_EQ(Reports("banner_load"), 2);
    EXPECT_EQ(Mediation().Calls("Destroy").back()["unitId"].AsText(), "backup");
    EXPECT_TRUE(Sees("A real banner"));
    Ads::HideBanner();
    Settle();
    EXPECT_FALSE(Sees("A real banner"));
}

TEST_F(AdsTest, AHideWithdrawsABannerThatHasNotComeYet) {
    Mediation().SetFault(Fault::Stall);
    StartAds();
    Ads::ShowBanner();
    // There is no banner to hide yet, so the hide has to withdraw the request itself; otherwise a
    // banner that loads later would appear.
    Ads::HideBanner();
    Mediation().SetFault(Fault::None);
    Settle();
    EXPECT_FALSE(Sees("A real banner") || Ads::IsShowing(BANNER));
}

TEST_F(AdsTest, AnUnfilledBannerRequestWaitsUnlessItIsHidden) {
    Waterfall(BANNER).clear();
    AddDormantBanner(1);
    StartAds();
    // The answers here are the changes of visibility, not the results of requests.
    Ads::onBannerVisibilityChanged->Add(NoOwner, [&](bool visible) { answers.push_back(visible); });
    Ads::ShowBanner();
    Ads::HideBanner();
    LoadDormantBanner();
    // The load after the hide must raise nothing. The second request is still waiting when its
    // banner loads, and that raises true once.
    EXPECT_EQ(answers, Answers{});
    Ads::ShowBanner();
    LoadDormantBanner();
    EXPECT_EQ(answers, Answers{true});
}

TEST_F(AdsTest, OnlyABetterRankedBannerTakesTheSlot) {
    // A lower order ranks better. With the real banner at order 1, the dormant one gets 0, 1 and
    // 2: at 0 it takes the slot and the real banner goes, while a tie or a worse rank leaves it.
    for (const int rank : {-1, 0, 1}) {
        Restart();
        AddDormantBanner(Waterfall(BANNER).front().order + rank);
        StartAds();
        Ads::ShowBanner();
        Settle();
        LoadDormantBanner();
        Settle();
        EXPECT_EQ(Sees("A real banner"), rank >= 0) << rank;
    }
}

TEST_F(AdsTest, TheSettingsReadBackWhatTheyWriteAndALaterUsageCounts) {
    NetworkUsage& usage = Settings().android.usages.emplace_back();
    usage.id = AdsNetworkID::ADMOB;
    usage.formats = {{BANNER, ORDER::MAIN}, {INTERSTITIAL, ORDER::MAIN}, {BANNER, ORDER::BACKUP}};
    const JsonValue written = platform::ToJson(Settings());
    const auto reread = platform::FromJson<AdsConfig>(written, platform::Strictness::Authored);
    EXPECT_EQ(platform::ToJson(reread), written);
    const auto& formats = reread.android.usages.back().Formats();
    // Three usages give two entries, as BANNER is named twice and its later line, BACKUP, replaces
    // MAIN.
    EXPECT_EQ(formats.size(), 2U);
    EXPECT_EQ(formats.At(BANNER).order, ORDER::BACKUP);
}

TEST_F(AdsTest, TheDormantBridgeRelaysOnlyWellFormedMessages) {
    std::vector<std::string> loaded;
    NativeAdsEvent::OnAdLoaded->Add(NoOwner, [&](const std::string& key) { loaded.push_back(key); });
    // Brings up the bridge before the messages are posted to it by name.
    NativeAppLovin::Ins();
    Settle();
    for (const char* payload : {"", "large", "1"})
        platform::Scene::Post("Kessor_NativeAppLovin", "OnNativeAdLoaded", payload);
    Settle();
    // The empty and the wordy payload are dropped; a number is passed on as the text it came in.
    EXPECT_THAT(loaded, testing::ElementsAre("1"));
}

TEST_F(AdsTest, UnreadableRemoteValuesLeaveTheAuthoredRules) {
    SetRemote({{"disable_interstitial", "perhaps"}, {"interstitial_ads_show_gap", "soon"}});
    StartAds();
    Ads::ShowInterstitial(Into(answers));
    CloseAd(5.1);
    Idle(10);
    Ads::ShowInterstitial(Into(answers));
    // "perhaps" does not disable the format, so the first ad shows. "soon" does not remove the
    // gap, so 10 seconds later the second is refused.
    EXPECT_EQ(answers, (Answers{true, false}));
}

TEST_F(AdsTest, AReturnShowsAnAppOpenAdOutsideOtherAdsAndCooldowns) {
    AddAppOpen();
    StartAds();
    // Unlike the other full-screen ads, an app open ad leaves time and sound running.
    EXPECT_TRUE(ReturnShowsAd() && GameRuns());
    CloseAd();
    Idle(30);
    EXPECT_FALSE(ReturnShowsAd());

    Ads::ShowRewardAds();
    EXPECT_FALSE(Ads::IsDisplayable(APP_OPEN));
    Ads::SetDisplayable(APP_OPEN, false);
    CloseAd();
    // Long enough for the cooldown to pass, as the last return proves by showing an ad with no
    // more waiting. The refusal in between is therefore due to the switch.
    Idle(61);
    EXPECT_FALSE(ReturnShowsAd());
    Ads::SetDisplayable(APP_OPEN, true);
    EXPECT_TRUE(ReturnShowsAd());
}

TEST_F(AdsTest, APurchaseSuspendsAppOpenAdsUntilItsOwnEnd) {
    // The catalogue is defined before the restart, so that the new run finds the product.
    Define("IAPPackageAsset", R"("groups": [{"id": 1}], "datas": [{"id": 2, "groupId": 1, "productId": "gems"}])");
    Restart();
    AddAppOpen();
    StartAds();
    IAPManager::Ins()->Init();
    Settle();
    const std::string productId = "gems";
    ASSERT_TRUE(IAPManager::Ins()->DoPurchase(productId));
    EXPECT_FALSE(Ads::IsDisplayable(APP_OPEN));
    Ads::ShowRewardAds();
    CloseAd();
    // The rewarded ad suspends app open ads too, but its end must not lift the suspension that the
    // open purchase still holds.
    EXPECT_FALSE(Ads::IsDisplayable(APP_OPEN));
    Press("Cancel");
    Settle();
    EXPECT_TRUE(Ads::IsDisplayable(APP_OPEN));

    // Behind the manager's back, so that it hears a result without a begin.
    IAPManager::Ins()->StoreController()->Purchase(productId);
    Settle();
    Press("Cancel");
    Settle();
    EXPECT_TRUE(Ads::IsDisplayable(APP_OPEN));
}

TEST_F(AdsTest, TheLaunchAdSparesTheFirstStartAndDayZero) {
    EXPECT_FALSE(LaunchShowsAd());
    // What the first start stored survives the restart, so this launch no longer counts as the
    // first.
    Restart();
    EXPECT_TRUE(LaunchShowsAd());
    Restart();
    platform::Preferences::SetText("app_open_fo_timestamp", "yesterday");
    // A timestamp that cannot be read counts as day zero. The start must also replace it with a
    // readable one, or the launch a day later would be skipped as well.
    EXPECT_FALSE(LaunchShowsAd(true));
    Restart(TimeSpan::FromDays(1));
    EXPECT_TRUE(LaunchShowsAd(true));
}

TEST_F(AdsTest, MalformedAndRepeatedMessagesPayNothing) {
    StartAds();
    std::vector<double> paid;
    NativeAdsEvent::onAdsPaidEvent->Add(NoOwner, [&](const AdsValue& value) { paid.push_back(value.ValueMicros); });
    for (const char* payload :
         {"", "u_s_1_USD", "u_s_much_USD_1", "u_s_NaN_USD_1", "u_s_1_USD_x", "u_s_1234567,5_USD_1_more"}) {
        Message("OnNativeAdPaid", payload);
    }
    // Of the six payloads the last one counts: the comma is read as a decimal mark, the extra
    // field is ignored, and 1234567.5 divided by a million gives 1.2345675. The others have too
    // few fields, an amount that is no finite number, or a last field that is no number.
    EXPECT_THAT(paid, testing::ElementsAre(testing::DoubleEq(1.2345675)));

    Ads::ShowRewardInter(Into(answers));
    Settle();
    // The amount is not a number, so the message earns nothing and closing the ad at once answers
    // false.
    Message("RewardedInterstitial_OnRewarded", "gems_many");
    CloseAd();
    Ads::ShowRewardInter(Into(answers));
    CloseAd(5.1);
    // A second dismissal of an ad that has already paid adds false, not another true: the reward
    // is spent with the first.
    Message("RewardedInterstitial_OnDismissed");
    EXPECT_EQ(answers, (Answers{false, true, false}));
}

} // namespace
} // namespace kessor::ads
