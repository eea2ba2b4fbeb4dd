#include "Platform/Core/Strings.h"
#include "Platform/Services/Local/LocalAdMediation.h"
#include "Platform/Services/Local/LocalPlugins.h"
#include "Platform/Services/Local/LocalTracking.h"
#include "Tests/Support/Fixtures.h"
#include "Tests/Support/Scenario.h"
#include "_Game/Scripts/Gameplay/DataConfigMrg.h"
#include "_Game/Scripts/Gameplay/Gameplay.h"
#include "_Game/Scripts/UI/CheckRewardedAdAvailableButton.h"
#include "_Game/Scripts/_gen/Currencies/Gem.h"

#include <fstream>
#include <sstream>

namespace {

using platform::LocalAnalytics;
using platform::LocalAttribution;
using platform::Service;

/// The program as it ships, with a new player.
class GameAnalytics : public ProgramTest {
protected:
    void ReachTheTitle() {
        // The label is read once and kept in the lambda; the wait gives up after 30 seconds.
        ASSERT_TRUE(RunUntil([&, tap = AuthoredText("scenes/Title", "Canvas/Tap")] { return Sees(tap); }, 30));
    }

    void Play(const std::string& steps) {
        std::istringstream script(steps);
        std::ostringstream output;
        // The message holds the line number within the script passed in, which for the excerpt in
        // PlayThrough counts from the start of the scenario file.
        if (const auto failure = PlayScenario(*this, script, output))
            FAIL() << failure->line << ": " << failure->problem;
    }

    /// Both tutorials, free gems for an ad, a gem pack, and a dragon for gems.
    void PlayThrough() {
        std::ostringstream file;
        file << std::ifstream(SourceFolder() / "Tests/Scenarios/first-start.scenario").rdbuf();
        // Plays the shared scenario only up to its first "away" step. Without such a step find
        // returns npos and the entire file would run.
        ASSERT_NO_FATAL_FAILURE(Play(file.str().substr(0, file.str().find("\naway "))));
        Gameplay::Instance()->OpenDiamondOfferPopup(); // no button leads there this early
        Play(R"(wait 0.5
                press {{text prefabs/DiamondOfferPopup Panel/Content/WatchAd/Label}}
                wait 6
                press CloseAd
                wait 2
                press GemShop
                press Purchase
                press Buy
                wait 3
                press DragonShop
                press BuyWithGems
                expect 2 purchased!)");
    }
};

TEST_F(GameAnalytics, AFirstPlayThroughIsReportedInOrder) {
    Start();
    ASSERT_NO_FATAL_FAILURE(PlayThrough());

    std::vector<std::string> story;
    for (const JsonValue& event : Service<LocalAnalytics>().Calls("LogEvent")) {
        std::string line = event["name"].AsText();
        if (line.ends_with("_load")) continue; // the networks load whenever they like
        // The order of the keys here, not that in the event, fixes the order of the words. Absent
        // parameters are skipped, so a rewarded ad becomes "rewarded dragons-rewarded".
        for (const char* key : {"step", "virtual_currency_name", "placement", "productId", "content_id"}) {
            const JsonValue& value = event["parameters"][key];
            if (!value.IsNull()) line += ' ' + (value.IsText() ? value.AsText() : value.ToString());
        }
        // Amounts are added only for currency events, giving lines such as "earn_virtual_currency
        // Gem 15". Ad and purchase events keep their values out of the comparison.
        if (line.find("_currency") != std::string::npos) line += ' ' + event["parameters"]["value"].ToString();
        story.push_back(line);
    }
    // The first boot step is the one that starts the hub, so its own report comes too early. The second dragon of
    // the first level costs its base price in gems.
    EXPECT_EQ(platform::Join(story, "; "),
              "boot_step 2; boot_step 3; boot_step 4; boot_step 5; boot_step 6; boot_completed; "
              "banner dragons-banner; ad_impression; ad_revenue_sdk; "
              "rewarded dragons-rewarded; ad_impression; ad_revenue_sdk; rewarded_complete dragons-rewarded; "
              "earn_virtual_currency Gem 15; iap_start kessor.dragons.gem1; iap_sdk kessor.dragons.gem1; "
              "in_app_purchase_1; earn_virtual_currency Gem 60; spend_virtual_currency Gem " +
                  std::to_string(DataConfigMrg::Instance()->GetCowByLevel(0).m_costGem));

    const auto attributed = Service<LocalAttribution>().Calls("SendEvent");
    // Of the whole story only the purchase goes to attribution as an event. Ad revenue takes its
    // own call, made twice: for the banner and for the rewarded ad.
    ASSERT_EQ(attributed.size(), 1U);
    EXPECT_EQ(attributed[0]["name"].AsText(), "iap_sdk");
    EXPECT_EQ(Service<LocalAttribution>().Calls("LogAdRevenue").size(), 2U);
}

TEST_F(GameAnalytics, FailingServicesStopNeitherTheAdsNorAGrant) {
    Start();
    // The faults are set before the title is reached, so the rest of the boot already runs against
    // failing services.
    Service<LocalAnalytics>().SetFault(platform::Fault::Fail);
    Service<LocalAttribution>().SetFault(platform::Fault::Fail);
    ReachTheTitle();
    EXPECT_TRUE(RunUntil(CanShowRewardedAd));
    const double gems = Gem::Value() + 5;
    Gem::AddValue(5, true);
    // Shows that the faults really struck; without it the test could pass with services that were
    // never called.
    EXPECT_GT(TakeErrors("The service refused the request"), 0);

    // The balance read after the second Start must come from what was saved, so the grant has to
    // be stored despite the failed reports.
    Kill();
    Start();
    ReachTheTitle();
    EXPECT_EQ(Gem::Value(), gems);
}

TEST_F(GameAnalytics, TheConsentAnswerReachesAnalyticsAndTheAdNetwork) {
    using enum platform::ConsentStatus;
    // The two results are checked separately because they do not move together: the second answer
    // denies one analytics status while the ad network still gets true, and the third denies a
    // different one and gives it false.
    const struct {
        const char* answer;
        platform::AnalyticsConsent analytics;
        bool adNetwork;
    } cases[] = {{"", {Granted, Granted, Granted, Granted}, true},
                 {"1101111|2~1.2878", {Granted, Granted, Granted, Denied}, true},
                 {"1111110|2~12878", {Granted, Granted, Denied, Granted}, false},
                 {"0111111", {Denied, Denied, Denied, Granted}, false}};
    for (const auto& given : cases) {
        SCOPED_TRACE(given.answer);
        Start();
        // Must be set before the title is reached, since the answer is passed on during the boot.
        // Quit at the end of the round lets the next answer meet a new start.
        Service<platform::LocalPlugins>().consentAnswer = given.answer;
        ReachTheTitle();
        EXPECT_EQ(Service<LocalAnalytics>().Consent(), given.analytics);
        // Reads the first call, and at(0) throws if consent never reached the network.
        EXPECT_EQ(Service<platform::LocalAdMediation>().Calls("SetConsent").at(0)["given"], JsonValue(given.adNetwork));
        Quit();
    }
}

} // namespace
