/*
 * Sends the reports of the tracking hub and compares what three receivers get: the analytics
 * service, the attribution service and a tracking server on the loopback. A table pairs a call
 * with the text expected from each receiver. The fixture starts the vendors, then turns journal
 * entries and requests back into such text, and forgets what it has read so that the next report
 * starts afresh. All rows share one run of the program, so the state that the hub keeps carries
 * over from row to row.
 */
#include "Platform/Core/Strings.h"
#include "Platform/Services/Local/LocalTracking.h"
#include "Platform/Storage/Preferences.h"
#include "Tests/Support/LoopbackServer.h"
#include "Tests/_Core/Tracking/VendorsFixture.h"
#include "_Core/Scripts/Backend/FirebaseManager.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"

namespace kessor::tracking {
namespace {

using Hub = TrackingManager;
using Lines = std::vector<std::string>;
using platform::LocalAnalytics;
using platform::LocalAttribution;
using platform::Service;

/// One report, and what each vendor's service receives as "name key=value ...", with ";" between events.
struct Report {
    // A plain function pointer, so a row's lambda cannot capture anything. One row may lead to
    // several events, as an ad impression is followed by ad_revenue_sdk. Several calls may also
    // give fewer: the first-login row calls twice and expects a single day_play.
    void (*send)();
    /// Texts are quoted here. The other two services take only texts, and get the same unless the row says otherwise.
    const char* analytics;
    // Filled in where the server is told something else, such as an adEvent with a type and a
    // status in place of "banner", or win=true where analytics gets the text 'True'.
    const char* server = nullptr;
    // Filled in where names change on the way to this service: currency becomes af_currency, and
    // tutorial_complete becomes af_tutorial_completion. It is independent of the server's text:
    // the banner row fills in only that one, so here the event is still expected as "banner
    // ad_network=n placement=p".
    const char* attribution = nullptr;
};

// clang-format off
const Report catalogue[] = {
    {[] { Hub::OnBootStep(2); }, "boot_step step=2"},
    {[] { Hub::OnBootCompleted(); }, "boot_completed"},
    {[] { Hub::OnFirstLoginDay(); Hub::OnFirstLoginDay(); }, "day_play day=2"},
    {[] { Hub::OnOpenPopup("Info"); }, "open_popup popup='Info'"},
    {[] { Hub::OnButtonClick("Shop", "Buy"); }, "btn_click category='Shop' name='Buy'"},
    {[] { Hub::OnAuthRequired(); }, "auth_required"},
    {[] { Hub::OnAuthSuccess(); }, "auth_success"},
    {[] { Hub::OnAuthFailed(); }, "auth_failed"},
    {[] { Hub::OnTutorialBegin("t"); }, "tutorial_begin tutorial_id='t'", nullptr, "tutorial_begin af_tutorial_id=t"},
    {[] { Hub::OnTutorialStepCompleted("t", 1); }, "tutorial_step tutorial_id='t' step=1", nullptr,
     "tutorial_step af_tutorial_id=t step=1"},
    {[] { Hub::OnTutorialSkipped("t", 2); }, "tutorial_skip tutorial_id='t' step=2", nullptr,
     "tutorial_skip af_tutorial_id=t step=2"},
    {[] { Hub::OnTutorialCompleted("t"); }, "tutorial_complete tutorial_id='t'", nullptr,
     "af_tutorial_completion af_tutorial_id=t"},
    {[] { Hub::OnEarnCurrency(5'000'000'000, "Coin", "quest", "a&b"); },
     "earn_virtual_currency value=5000000000 virtual_currency_name='Coin' source='quest' source_content='a&b'"},
    {[] { Hub::OnSpendCurrency(3, "Gem"); },
     "spend_virtual_currency value=3 virtual_currency_name='Gem' source='' source_content=''"},

    {[] { Hub::OnLevelStart(5, "m"); }, "level_start level=5 value=5 level_mode='m' attempt_num=1"},
    {[] { Hub::OnLevelContinue(5, "m", 2, "bomb", "boss", 90); },
     "level_continue level=5 value=5 level_mode='m' level_score=90 attempt_num=2 phase='boss' item_used='bomb'"},
    {[] { Hub::OnLevelFail(5, "m"); }, "level_fail level=5 level_mode='m' attempt_num=0"},
    {[] { Hub::OnLevelRestart(5, "m", 1, 7); }, "level_restart level=5 level_mode='m' attempt_num=1 level_score=7"},
    {[] { Hub::OnLevelEnd(6, "m"); },
     "level_end level=6 value=6 level_mode='m' level_score=0 attempt_num=1 action_num=0 continue_num=0 use_item_num=0 "
     "play_time=0 remain_item=-1 remain_move=-1 remain_space=-1 remain_time=-1 win='True' lose_cause=''",
     "level_end level=6 value=6 level_mode=m level_score=0 attempt_num=1 action_num=0 continue_num=0 use_item_num=0 "
     "play_time=0 remain_item=-1 remain_move=-1 remain_space=-1 remain_time=-1 win=true lose_cause="},
    {[] { Hub::OnMatchFinished(); }, "match_finished count=1"},

    {[] { Hub::OnAppOpenAdShow(); }, "appopen_ad"},
    {[] { Hub::OnAppOpenAdNoFill("n", "p"); }, "appopen_ad_no_fill ad_network='n' placement='p'"},
    {[] { Hub::OnInterstitialShow("n", "p", "c"); }, "interstitial ad_network='n' placement='p' context='c'",
     "adEvent adType=intersial adStatus=show"},
    {[] { Hub::OnInterstitialLoad("n", "p"); }, "interstitial_load ad_network='n' placement='p'"},
    {[] { Hub::OnInterstitialClick("n", "p"); }, "interstitial_click ad_network='n' placement='p'"},
    {[] { Hub::OnInterstitialLoadFailed("n", "p"); }, "interstitial_load_fail ad_network='n' placement='p'"},
    {[] { Hub::OnInterstitialNoFill(); }, "interstitial_no_fill", "adEvent adType=intersial adStatus=nofill"},
    {[] { Hub::OnBannerShow("n", "p"); }, "banner ad_network='n' placement='p'", "adEvent adType=banner adStatus=show"},
    {[] { Hub::OnBannerLoad("n", "p"); }, "banner_load ad_network='n' placement='p'"},
    {[] { Hub::OnBannerLoadFailed("n", "p"); }, "banner_load_fail ad_network='n' placement='p'"},
    {[] { Hub::OnBannerNoFill(); }, "banner_no_fill", "adEvent adType=banner adStatus=nofill"},
    {[] { Hub::OnRewardAdsLoad("n", "p"); }, "rewarded_load ad_network='n' placement='p'"},
    {[] { Hub::OnRewardAdsLoadFailed("n", "p"); }, "rewarded_load_fail ad_network='n' placement='p'"},
    {[] { Hub::OnRewardAdsShow("n", "p", "c"); }, "rewarded ad_network='n' placement='p' context='c'",
     "adEvent adType=reward adStatus=show"},
    {[] { Hub::OnRewardAdsClick("n", "p", "c"); }, "rewarded_click ad_network='n' placement='p' context='c'"},
    {[] { Hub::OnRewardAdsComplete("n", "p", "c"); }, "rewarded_complete ad_network='n' placement='p' context='c'"},
    {[] { Hub::OnRewardAdsCanceled("n", "p", "c"); }, "rewarded_cancel ad_network='n' placement='p' context='c'"},
    {[] { Hub::OnRewardAdsNoFill(); }, "rewarded_no_fill", "adEvent adType=reward adStatus=nofill"},
    {[] { Hub::OnRewardInterShow("n", "p", "c"); }, "reward_inter ad_network='n' placement='p' context='c'"},
    {[] { Hub::OnRewardInterShowComplete("n", "p"); }, "reward_inter_complete ad_network='n' placement='p'"},
    {[] { Hub::OnRewardInterCancel("n", "p", "c"); }, "reward_inter_cancel ad_network='n' placement='p' context='c'"},
    {[] { Hub::OnRewardInterNoFill(); }, "reward_inter_no_fill"},
    {[] { Hub::OnNativeShow(); }, "native", "adEvent adType=native adStatus=show"},
    {[] { Hub::OnNativeLoadFailed("n", "p"); }, "native_load_failed ad_network='n' placement='p'"},
    {[] { Hub::OnNativeNoFill(); }, "native_no_fill", "adEvent adType=native adStatus=nofill"},

    // From here on, the level is the one that the last level event named.
    {[] { Hub::OnAdsImpress("n", "m", "s", "u", "INTER", "USD", 0.1); },
     "ad_impression ad_platform='n' medium='m' ad_source='s' ad_unit_name='u' ad_format='INTER' currency='USD' value=0.1;"
     "ad_revenue_sdk ad_format='interstitial' level=6 level_mode='m' value=0.1 currency='USD'", nullptr,
     "ad_impression ad_platform=n medium=m ad_source=s ad_unit_name=u ad_format=INTER af_currency=USD value=0.1;"
     "ad_revenue_sdk ad_format=interstitial level=6 level_mode=m value=0.1 af_currency=USD"},
    {[] { Hub::OnAdmobAdRevenue({"u", "native", "s", 0.5, "EUR", 3}); },
     "admob_ad_revenue valuemicros=0.5 currency='EUR' precision=3 adunitid='u' network='admob_native';"
     "ad_revenue_sdk ad_format='native' level=6 level_mode='m' value=0.5 currency='EUR'", nullptr,
     "admob_ad_revenue valuemicros=0.5 af_currency=EUR precision=3 adunitid=u network=admob_native;"
     "ad_revenue_sdk ad_format=native level=6 level_mode=m value=0.5 af_currency=EUR"},
    {[] { Hub::OnAdRevenueSdkError("u", "EUR", 0.6); },
     "ad_revenue_sdk_error level=6 level_mode='m' ad_format='u' value=0.6 currency='EUR'", nullptr,
     "ad_revenue_sdk_error level=6 level_mode=m ad_format=u value=0.6 af_currency=EUR"},
    {[] { Hub::OnIAPPurchaseStart("gems"); }, "iap_start productId='gems'", "iapEvent iapStatus=processing productID=gems"},
    {[] { Hub::OnIAPPurchaseFailed("gems"); }, "iap_failed productId='gems'"},
    {[] { Hub::OnIAPPurchased(platform::Decimal::FromMicros(4'990'000), "USD", 1, "gems", "order-7"); },
     "iap_sdk revenue='4.99' currency='USD' quantity=1 content_id='gems' receipt_id='1' level=6 level_mode='m' value='4.99'",
     nullptr,
     "iap_sdk af_revenue=4.99 af_currency=USD af_quantity=1 af_content_id=gems af_receipt_id=1 level=6 level_mode=m value=4.99"},
    {[] { Hub::OnFirstIAPPurchased(); }, "in_app_purchase_1"},

    // Names that no report of ours has, but that a service knows.
    {[] { Hub::SendEvent("iap_success"); }, "iap_success", "iapEvent iapStatus=purchased"},
    {[] { Hub::SendEvent("in_app_purchase", {"order_id", "o", "success", 1, "content", "c"}); },
     "in_app_purchase order_id='o' success=1 content='c'", nullptr, "af_purchase af_order_id=o af_success=1 af_content=c"},

    {[] { Hub::OnEnterView("Shop"); Hub::OnBootCompleted(); }, "enter_view view='Shop';boot_completed view='Shop'"},
};
// clang-format on

class TrackingCatalogue : public VendorsFixture {
protected:
    // The custom events are the inside of a JSON array, and each can limit an event to certain
    // vendors. With the empty default no event has a route of its own.
    void StartVendors(std::string_view customEvents = {}) {
        // The answer and the address have to be in place before the hub starts, because the first
        // request goes out during the start.
        server.Answer("/tracking/", R"({"userID": "42"})");
        GlobalConfig::Ins()->trackingServer = server.Url();
        // The ids are what the vendorIds of a custom event refer to: 1 leads to the analytics
        // service, 2 to the attribution service and 3 to the tracking server. Braces are doubled
        // because fmt would take single ones for placeholders.
        InitHub(fmt::format(R"("appFlyerConfig": {{"androidKey": "key"}}, "customEvents": [{}], "vendors": [
            {{"id": 1, "className": "FirebaseTrackingVendor"}}, {{"id": 2, "className": "AppFlyerTrackingVendor"}},
            {{"id": 3, "className": "KessorVendor"}}, {{"id": 4, "className": "AdjustTrackingVendor"}},
            {{"id": 5, "className": "FBTrackingVendor"}}, {{"id": 6, "className": "GATrackingVendor"}},
            {{"id": 7, "className": "SilentTrackingVendor"}}])",
                            customEvents));
        // The test raises this event itself and does not wait for a real initialization.
        FirebaseManager::onInitialized->Raise();
        // The id comes from the server's answer, and TakeRequests expects it in the requests that
        // follow, so no report may be sent before it is stored. The wait is in real time because
        // the answer arrives over a connection, which simulated time does not speed up.
        ASSERT_TRUE(RunUntilInRealTime([] { return platform::Preferences::GetText("trackingUserId") == "42"; }));
    }

    // The quotes keep texts and numbers apart: receipt_id='1' is a text, while quantity=1 is a
    // number.
    static Lines TakeAnalytics() { return Take(Service<LocalAnalytics>(), "LogEvent", "parameters", "'"); }
    static Lines TakeAttribution() { return Take(Service<LocalAttribution>(), "SendEvent", "values", ""); }

    /// Waits for that many further requests, which may overtake each other.
    Lines TakeRequests(std::size_t count) {
        // The outcome of the wait is not checked here. If too few requests arrive, the result is
        // short and the caller's comparison fails.
        RunUntilInRealTime([&] { return server.Requests().size() >= requestsTaken + count; });
        Lines lines;
        // The list is copied once, so a request that arrives during the loop is left for the next
        // call. The loop runs to the end of the copy and not just to the count, so a surplus
        // request that is already there fails the comparison too.
        for (const auto requests = server.Requests(); requestsTaken < requests.size(); ++requestsTaken) {
            const auto& request = requests[requestsTaken];
            EXPECT_EQ(request.Parameter("userID"), "42");
            // The path carries the name of the event: "/tracking/adEvent" becomes "adEvent", and
            // the parameters are appended to it.
            std::string& line = lines.emplace_back(platform::ReplaceAll(request.path, "/tracking/", ""));
            for (const auto& [key, value] : request.Parameters()) {
                // These keys accompany the report's own parameters. They are left out so that the
                // table need not repeat them; the user id has been checked above.
                if (key != Hub::kLifeTime && key != "gameId" && key != "userID")
                    line += fmt::format(" {}={}", key, value);
            }
        }
        return lines;
    }

private:
    // The two services keep the same kind of journal but store the values under different members,
    // so the caller names the operation and the member. Lines come back in the order of the calls.
    static Lines Take(platform::LocalService& service, const char* operation, const char* member, const char* quote) {
        Lines lines;
        for (const JsonValue& call : service.Calls(operation)) {
            // The life time has to be present, but its value is not compared, as the loop below
            // passes over it.
            EXPECT_FALSE(call[member][Hub::kLifeTime].IsNull());
            std::string& line = lines.emplace_back(call["name"].AsText());
            for (const auto& [key, value] : call[member].AsObject()) {
                if (key == Hub::kLifeTime) continue;
                // A number is written in its JSON form, so 5000000000 must arrive in full and 0.1
                // as 0.1.
                line += fmt::format(" {}={}", key, value.IsText() ? quote + value.AsText() + quote : value.ToString());
            }
        }
        // Without this, the events of one row would turn up again in the next row's text.
        service.ClearJournal();
        return lines;
    }

    LoopbackServer server;
    // An index into the server's whole list of requests, which is not cleared between reports as
    // the journals are.
    std::size_t requestsTaken = 1; // the opening report
};

TEST_F(TrackingCatalogue, EveryReportReachesEveryServiceInItsOwnWords) {
    StartVendors();
    // The order of the rows matters. The ad and purchase rows expect level=6 and level_mode='m'
    // because OnLevelEnd(6, "m") was the last level event before them. The row with OnEnterView
    // stands last because the view it sets is added to later events, as its own boot_completed
    // shows.
    for (const Report& report : catalogue) {
        report.send();
        // Every quote is removed, so a value in the table cannot contain one itself.
        const std::string unquoted = platform::ReplaceAll(report.analytics, "'", "");
        // The pieces also give the number of requests to wait for: the text of an ad impression
        // splits into two, ad_impression and ad_revenue_sdk.
        const Lines requests = platform::Split(report.server ? report.server : unquoted, ';');
        // The journals keep the order of events, so they are compared as one joined text. Requests
        // may arrive in another order and are compared without regard to it.
        EXPECT_EQ(platform::Join(TakeAnalytics(), ";"), report.analytics);
        EXPECT_EQ(platform::Join(TakeAttribution(), ";"), report.attribution ? report.attribution : unquoted);
        EXPECT_THAT(TakeRequests(requests.size()), testing::UnorderedElementsAreArray(requests));
    }
}

TEST_F(TrackingCatalogue, RoutingGoesByOurNameForAnEventAndNotByTheServices) {
    // Two events are routed by our names, tutorial_complete to vendor 2 and native to vendor 3,
    // although these receivers know them as af_tutorial_completion and adEvent. The entries under
    // the receivers' names list no vendors and must not change the result, which they would if
    // routing looked at the translated name.
    StartVendors(R"({"name": "tutorial_complete", "vendorIds": [2]}, {"name": "native", "vendorIds": [3]},
                    {"name": "af_tutorial_completion"}, {"name": "adEvent"}, {"name": "boot_completed", "vendorIds": [1]})");
    Hub::OnTutorialCompleted("t");
    Hub::OnBootCompleted();
    Hub::OnNativeShow();
    // Just one of the three reports may be here, since the other two are routed elsewhere.
    EXPECT_EQ(TakeAnalytics(), Lines{"boot_completed"});
    EXPECT_EQ(TakeAttribution(), Lines{"af_tutorial_completion af_tutorial_id=t"});
    EXPECT_EQ(TakeRequests(1), Lines{"adEvent adType=native adStatus=show"});
}

} // namespace
} // namespace kessor::tracking
