#include "Platform/Crypto/Base64.h"
#include "Platform/Net/Network.h"
#include "Platform/Net/WebRequest.h"
#include "Platform/Services/Local/LocalTracking.h"
#include "Platform/Storage/Preferences.h"
#include "Tests/Support/Fixtures.h"
#include "Tests/Support/LoopbackServer.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"
#include "_Core/Scripts/PlayerData/UserData.h"
#include "_Core/Scripts/Tracking/Offers/BrindleOffer.h"
#include "_Core/Scripts/Tracking/Offers/BrindleOfferInit.h"

namespace brindle_offer {
namespace {

std::string Token(std::string_view claims) {
    return "head." + platform::ReplaceAll(platform::ToBase64(claims), "=", "") + ".secret";
}

class OfferClient : public EngineTest {
protected:
    void SetUp() override {
        Start();
        client = BrindleOffer::Ins();
        client->prodUrl = server.Url();
    }

    template <class T>
    T Finish(const Task<T>& task) {
        RunUntilInRealTime([&] { return task.IsDone(); });
        return task.Result();
    }

    std::string LastPayload() const {
        return client->XXTEADecrypt(JsonValue::Parse(server.Requests().back().body)["data"].AsText(), client->gameId);
    }

    LoopbackServer server;
    Ref<BrindleOffer> client;
    const std::string token = Token(R"({"userId":"u1"})");
};

TEST_F(OfferClient, StoresOnlyASoundTokenAndLogsNone) {
    client->HandleAppsFlyerDeepLinkResolved(
        {{"brindle_params", "other"}, {"deep_link_value", "a=1&BRINDLE_PARAMS=" + token}});
    client->HandleBrindleOfferParams("brindle_params=" + token + "%0D%0AX-Evil: 1");
    EXPECT_EQ(client->JWT(), token);
    for (const std::string& broken : {std::string("a.!!.secret"), Token("secret"), Token(R"({"iat":"secret"})")}) {
        client->HandleJWTParams(broken);
        EXPECT_EQ(client->JWT(), broken);
        EXPECT_EQ(client->SessionInfo(), nullptr);
    }
    EXPECT_EQ(TakeErrors("Session info is null!"), 4);
    client->HandleJWTParams(Token("{}"));
    EXPECT_EQ(TakeErrors("UserId is empty!"), 1);
    EXPECT_EQ(client->XXTEADecrypt(platform::Preferences::GetText("brindle_jwt"), client->gameId), token);
    EXPECT_FALSE(Logged("secret"));
}

TEST_F(OfferClient, AMalformedLinkShowsOnlyItsPlainKeysInTheLog) {
    for (const std::string& text : {token + "&pid=1", token + "=", std::string("https://secret.test/a?b=1&c=2")}) {
        client->HandleAppsFlyerDeepLinkResolved({{"link", text}});
    }
    EXPECT_EQ(TakeErrors("brindle params is not exist!"), 3);
    EXPECT_TRUE(Logged("params parsed: pid"));
    EXPECT_FALSE(Logged("secret"));
}

TEST_F(OfferClient, APostCarriesItsThreeHeadersInOrder) {
    platform::WebRequest::Headers headers;
    platform::Network::AnswerInProcess("offers.invalid", [&](const platform::WebRequest& request) {
        headers = request.RequestHeaders();
        return platform::WebAnswer{200, "{}"};
    });
    client->prodUrl = "https://offers.invalid";
    client->deviceFingerPrint = "print";
    client->HandleJWTParams(token);
    Finish(client->TrackDeepLink());
    EXPECT_EQ(headers, (platform::WebRequest::Headers{{"Authorization", "Bearer " + token},
                                                      {"Content-Type", "application/json"},
                                                      {"x-device-fingerprint", "print"}}));
}

TEST_F(OfferClient, BothAdNetworksRevenueBecomesAnEstimate) {
    server.Answer("/quest", "{}");
    client->HandleJWTParams(token);
    client->isReady = true;
    client->countryCode = "NZ";
    const auto payload = [&](std::size_t number) {
        return RunUntilInRealTime([&] { return server.Requests().size() == number; }) ? LastPayload() : "nothing";
    };
    client->LevelPlay_OnImpressionDataReady({"net", "banner", "unit", "bid", "DE", "auction", std::nullopt});
    EXPECT_THAT(
        payload(1),
        testing::MatchesRegex(
            R"(."adSource":"net","adFormat":"banner","revenue":0(.0)?,"country":"DE","biddingType":"bidding","instanceName":"bid".)"));

    const platform::AdRevenue revenue{"net", platform::MediationNetwork::GoogleAdMob, "EUR", 0.25};
    EXPECT_THROW(client->OnAdRevenueAdmob(revenue, {}), platform::MissingKeyError);
    client->OnAdRevenueAdmob(revenue, {{"placement", "native"}});
    EXPECT_EQ(
        payload(2),
        R"({"adSource":"net","adFormat":"native","revenue":0.25,"country":"NZ","biddingType":"","instanceName":""})");
    EXPECT_EQ(platform::Service<platform::LocalAttribution>().Calls("SendEvent").at(0).ToString(),
              R"({"name":"af_ad_view","values":{"jwt":")" + token +
                  R"(","af_adrev_ad_type":"native","af_currency":"EUR"}})");
}

TEST_F(OfferClient, ReportsTheLinkAndTheRevenueEnciphered) {
    server.Answer("/quest", R"({"code":0,"data":{"deeplink":"secret"}})");
    client->HandleJWTParams(token);
    Finish(client->TrackDeepLink("secret"));
    Finish(client->TrackEstimateRevenue("net", "banner", 0.25));
    EXPECT_EQ(TakeErrors("Cannot track"), 2);

    client->deviceFingerPrint = "print";
    client->isReady = true;
    Finish(client->TrackDeepLink("secret", "", "ios"));
    EXPECT_EQ(LastPayload(), R"({"deeplink":"secret","deviceFingerprint":"print","platform":"ios"})");
    Finish(client->TrackEstimateRevenue("net", "banner", 0.25));
    EXPECT_EQ(
        LastPayload(),
        R"({"adSource":"net","adFormat":"banner","revenue":0.25,"country":"","biddingType":"","instanceName":""})");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].target, "/quests/trackingDeeplink");
    EXPECT_EQ(requests[0].Header("Authorization"), "Bearer " + token);
    EXPECT_EQ(requests[0].Header("x-device-fingerprint"), "print");
    EXPECT_EQ(requests[1].target, "/questUserTrackings/trackingEstimateRevenue");

    server.Answer("/quest", R"({"code":5,"data":"secret"})", 500);
    Finish(client->TrackDeepLink("secret"));
    EXPECT_EQ(TakeErrors(R"( - 500 - {"code":5})"), 2);
    EXPECT_EQ(TakeAllErrors().size(), 3U);
    EXPECT_FALSE(Logged("secret"));
    EXPECT_FALSE(Logged(client->gameId));
}

TEST_F(OfferClient, AGetEscapesItsQueryAndFailsOnAMisfit) {
    server.Answer("/list", R"({"code":"many"})");
    EXPECT_THROW(Finish(client->MakeGetRequest<JwtValidationResponse>("list", {{"a&b", "c#d"}})), platform::DataError);
    EXPECT_EQ(TakeErrors("HTTP GET request failed: "), 1);
    EXPECT_EQ(server.Requests().at(0).target, "/list?a%26b=c%23d");
}

TEST_F(OfferClient, TheCountryComesFromTheFirstSelectedProfilesService) {
    server.Answer("/get/geo", R"({"range":[3232235520],"country":"NZ"})");
    EXPECT_FALSE(Finish(ApplicationHelper::GetGeoCountry()));
    EXPECT_EQ(TakeAllErrors().size(), 1U);

    kessor::ProfileConfig profile;
    profile.leaderboardUrl = server.Url();
    kessor::GlobalConfig::Ins()->SelectedProfile = &profile;
    const auto first = client->TryGetCountryCode();
    kessor::GlobalConfig::Ins()->SelectedProfile = nullptr;
    Finish(first);
    EXPECT_EQ(client->countryCode, "NZ");
    EXPECT_TRUE(Finish(ApplicationHelper::GetGeoCountry()));
    EXPECT_EQ(server.Requests().at(0).target, "/get/geo?");
}

TEST_F(OfferClient, TheReadinessCheckWaitsTwentySecondsForAUserId) {
    const auto step = SceneObject::Create("Step")->Add<BrindleOfferInit>();
    int ended = 0;
    BrindleOfferInit::OnInit->Add(NoOwner, [&] { ++ended; });
    step->VerifyInitBrindleOffer();
    RunLongFrame(19);
    EXPECT_EQ(ended, 0);
    RunLongFrame(2);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(BrindleOfferInit::InitReady());

    step->VerifyInitBrindleOffer();
    kessor::UserData::SetUserId("u1");
    RunSeconds(0.3);
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(BrindleOfferInit::InitReady());
}

} // namespace
} // namespace brindle_offer
