/*
 * Covers what surrounds the start of the cloud services: consent and tokens, remote settings,
 * reminders, store updates, the review prompt and the messages of a web page. Each test prepares a
 * local service, triggers the game's class and runs a few frames, because the work continues over
 * frames and not inside the call. Results are then read from the service's journal or pending
 * list. Several tests depend on the order of their steps, since journals and counters add up until
 * they are cleared.
 */
#include "Platform/Device/AddressOpener.h"
#include "Platform/Navigation/ProgressBar.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/Local/LocalCloud.h"
#include "Platform/Services/Local/LocalDevice.h"
#include "Platform/Services/Local/LocalTracking.h"
#include "Tests/Support/Fixtures.h"
#include "_Core/Scripts/Backend/Device/GameRating.h"
#include "_Core/Scripts/Backend/Device/GameUpdator.h"
#include "_Core/Scripts/Backend/Device/PushNotification.h"
#include "_Core/Scripts/Backend/FirebaseManager.h"
#include "_Core/Scripts/Backend/RemoteConfig.h"
#include "_Core/Scripts/Backend/WebHost/FBInstantPlugin.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"
#include "_Core/Scripts/Foundation/ThirdPartyConfig.h"

namespace kessor {
namespace {

using platform::Fault;
using platform::Service;
using platform::UpdateStatus;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using CloudStart = EngineTest;

TEST_F(CloudStart, ConsentIsInForceBeforeAnyoneIsToldAndTheTokenStaysOutOfTheLog) {
    using enum platform::ConsentStatus;
    auto& analytics = Service<platform::LocalAnalytics>();
    std::optional<platform::AnalyticsConsent> seen;
    // The consent is copied at the moment of the event, so the check below proves that it was
    // applied before listeners were told and not merely by the end.
    FirebaseManager::onInitialized->Add(NoOwner, [&] { seen = analytics.Consent(); });
    FirebaseManager::UpdateConsentStatus(false, false, true, false);
    FirebaseManager::Init();
    // Init only begins the start; the event comes some frames later.
    EXPECT_FALSE(FirebaseManager::Initialized());
    // Stalled messaging must not hold up the initialization. The push token is forwarded to
    // attribution once the fault is lifted.
    Service<platform::LocalMessaging>().SetFault(Fault::Stall);
    Service<platform::LocalMessaging>().DeliverToken("push");
    RunFrames(5);
    EXPECT_EQ(seen, (platform::AnalyticsConsent{Denied, Denied, Granted, Denied}));
    EXPECT_EQ(analytics.UserProperties().GetOr("allow_personalized_ads"), "False");

    Service<platform::LocalMessaging>().SetFault(Fault::None);
    const auto token = Service<platform::CloudRuntime>().InstallationToken(false);
    RunFrames(2);
    EXPECT_THAT(Service<platform::LocalAttribution>().Calls("SetUninstallToken"), SizeIs(1));
    // The log may mention that there is a token but must not contain its text.
    EXPECT_TRUE(Logged("installation token"));
    EXPECT_FALSE(Logged(token.Result()));
}

TEST_F(CloudStart, MissingDependenciesStartNothing) {
    int failures = 0;
    // Any call of this handler fails the test: with a dependency missing, only the failure event
    // may be raised.
    FirebaseManager::onInitialized->Add(NoOwner, [] { ADD_FAILURE(); });
    FirebaseManager::onInitializeFailed->Add(NoOwner, [&] { ++failures; });
    Service<platform::LocalCloudRuntime>().status = platform::DependencyStatus::Missing;
    FirebaseManager::Init();
    RunFrames(5);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(TakeErrors("Could not resolve all Firebase dependencies: Missing"), 1);
    EXPECT_THAT(Service<platform::LocalAnalytics>().Journal(), IsEmpty());
}

// Sample settings object. Describe names the fields for reading, and the initial values show which
// of them the JSON left untouched.
struct Pair {
    int a = 1;
    int b = 3;

    void Describe(Fields& fields) {
        fields("a", a);
        fields("b", b);
    }
};

TEST_F(CloudStart, RemoteValuesArriveWithTheFetchAndMisfitsGiveTheDefault) {
    // Published before the fetch. The values probe the parsing: a leading space, a fraction, a
    // number beyond 32 bits, a word in capitals and an object with one of its two fields.
    platform::LocalRemoteSettings::Publish(
        {{"five", " 5"}, {"real", "5.5"}, {"wide", "4294967297"}, {"yes", "YES"}, {"pair", R"({"a": 2})"}});
    // Before anything is fetched, the caller's default is returned.
    EXPECT_TRUE(RemoteConfig::GetBool("absent", true));
    // Asking for the settings first is allowed: the fetch waits until the cloud services are
    // initialized.
    RemoteConfig::Init();
    RunFrames(3);
    EXPECT_FALSE(FirebaseManager::IsRemoteConfigFetched());
    FirebaseManager::Init();
    ASSERT_TRUE(RunUntil(&FirebaseManager::IsRemoteConfigFetched));

    EXPECT_EQ(RemoteConfig::GetInt("five", 9), 5);
    EXPECT_EQ(RemoteConfig::GetInt("real", 9), 9);
    EXPECT_EQ(RemoteConfig::GetDouble("real", 9), 5.5);
    // 4294967297 is 2^32 + 1, and only the low 32 bits remain, which gives 1 and not the default.
    EXPECT_EQ(RemoteConfig::GetInt("wide"), 1);
    EXPECT_TRUE(RemoteConfig::GetBool("yes"));
    EXPECT_TRUE(RemoteConfig::GetBool("real", true));
    // After the fetch an absent key gives false or an empty text, no longer the default passed in.
    // The whole-number getter differs and does use it.
    EXPECT_FALSE(RemoteConfig::GetBool("absent", true));
    EXPECT_EQ(RemoteConfig::GetString("absent", "default"), "");
    EXPECT_EQ(RemoteConfig::GetLong("absent", 7), 7);
    // The default of the first call sticks: 7 is returned although 8 is passed now.
    EXPECT_EQ(RemoteConfig::GetLong("absent", 8), 7);

    const auto pair = std::make_shared<Pair>();
    EXPECT_EQ(RemoteConfig::Get("yes", pair), pair);
    // The JSON is read into the object passed as default and the same pointer is returned, so the
    // caller's object changes. Here a becomes 2 and b keeps its 3.
    EXPECT_EQ(RemoteConfig::GetObject("pair", pair), pair);
    EXPECT_EQ(std::pair(pair->a, pair->b), std::pair(2, 3));
    EXPECT_EQ(ErrorOf([] { RemoteConfig::Get<Pair>("pair", nullptr); }), "defaultValue must not null!");
}

TEST_F(CloudStart, AFailedFetchTellsNobody) {
    Service<platform::LocalRemoteSettings>().SetFault(Fault::Offline);
    // Reports the services as ready directly, so the offline fetch is the only thing that can keep
    // the flag false.
    FirebaseManager::OnInitialized(platform::DependencyStatus::Available);
    RemoteConfig::Init();
    RunFrames(3);
    EXPECT_FALSE(FirebaseManager::IsRemoteConfigFetched());
}

class Reminders : public EngineTest {
protected:
    /// The times of what is scheduled when the player leaves at that local time.
    std::vector<std::string> LeaveAt(int hour, int minute) {
        PushNotification::Init();
        // Focus is gained first so that losing it is a real change. The clock is set in between,
        // because the schedule is worked out at the moment of leaving.
        App().SetFocused(true);
        // The arguments are local time, while the clock runs on UTC.
        clock->utc = DateTime(2031, 3, 12, hour, minute) - clock->utcOffset;
        App().SetFocused(false);
        std::vector<std::string> times;
        // The list follows the ids and not the times, so a later reminder can stand before an
        // earlier one.
        for (const auto& [id, pending] : Service<platform::LocalNotifications>().Pending()) {
            times.push_back(pending.fireTime.ToString("dd HH:mm"));
        }
        return times;
    }
};

TEST_F(Reminders, ComeTwiceADayOnlyWhileThePlayerIsAway) {
    EXPECT_EQ(LeaveAt(10, 57).front(), "12 11:00"); // the test notification
    // With logging off the test notification is no longer scheduled, and the regular times stand
    // alone.
    Log::SetEnabled(false);
    const auto times = LeaveAt(10, 15);
    // Two a day for a week: 20:00 on the 12th, both times on the 13th to the 18th, and 08:00 on
    // the 19th make 1 + 12 + 1 = 14.
    ASSERT_THAT(times, SizeIs(14));
    EXPECT_EQ(times.front(), "12 20:00");
    EXPECT_EQ(times.back(), "19 08:00");
    EXPECT_EQ(LeaveAt(19, 5).front(), "13 08:00");
    EXPECT_EQ(LeaveAt(23, 0).front(), "13 08:00");
    // 08:00 is seven and a half hours away and is skipped, while the nine hours from 23:00 to
    // 08:00 are enough. A reminder that would come too soon after leaving is left out.
    EXPECT_EQ(LeaveAt(0, 30).front(), "12 20:00");
    App().SetFocused(true);
    EXPECT_EQ(Service<platform::LocalNotifications>().Pending().size(), 0U);
}

TEST_F(Reminders, ExtraOnesArePartOfEverySchedule) {
    ThirdPartyConfig::Ins()->pushNotiConfig.contents.clear();
    PushNotification::AddNotification("Egg", "Hatched", DateTime(2031, 3, 12, 15));
    // A number of seconds counts from each departure, not from this call: leaving at 12:00 gives
    // 13:00, leaving at 16:00 gives 17:00. A fixed date is dropped once it has passed.
    const int delayed = PushNotification::AddNotification("Hoard", "Full", 3600);
    // Removing an id that was never given out changes nothing.
    PushNotification::RemoveNotification(-1);
    EXPECT_THAT(LeaveAt(12, 0), ElementsAre("12 15:00", "12 13:00"));
    EXPECT_THAT(LeaveAt(16, 0), ElementsAre("12 17:00"));
    PushNotification::RemoveNotification(delayed);
    EXPECT_THAT(LeaveAt(16, 0), IsEmpty());
}

TEST_F(Reminders, AManualClearKeepsThemUntilEachIsCancelled) {
    ThirdPartyConfig::Ins()->pushNotiConfig.contents.clear();
    PushNotification::AddNotification("Egg", "Hatched", 3600);
    PushNotification::AddNotification("Hoard", "Full", 7200);
    ASSERT_THAT(LeaveAt(12, 0), SizeIs(2));
    PushNotification::Ins()->ManualClearNotification = true;
    App().SetFocused(true);
    auto& device = Service<platform::LocalNotifications>();
    ASSERT_EQ(device.Pending().size(), 2U);
    PushNotification::Ins()->CancelNotification(device.Pending().begin()->first);
    EXPECT_EQ(device.Pending().size(), 1U);
    // While the manual flag is set, this leaves the remaining notification alone, just as
    // returning to the game did.
    PushNotification::ClearAll();
    EXPECT_EQ(device.Pending().size(), 1U);
}

class StoreUpdate : public EngineTest {
protected:
    static platform::LocalAppUpdates& Store() { return Service<platform::LocalAppUpdates>(); }

    bool Starts(std::optional<int> staleness = 1, bool autoUpdate = true) {
        GlobalConfig::Ins()->autoUpdate = autoUpdate;
        Store().offer = {true, staleness, true};
        // Without this, a Start from an earlier call would be counted again.
        Store().ClearJournal();
        GameUpdator::Ins()->CheckForUpdate();
        RunFrames(3);
        return !Store().Calls("Start").empty();
    }

    void Advance(UpdateStatus status, float progress) {
        Store().Advance(status, progress);
        RunFrames(3);
    }
};

TEST_F(StoreUpdate, StartsOnlyWhenAllowedAndStaleEnough) {
    GlobalConfig::Ins()->stalenessDays = 3;
    EXPECT_FALSE(Starts(3, false));
    EXPECT_FALSE(Starts(2));
    // An unknown staleness does not satisfy a limit of 3 days, but it does pass when the limit is
    // 0, as below.
    EXPECT_FALSE(Starts(std::nullopt));
    EXPECT_TRUE(Starts(3));
    Advance(UpdateStatus::Downloaded, 1);
    // Nobody listens to OnAskForInstallUpdate here, and the install follows by itself. The next
    // test adds a listener, and then it waits for InstallUpdate.
    EXPECT_THAT(Store().Calls("Install"), SizeIs(1));

    GlobalConfig::Ins()->stalenessDays = 0;
    GlobalConfig::Ins()->updateType = 1;
    EXPECT_TRUE(Starts(std::nullopt));
    Advance(UpdateStatus::Canceled, 0);
    EXPECT_EQ(TakeErrors("StartImmediateUpdate should not be reach"), 1);
}

TEST_F(StoreUpdate, OnlyAFinishedDownloadIsOfferedAndTheBarGoesEitherWay) {
    const auto bar = Build(R"({"base": "ui/Bar", "components": {"ProgressBar": {"targets": ["Fill"]},
        "kessor.UIGameUpdateProgressor": {"progressor": "."}}})");
    int offers = 0;
    GameUpdator::OnAskForInstallUpdate->Add(NoOwner, [&] { ++offers; });
    // Downloaded has to be last: offers is never reset, so its expected totals are 0, 0 and 1.
    for (const auto end : {UpdateStatus::Failed, UpdateStatus::Canceled, UpdateStatus::Downloaded}) {
        const int expected = end == UpdateStatus::Downloaded ? 1 : 0;
        ASSERT_TRUE(Starts());
        EXPECT_FALSE(bar->FindChild("Fill")->IsActive());
        Advance(UpdateStatus::Downloading, 0.5f);
        EXPECT_TRUE(bar->FindChild("Fill")->IsActive());
        EXPECT_EQ(bar->Get<platform::ProgressBar>()->Progress(), 0.5f);
        Advance(end, 1);
        EXPECT_FALSE(bar->FindChild("Fill")->IsActive());
        EXPECT_EQ(offers, expected);
        EXPECT_THAT(Store().Calls("Install"), IsEmpty());
        GameUpdator::InstallUpdate();
        // The repeated call must not install twice, and after a failed or canceled download
        // neither call installs anything.
        GameUpdator::InstallUpdate();
        EXPECT_THAT(Store().Calls("Install"), SizeIs(expected));
    }
}

TEST_F(StoreUpdate, TheStorePageFollowsOnlyAReviewThatWasShown) {
    // The failing review goes first because opened addresses add up; a page opened by it would
    // already break the count of 0.
    for (const Fault fault : {Fault::Fail, Fault::None}) {
        Service<platform::LocalAppReview>().SetFault(fault, "Launch");
        GameRating::Show();
        RunFrames(4);
        EXPECT_THAT(platform::ServiceOrDefault<platform::AddressOpener>().Opened(),
                    SizeIs(fault == Fault::None ? 1 : 0));
    }
}

using WebHostBridge = EngineTest;

TEST_F(WebHostBridge, ThePagesMessagesReachTheEventsAndTheWaitingQuery) {
    FBInstantPlugin::Initialize();
    FBInstantPlugin::Initialize();
    EXPECT_THAT(Service<platform::LocalWebHost>().Calls("InitializeJS"), SizeIs(1));
    // Sends a message to the named scene object as the page would, with one argument even where
    // the message carries no text. It also checks that somebody received it.
    const auto send = [](const char* message, const JsonValue& text = {}) {
        EXPECT_TRUE(platform::Scene::Send(*platform::Scene::Find("FBInstantObject"), message, {&text, 1}));
    };
    int ready = 0;
    FBInstantPlugin::OnRewardedAdReadyEvent->Add(NoOwner, [&] { ++ready; });
    send("OnRewardedAdLoaded");
    EXPECT_EQ(ready, 1);

    // The page answers with the query, a bar and the content. The query is what ties an answer to
    // the waiting call, so it must match character for character.
    const std::string query = "/me?fields=id,name,picture.width(128).height(128)";
    const auto profile = FBInstantPlugin::GetMyProfile();
    // Neither an answer without a bar nor one for another query may complete the waiting profile.
    send("OnGraphCallbackDone", query);
    send("OnGraphCallbackDone", "/other|{}");
    EXPECT_FALSE(profile.IsDone());
    // Only the first bar separates query and content, so the one inside the name survives.
    send("OnGraphCallbackDone", query + R"(|{"name": "A|B", "picture": {"data": {"width": 128}}})");
    // The query is already answered, and a late error does not change its result.
    send("OnGraphCallbackError", query + "|too late");
    EXPECT_EQ(profile.Result().value().name, "A|B");
    EXPECT_EQ(profile.Result().value().picture.data.width, 128);

    const auto refused = FBInstantPlugin::GetMyProfile();
    send("OnGraphCallbackError", query + "|denied");
    // A refused query ends with an empty result and a logged error instead of leaving the caller
    // waiting.
    EXPECT_FALSE(refused.Result());
    EXPECT_EQ(TakeErrors("denied"), 1);
}

} // namespace
} // namespace kessor
