#include "_Core/Scripts/Tracking/TrackingManager.h"

#include "Platform/Scene/Stage.h"
#include "Platform/Storage/Preferences.h"
#include "Tests/_Core/Tracking/VendorsFixture.h"
#include "_Core/Scripts/Monetization/Ads/Classes/NativeAdsData.h"
#include "_Core/Scripts/UI/Base/BasePopup.h"

namespace kessor::tracking {
namespace {

using Hub = TrackingManager;
using testing::ElementsAre;
using testing::IsEmpty;

AppStatic<std::vector<std::string>> calls;
AppStatic<std::vector<std::shared_ptr<const TrackingEvent>>> events;

class RecordingVendor : public TrackingVendor {
public:
    void Init() override { Note("init"); }
    void OnEvent(const std::shared_ptr<const TrackingEvent>& event) override {
        Note(event->Name);
        events->push_back(event);
    }
    void OnUserLogin(const std::string& authId) override { Note(authId); }
    void OnAppQuit() override { Note("quit"); }

private:
    virtual void Note(const std::string& what) { calls->push_back(fmt::format("{}:{}", id, what)); }
};

class BrokenVendor final : public RecordingVendor {
    void Note(const std::string& what) override { throw platform::Error("broken " + what); }
};

class TrackingHubTest : public VendorsFixture {
protected:
    TrackingHubTest() {
        setup.preparations.emplace_back([] {
            platform::Types::Register<RecordingVendor>("kessor.tracking.Recording");
            platform::Types::Register<BrokenVendor>("kessor.tracking.Broken");
        });
    }

    void Init(std::string_view settings = R"("vendors": [{"id": 1, "className": "Recording"}])") { InitHub(settings); }

    /// The events since the last call as "name key=value ...", without the play time. Texts are quoted.
    static std::vector<std::string> Take() {
        std::vector<std::string> lines;
        for (const auto& event : std::exchange(*events, {})) {
            std::string& line = lines.emplace_back(event->Name);
            if (const auto* ad = dynamic_cast<const TrackingAdsEvent*>(event.get())) {
                line += fmt::format(" {}/{}", platform::EnumName(ad->AdsType), platform::EnumName(ad->Action));
            }
            for (const auto& [key, value] : event->contents) {
                if (key == Hub::kLifeTime) continue;
                line += fmt::format(" {0}={2}{1}{2}", key, value.ToString(), value.As<std::string>() ? "'" : "");
            }
        }
        return lines;
    }

    static void Expect(const std::vector<std::string>& lines) { EXPECT_THAT(Take(), testing::ElementsAreArray(lines)); }
};

TEST_F(TrackingHubTest, AViewReportsEachEntryAndNoExit) {
    Init();
    const auto object = Build(R"({"rect": {}, "components": {"View": {"viewName": "Nest"}}})");
    const auto view = object->Add<BaseView>()->View();
    for (int visit = 0; visit < 2; ++visit) {
        view->Show(true);
        view->Hide(true);
    }
    RunFrames();
    EXPECT_EQ(std::ranges::count(*calls, "1:enter_view"), 2);
}

TEST_F(TrackingHubTest, RoutesByTheSettingsAndOutlivesEveryVendorsFailure) {
    Hub::OnBootStep(0);
    Init(R"("vendors": [{"id": 9, "className": "Broken"}, {"id": 8, "className": "Unheard"},
                        {"id": 7, "className": "TrackingManager"}, {"id": 1, "className": "Recording"},
                        {"id": 2, "className": "Recording", "asDefault": false},
                        {"id": 3, "className": "Recording", "enabled": false}, {"id": 4, "className": "Recording"}],
            "customEvents": [{"name": "special", "vendorIds": [1]}, {"name": "muted"},
                             {"name": "special", "vendorIds": [4, 3, 8, 2]}])");
    EXPECT_EQ(TakeErrors("kessor.tracking.Unheard is null"), 1);
    EXPECT_EQ(TakeErrors("without its class"), 1);
    for (const char* name : {"plain", "special", "muted"}) Hub::SendEvent(name);
    Hub::OnUserLogin("ada");
    App().Quit();
    EXPECT_THAT(*calls, ElementsAre("1:init", "2:init", "4:init", "1:plain", "4:plain", "2:special", "4:special",
                                    "1:ada", "4:ada", "1:quit", "4:quit"));
    EXPECT_THAT(TakeAllErrors(), ElementsAre("broken init", "broken plain", "broken ada", "broken quit"));
}

TEST_F(TrackingHubTest, CompletesEventsWithDefaultsAndThePlayTime) {
    Init(R"("debugLog": true, "vendors": [{"id": 1, "className": "Recording"}])");
    Hub::OnEnterView("Shop");
    EXPECT_EQ(ErrorOf([] { Hub::SetDefaultEventParameters("view", nullptr); }), "Value can not be null");
    *Hub::lifeTime = 12.5;
    Hub::SendEvent("own", {"view", "Map", "life_time", 1});
    *Hub::lifeTime = 13.5;
    Hub::SendEvent("loose", {"a", 1, "none", nullptr, nullptr, 2, "a", true, "empty", "", "lone"});
    EXPECT_EQ(TakeErrors("key of an event parameter"), 1);

    EXPECT_EQ(events->at(1)->contents.At("life_time"), ParameterValue(12.0));
    EXPECT_EQ(events->at(2)->contents.At("life_time"), ParameterValue(14.0));
    EXPECT_THAT(LogLines(), testing::Contains("ONEVENT <enter_view> (view,Shop)|"));
    Expect({"enter_view view='Shop'", "own view='Map'", "loose a=True empty='' view='Shop'"});
}

TEST_F(TrackingHubTest, ReportsAfterTheHubsEndAreDropped) {
    Init();
    App().Quit();
    Hub::Ins()->Object().Destroy();
    platform::Stage::Current().DestroyDoomed();
    Hub::OnEnterView("Shop");
    Hub::OnUserLogin("ada");
    EXPECT_THAT(*calls, ElementsAre("1:init", "1:quit"));
}

TEST_F(TrackingHubTest, CountsOnlyTheFirstDaysAndMatches) {
    Init();
    Hub::OnFirstLoginDay();
    Hub::OnFirstLoginDay();
    Hub::OnMatchFinished();
    platform::Preferences::SetInt("kessorscore_played_day", 29);
    platform::Preferences::SetInt("kessorscore_match_count", 69);
    for (int i = 0; i < 2; ++i) {
        Hub::OnFirstLoginDay();
        Hub::OnMatchFinished();
    }
    Expect({"day_play day=2", "match_finished count=1", "day_play day=30", "match_finished count=70"});
    EXPECT_EQ(platform::Preferences::GetInt("kessorscore_match_count"), 71);
}

TEST_F(TrackingHubTest, PlayEventsKeepTheirNamesAndParameters) {
    Init();
    Hub::OnEarnCurrency(5'000'000'000, "Coin", "quest", "daily");
    Hub::OnSpendCurrency(3, "Cash");
    EXPECT_TRUE(events->back()->contents.At("value").As<std::int64_t>());
    Expect({"earn_virtual_currency value=5000000000 virtual_currency_name='Coin' source='quest' source_content='daily'",
            "spend_virtual_currency value=3 virtual_currency_name='Cash' source='' source_content=''"});

    Hub::OnBootStep(2);
    Hub::OnBootCompleted();
    Hub::OnOpenPopup("Info");
    Hub::OnButtonClick("Shop", "Buy");
    Hub::OnAuthRequired();
    Hub::OnAuthSuccess();
    Hub::OnAuthFailed();
    Hub::OnTutorialBegin("t");
    Hub::OnTutorialStepCompleted("t", 1);
    Hub::OnTutorialSkipped("t", 2);
    Hub::OnTutorialCompleted("t");
    Expect({"boot_step step=2", "boot_completed", "open_popup popup='Info'", "btn_click category='Shop' name='Buy'",
            "auth_required", "auth_success", "auth_failed", "tutorial_begin tutorial_id='t'",
            "tutorial_step tutorial_id='t' step=1", "tutorial_skip tutorial_id='t' step=2",
            "tutorial_complete tutorial_id='t'"});

    Hub::OnLevelStart(5, "m");
    Hub::OnLevelContinue(5, "m", 2, "bomb", "boss", 90);
    Hub::OnLevelFail(5, "m");
    Hub::OnLevelRestart(5, "m", 1, 7);
    Hub::OnLevelEnd(6, "m", 1, 2, false, 3, 4, 5, 7, "time", 8, 9, 10, 11);
    Expect({"level_start level=5 value=5 level_mode='m' attempt_num=1",
            "level_continue level=5 value=5 level_mode='m' level_score=90 attempt_num=2 phase='boss' item_used='bomb'",
            "level_fail level=5 level_mode='m' attempt_num=0",
            "level_restart level=5 level_mode='m' attempt_num=1 level_score=7",
            ("level_end level=6 value=6 level_mode='m' level_score=2 attempt_num=1 action_num=4 continue_num=5 "
             "use_item_num=7 play_time=3 remain_item=10 remain_move=9 remain_space=11 remain_time=8 win=False "
             "lose_cause='time'")});
    EXPECT_EQ(std::pair(Hub::Level(), Hub::LevelMode()), std::pair(6, std::string("m")));
}

TEST_F(TrackingHubTest, AdEventsKeepTheirNamesFormatsAndActions) {
    Init();
    for (const auto& [report, line] : {std::pair{&Hub::OnAppOpenAdShow, "appopen_ad"},
                                       {&Hub::OnInterstitialNoFill, "interstitial_no_fill"},
                                       {&Hub::OnBannerNoFill, "banner_no_fill"},
                                       {&Hub::OnRewardAdsNoFill, "rewarded_no_fill"},
                                       {&Hub::OnRewardInterNoFill, "reward_inter_no_fill"},
                                       {&Hub::OnNativeShow, "native"},
                                       {&Hub::OnNativeNoFill, "native_no_fill"}}) {
        report();
        Expect({line});
    }
    const std::string where = " ad_network='n' placement='p'";
    for (const auto& [report, line] :
         {std::pair{&Hub::OnAppOpenAdNoFill, "appopen_ad_no_fill"},
          {&Hub::OnNativeLoadFailed, "native_load_failed"},
          {&Hub::OnInterstitialLoad, "interstitial_load INTERSTITIAL/Loaded"},
          {&Hub::OnInterstitialClick, "interstitial_click INTERSTITIAL/Click"},
          {&Hub::OnInterstitialLoadFailed, "interstitial_load_fail INTERSTITIAL/LoadFailed"},
          {&Hub::OnBannerShow, "banner BANNER/Show"},
          {&Hub::OnBannerLoad, "banner_load BANNER/Loaded"},
          {&Hub::OnBannerLoadFailed, "banner_load_fail BANNER/LoadFailed"},
          {&Hub::OnRewardAdsLoad, "rewarded_load REWARDED/Loaded"},
          {&Hub::OnRewardAdsLoadFailed, "rewarded_load_fail REWARDED/LoadFailed"},
          {&Hub::OnRewardInterShowComplete, "reward_inter_complete RWD_INTER/RewardReceived"}}) {
        report("n", "p");
        Expect({line + where});
    }
    for (const auto& [report, line] : {std::pair{&Hub::OnInterstitialShow, "interstitial INTERSTITIAL/Show"},
                                       {&Hub::OnRewardAdsShow, "rewarded REWARDED/Show"},
                                       {&Hub::OnRewardAdsClick, "rewarded_click REWARDED/Click"},
                                       {&Hub::OnRewardAdsComplete, "rewarded_complete REWARDED/RewardReceived"},
                                       {&Hub::OnRewardAdsCanceled, "rewarded_cancel REWARDED/Canceled"},
                                       {&Hub::OnRewardInterShow, "reward_inter RWD_INTER/Show"},
                                       {&Hub::OnRewardInterCancel, "reward_inter_cancel RWD_INTER/Canceled"}}) {
        report("n", "p", "c");
        Expect({line + where + " context='c'"});
    }
}

TEST_F(TrackingHubTest, RevenueIsMappedFilteredAndAttributed) {
    Init(R"("ignoreGAMAdImpression": true, "vendors": [{"id": 1, "className": "Recording"}])");
    const std::string level = " level=1 level_mode='Normal'";
    Hub::OnAdsImpress("n", "m", "admanager", "u", "INTER", "USD", 0.1);
    EXPECT_THAT(Take(), IsEmpty());
    Hub::OnAdsImpress("n", "m", "s", "u", "INTER", "USD", 0.1);
    Expect({"ad_impression ad_platform='n' medium='m' ad_source='s' ad_unit_name='u' ad_format='INTER' currency='USD' "
            "value=0.1",
            "ad_revenue_sdk ad_format='interstitial'" + level + " value=0.1 currency='USD'"});
    for (const auto& [given, sent] :
         {std::pair{"LEADER", "banner"}, {"BANNER", "banner"}, {"REWARDED", "rewarded_video"}}) {
        Hub::OnAdRevenueSdk(given, "USD", 0.1);
        EXPECT_EQ(std::exchange(*events, {}).at(0)->contents.At("ad_format"), ParameterValue(sent));
    }

    Hub::OnAdmobAdRevenue({"unit", "app_open", "s", 0.5, "EUR", 3});
    Hub::OnAdmobAdRevenue({"unit", "app_open", "s", 0.6, "EUR", 3});
    Expect({"admob_ad_revenue valuemicros=0.5 currency='EUR' precision=3 adunitid='unit' network='admob_native'",
            "ad_revenue_sdk ad_format='app_open'" + level + " value=0.5 currency='EUR'",
            "ad_revenue_sdk_error" + level + " ad_format='unit' value=0.6 currency='EUR'"});

    Hub::OnIAPPurchaseStart("gems");
    Hub::OnIAPPurchaseFailed("gems");
    Hub::OnIAPPurchased(platform::Decimal::FromMicros(4'990'000), "USD", 1, "gems", "order-7");
    Hub::OnFirstIAPPurchased();
    Expect({"iap_start productId='gems'", "iap_failed productId='gems'",
            "iap_sdk revenue=4.99 currency='USD' quantity=1 content_id='gems' receipt_id='1'" + level + " value=4.99",
            "in_app_purchase_1"});
}

TEST(AdsRectTest, TakesItsCornerBeforeItsSize) {
    const ads::AdsRect rect(10, 20, 300, 250);
    EXPECT_EQ(Vec2(rect.left, rect.top), Vec2(10, 20));
    EXPECT_EQ(rect.ToString(), "(x:10, y:20, width:300, height:250)");
}

} // namespace
} // namespace kessor::tracking
