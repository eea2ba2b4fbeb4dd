#include "Platform/Device/Device.h"
#include "Platform/Services/Local/LocalPlugins.h"
#include "Platform/Services/Local/LocalTracking.h"
#include "Platform/Storage/Preferences.h"
#include "Tests/Support/LoopbackServer.h"
#include "Tests/_Core/Tracking/VendorsFixture.h"
#include "_Core/Scripts/Backend/FirebaseManager.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"
#include "_Core/Scripts/Tracking/AppsFlyerTracking.h"
#include "_Core/Scripts/Tracking/ConsentInfoUpdator.h"
#include "_Core/Scripts/Tracking/TrackingManager.h"

namespace kessor::tracking {
namespace {

using Hub = TrackingManager;
using platform::LocalAnalytics;
using platform::LocalAttribution;
using platform::Service;
namespace Preferences = platform::Preferences;

class TrackingVendors : public VendorsFixture {
protected:
    void Init(std::string_view vendor, std::string_view more = R"(, "appFlyerConfig": {"androidKey": "key"})") {
        InitHub(fmt::format(R"("vendors": [{{"id": 1, "className": "{}"}}]{})", vendor, more));
    }
};

TEST_F(TrackingVendors, AnalyticsQueuesUntilTheCloudStartsAndKeepsTheKindsApart) {
    Init("FirebaseTrackingVendor");
    auto& analytics = Service<LocalAnalytics>();
    Hub::SendEvent("mixed", {"flag", true, "big", std::int64_t{1} << 40, "real", 0.5, "empty", ""});
    Hub::SendEvent(TrackingEvent::Create("single", 7));
    EXPECT_TRUE(analytics.Calls("LogEvent").empty());
    FirebaseManager::onInitialized->Raise();
    const auto sent = analytics.Calls("LogEvent");
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_THAT(sent[0]["parameters"].ToString(),
                testing::StartsWith(R"({"flag":"True","big":1099511627776,"real":0.5,"empty":"","life_time":)"));
    EXPECT_EQ(sent[1].ToString(), R"({"name":"single","parameters":{"value":7}})");
}

TEST_F(TrackingVendors, AnalyticsStartedAfterTheCloudDeliversAtOnce) {
    FirebaseManager::OnInitialized(platform::DependencyStatus::Available);
    Init("FirebaseTrackingVendor");
    Hub::OnBootCompleted();
    EXPECT_EQ(Service<LocalAnalytics>().Events("boot_completed").size(), 1U);
}

TEST_F(TrackingVendors, OneFailingQueuedEventDoesNotEndTheReplay) {
    Init("FirebaseTrackingVendor");
    Hub::OnBootStep(1);
    Hub::OnBootStep(2);
    Service<LocalAnalytics>().SetFault(platform::Fault::Fail);
    FirebaseManager::onInitialized->Raise();
    EXPECT_EQ(TakeAllErrors().size(), 2U);
}

TEST_F(TrackingVendors, AttributionGetsItsOwnNamesAndTheAdRevenue) {
    Init("AppFlyerTrackingVendor");
    auto& client = Service<LocalAttribution>();
    Hub::OnTutorialCompleted("intro");
    Hub::OnIAPPurchased({}, "EUR", 2, "gems", "secret");
    Hub::OnUserLogin("someone");
    const auto sent = client.Calls("SendEvent");
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_EQ(sent[0]["name"].AsText(), "af_tutorial_completion");
    EXPECT_EQ(sent[0]["values"]["af_tutorial_id"].AsText(), "intro");
    EXPECT_THAT(sent[1]["values"].AsObject().Keys(),
                testing::ElementsAre("af_revenue", "af_currency", "af_quantity", "af_content_id", "af_receipt_id",
                                     "level", "level_mode", "value", "life_time"));
    EXPECT_EQ(sent[2].ToString(), R"({"name":"user_login","values":{}})");

    for (const char* network : {"ironSource", "other", "AppLovin"})
        Hub::OnAdsImpress(network, "", "source", "unit", "INTER", "USD", 0.01);
    const auto revenue = client.Calls("LogAdRevenue");
    ASSERT_EQ(revenue.size(), 2U);
    EXPECT_EQ(revenue[0]["mediationNetwork"].AsText(), "IronSource");
    EXPECT_EQ(revenue[1]["parameters"]["placement"].AsText(), "INTER");

    std::vector<double> raised;
    AppsFlyerTracking::OnTrackRevenue->Add(NoOwner,
                                           [&](const platform::AdRevenue& record, const platform::Attribution::Texts&) {
                                               raised.push_back(record.revenue);
                                           });
    Hub::OnAdsImpress("ironSource", "", "source", "unit", "INTER", "USD", 0.01);
    for (const double value : {0.25, 0.75}) Hub::OnAdmobAdRevenue({"unit", "native", "source", value, "EUR", 3});
    EXPECT_THAT(raised, testing::ElementsAre(0.25));
    EXPECT_EQ(
        client.Calls("LogAdRevenue").back().ToString(),
        R"({"monetizationNetwork":"source","mediationNetwork":"GoogleAdMob","currency":"EUR","revenue":0.25,"parameters":{"placement":"native"}})");
}

TEST_F(TrackingVendors, AttributionStaysOffWithoutItsSettings) {
    Init("AppFlyerTrackingVendor", "");
    EXPECT_EQ(TakeErrors("AppToken of AppsFlyer is empty!!"), 1);
    EXPECT_TRUE(Service<LocalAttribution>().Calls("Start").empty());
}

TEST_F(TrackingVendors, DeepLinksAreRaisedOnceEachAndNeverLogged) {
    std::vector<std::string> seen;
    AppsFlyerTracking::OnDeepLinkResolved->Add(
        NoOwner, [&](const LinkParameters& link) { seen.push_back(platform::Deref(link.Find("b"))); });
    platform::Device::SetLaunchUrl("game://open?a=1&&B=secret+one%2F%zz#b=no");
    Init("AppFlyerTrackingVendor");
    platform::Device::ActivateDeepLink("");
    platform::Device::ActivateDeepLink("b=first&B=secret2");
    for (const bool deferred : {false, true}) {
        Service<LocalAttribution>().DeliverDeepLink(
            {platform::DeepLinkResult::Status::Found, deferred, {{"b", "secret3"}}});
    }
    RunFrames(3);
    EXPECT_THAT(seen, testing::ElementsAre("secret one/%zz", "secret2", "secret3"));
    EXPECT_TRUE(Logged("This is a deferred deep link: "));
    EXPECT_FALSE(Logged("secret"));
}

TEST_F(TrackingVendors, ConversionCallbacksReachTheHandlerAndAreOnlyLogged) {
    Init("AppFlyerTrackingVendor");
    auto& client = Service<LocalAttribution>();
    client.DeliverConversion("onConversionDataSuccess", R"({"af_status": "Organic"})");
    client.DeliverConversion("onAppOpenAttribution", "campaign=spring");
    client.DeliverConversion("onOpenStoreLinkGenerated", "https://store.invalid/game");
    RunFrames(3);
    client.SetFault(platform::Fault::Fail, "DeliverConversion");
    client.DeliverConversion("onConversionDataSuccess", "never");
    RunFrames(3);
    std::vector<std::string> tags;
    for (const auto& call : client.Calls("LogLine")) tags.push_back(call["tag"].AsText());
    EXPECT_THAT(tags, testing::ElementsAre("didReceiveConversionData", "onAppOpenAttribution",
                                           "onOpenStoreLinkGenerated", "didReceiveConversionDataWithError"));
    EXPECT_EQ(client.Calls("LogLine")[1]["text"].AsText(), "campaign=spring");
}

TEST_F(TrackingVendors, TheTrackingServerGetsEachReportAndCountsSessionsByTheWholeDate) {
    LoopbackServer server;
    server.Answer("/tracking/openApp/", R"({"userID": "\"42\""})");
    const auto open = [&] {
        GlobalConfig::Ins()->trackingServer = server.Url();
        GlobalConfig::Ins()->gameId = "g";
        Init("KessorVendor");
    };
    std::size_t taken = 0;
    const auto next = [&] {
        if (!RunUntilInRealTime([&] { return server.Requests().size() > taken; })) return std::string("nothing");
        const auto request = server.Requests()[taken++];
        return request.path + ' ' + request.body;
    };
    open();
    EXPECT_THAT(next(), testing::MatchesRegex("/tracking/openApp/ appVersion=.*&osVersion=.*&gameId=g&userID=0"));
    ASSERT_TRUE(RunUntilInRealTime([] { return Preferences::GetText("trackingUserId") == "42"; }));
    Hub::OnInterstitialNoFill();
    EXPECT_EQ(next(), "/tracking/adEvent adType=intersial&adStatus=nofill&gameId=g&userID=42");
    Hub::OnUserLogin("");
    Hub::OnUserLogin("me");
    EXPECT_EQ(next(), "/tracking/userLogin/ authId=me&gameId=g&userID=42");
    Hub::OnIAPPurchaseStart("gems");
    EXPECT_EQ(next(), "/tracking/iapEvent iapStatus=processing&productID=gems&gameId=g&userID=me");
    Hub::SendEvent("won", {"first", true});
    EXPECT_EQ(next(), "/tracking/won first=true&life_time=0&gameId=g&userID=me");

    RunSeconds(2);
    const double firstSession = Time::Game();
    Restart();
    EXPECT_EQ(next(), fmt::format("/tracking/closeApp/ avgSession={:.0f}&gameId=g&userID=me", firstSession));
    open();
    EXPECT_THAT(next(), testing::EndsWith("&userID=me"));
    RunSeconds(6);
    const double average = (firstSession + Time::Game()) / 2;
    Restart();
    EXPECT_THAT(next(), testing::StartsWith(fmt::format("/tracking/closeApp/ avgSession={:.0f}&", average)));
    open();
    EXPECT_EQ(Preferences::GetInt("trackingPlayInDateCount"), 2);
    Restart(TimeSpan::FromDays(365)); // the same day of the next year
    open();
    EXPECT_EQ(Preferences::GetInt("trackingPlayInDateCount"), 0);
}

TEST_F(TrackingVendors, AFailingTrackingServerCostsOneErrorAndKeepsTheId) {
    LoopbackServer server;
    for (const auto& [body, status] : {std::pair("", 500), {"{}", 200}, {"<html>", 200}}) {
        server.Answer("/tracking/", body, status);
        GlobalConfig::Ins()->trackingServer = server.Url();
        Preferences::SetText("trackingUserId", "7");
        Init("KessorVendor");
        Hub::OnBootCompleted();
        std::size_t errors = 0;
        EXPECT_TRUE(RunUntilInRealTime([&] { return (errors += TakeAllErrors().size()) > 0; }));
        EXPECT_EQ(errors, 1U);
        EXPECT_EQ(Preferences::GetText("trackingUserId"), "7");
        Restart();
    }
}

TEST_F(TrackingVendors, ConsentIsStoredBeforeItsCompletionIsRaised) {
    Service<platform::LocalPlugins>().consentAnswer = "1100111|2~1.2878~dv.";
    bool granted = false;
    ConsentInfoUpdator::OnUpdateCompleted->Add(
        NoOwner, [&] { granted = ConsentInfoUpdator::PurposeConsentsResult().IsLevelPlayConsent; });
    ConsentInfoUpdator::Ins()->UpdateConsentInfo();
    EXPECT_EQ(ConsentInfoUpdator::Ins()->Object().Name(), "ConsentInfoUpdator");
    EXPECT_TRUE(RunUntil([&] { return granted; }));

    using Results = ConsentInfoUpdator::ConsentResults;
    for (const char* refused : {"", "1", "1|2878", "1|3~2878", "1|2~12878.28780", "1|2~1~dv.2878"}) {
        EXPECT_FALSE(Results(refused).IsLevelPlayConsent) << refused;
    }
    for (const int id : {-1, 0, 2, 7}) EXPECT_FALSE(Results("101").CheckPurposeConsentsAt(id)) << id;
}

} // namespace
} // namespace kessor::tracking
