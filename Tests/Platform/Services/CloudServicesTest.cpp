#include "Platform/Core/Files.h"
#include "Platform/Core/Notices.h"
#include "Platform/Crypto/Hashing.h"
#include "Platform/Net/Network.h"
#include "Platform/Services/Local/LocalCloud.h"
#include "Platform/Services/Local/LocalCloudFunctions.h"
#include "Platform/Services/Local/LocalDevice.h"
#include "Platform/Services/Local/LocalDocumentStore.h"
#include "Platform/Services/Local/LocalIdentities.h"
#include "Platform/Services/Local/LocalSignIn.h"
#include "Platform/Services/Local/LocalTracking.h"
#include "Platform/Services/Local/ServiceRecords.h"
#include "Platform/Storage/Database.h"
#include "Tests/Platform/Services/ServiceTest.h"

#include <fstream>
#include <thread>

namespace platform {
namespace {

using testing::HasSubstr;
using testing::Not;

JsonValue Json(std::string_view text) {
    return JsonValue::Parse(text);
}

class LocalCloudTest : public ServiceTest {
protected:
    static LocalDocumentStore& Documents() { return Service<LocalDocumentStore>(); }

    JsonValue Call(const std::string& name, std::string_view request = "null") {
        return Json(Answer(Service<CloudFunctions>().Call(name, Json(request))).AsText());
    }

    const DocumentAddress player{"Users", "7"};
};

TEST_F(LocalCloudTest, EachDamagedRecordIsSetAsideWithItsTextAndTheRestReadOn) {
    for (const char* id : {"a", "b", "c", "d"}) ServiceRecords::Put("note/x", id, JsonValue::Object{{"id", id}});
    const std::vector<std::pair<std::string, SqlValue>> damage = {
        {"b", "{\"id\": \"b"}, {"c", "5"}, {"d", Bytes{0xff, '{'}}};
    for (const auto& [id, body] : damage) {
        Database::Shared().Execute("UPDATE service_records SET body = ? WHERE id = ?", {body, id});
    }
    EXPECT_EQ(JsonValue(ServiceRecords::All("note/x", ServiceRecords::MustBeObject)), Json(R"([{"id": "a"}])"));
    EXPECT_EQ(TakeErrors("The note/x record \""), 3);
    const auto notice = Notices::Take();
    ASSERT_TRUE(notice);
    // Its name and its folder on lines of their own, which a notice never breaks inside a name.
    EXPECT_THAT(notice->text, HasSubstr("kept as\nstorage.db.damaged-note_x-b-1\nin the folder\n"));
    EXPECT_FALSE(Notices::Take()) << "one notice for all of them";
    const auto kept = [&](std::string_view id) {
        return ReadWholeFile(fmt::format("{}/storage.db.damaged-note_x-{}-1", setup.dataFolder.string(), id));
    };
    EXPECT_EQ(kept("b"), "{\"id\": \"b");
    EXPECT_EQ(kept("c"), "5");
    EXPECT_EQ(kept("d"), "\xff{");

    Restart();
    EXPECT_EQ(ServiceRecords::Find("note/x", "b"), std::nullopt);
    EXPECT_EQ(ServiceRecords::All("note/x").size(), 1U);
}

TEST_F(LocalCloudTest, RecordsThatReadButDoNotFitAreSetAsideAsTheDamagedAre) {
    const auto kept = [&](std::string_view name) {
        return ReadWholeFile(fmt::format("{}/storage.db.damaged-{}-1", setup.dataFolder.string(), name));
    };
    // A timer's end that is not a time would fail every read of the player's timers.
    Call("syncdate-pushseconds", R"({"key": "p", "ids": [4], "values": [600]})");
    ServiceRecords::Put("timers", "p", Json(R"({"4": 1, "777": "x"})"));
    EXPECT_EQ(Call("syncdate-gets", R"({"key": "p"})"), Json("{}"));
    EXPECT_EQ(TakeErrors("The timers record \"p\" is damaged (expected a whole number"), 1);
    EXPECT_EQ(kept("timers-p"), R"({"4":1,"777":"x"})");
    EXPECT_EQ(Call("syncdate-gets", R"({"key": "p"})"), Json("{}"));

    // A document is set aside once its reader finds that it does not fit.
    Documents().SetStored(player, Json(R"({"LoginDay": "x"})"));
    EXPECT_FALSE(Documents().SetAside(player, Json(R"({"LoginDay": "y"})"), "spoilt on its way"));
    EXPECT_TRUE(Documents().SetAside(player, Json(R"({"LoginDay": "x"})"), "LoginDay: expected a whole number"));
    EXPECT_EQ(TakeErrors("The document/Users record \"7\" is damaged (LoginDay: expected a whole number)"), 1);
    EXPECT_EQ(kept("document_Users-7"), R"({"LoginDay":"x"})");
    EXPECT_EQ(Answer(Documents().Read(player)), std::nullopt);
    EXPECT_FALSE(Documents().SetAside(player, Json(R"({"LoginDay": "x"})"), "gone already"));
    EXPECT_EQ(Notices::Take()->title, "Saved data damaged");
    EXPECT_FALSE(Notices::Take());
}

TEST_F(LocalCloudTest, DocumentsTakeOrderedDottedUpdatesAndSurviveACrash) {
    EXPECT_EQ(Answer(Documents().Read(player)), std::nullopt);
    EXPECT_THAT(FailureOf(Documents().Update(player, {{"a", 1}})), HasSubstr("no document"));

    const DateTime moment(2031, 5, 6, 7, 8, 9);
    Documents().Write(player, Json(R"({"Shops": null, "Coins": {"1": 0.1, "2": 5}})"));
    Answer(Documents().Update(
        player, {{"Shops.3.Sold", true}, {"Coins.2", 6}, {"Arena", Json(R"({"Exp": 1})")}, {"Arena.Exp", 2}}));
    EXPECT_THAT(FailureOf(Documents().Update(player, {{"Coins.2", 99}, {"Coins..2", 1}})), HasSubstr("empty step"));
    Kill();
    Start();
    EXPECT_EQ(Answer(Documents().Read(player))->ToString(),
              R"({"Shops":{"3":{"Sold":true}},"Coins":{"1":0.1,"2":6},"Arena":{"Exp":2}})");

    Answer(Documents().Update(player, {{"Next", ToTimestamp(moment)}}));
    EXPECT_EQ(FromTimestamp((*Answer(Documents().Read(player)))["Next"]), moment);
    Answer(Documents().Delete(player));
    EXPECT_EQ(Answer(Documents().Read(player)), std::nullopt);
}

TEST_F(LocalCloudTest, FaultsHitTheChosenOperationAndStalledAnswersKeepTheirOrder) {
    Documents().SetFault(Fault::Fail, "Read");
    Answer(Documents().Write(player, Json("{}")));
    EXPECT_THAT(FailureOf(Documents().Read(player)), HasSubstr("refused"));
    Documents().SetFault(Fault::Malformed);
    EXPECT_FALSE(Answer(Documents().Read(player))->IsObject());

    Documents().SetFault(Fault::Stall);
    const auto first = Documents().Update(player, {{"n", 1}});
    RunSeconds(1);
    Documents().Update(player, {{"n", 2}});
    EXPECT_FALSE(first.IsDone());
    Documents().SetFault(Fault::None);
    EXPECT_EQ(Answer(Documents().Read(player)), Json(R"({"n": 2})"));

    Network::SetReachability(Reachability::NotReachable);
    EXPECT_THAT(FailureOf(Documents().Read(player)), HasSubstr("cannot be reached"));
}

TEST_F(LocalCloudTest, ARequestMadeInsideAnotherServicesAnswerWaitsForTheNextFrame) {
    std::optional<Task<>> second;
    Service<CloudFunctions>().Call("arena-get", {}).WhenDone(NoOwner, [&] { second = Documents().Delete(player); });
    Documents().Read(player);
    RunFrames();
    Answer(second.value());
}

TEST_F(LocalCloudTest, TimersCountDownAcrossRunsAndEndAtLocalMidnight) {
    constexpr double day = 86'400;
    const auto batch = Call("syncdate-pushseconds", R"({"key": "p", "ids": [4, 5], "values": [600, 7200]})");
    EXPECT_EQ(batch, Json(R"([{"id": 4, "seconds": 600}, {"id": 5, "seconds": 7200}])"));
    const auto days = Call("syncdate-pushdays", R"({"key": "p", "ids": [1], "values": [1]})");
    EXPECT_NEAR(days.AsArray().at(0)["seconds"].AsDouble(), day / 2, 1);
    EXPECT_NEAR(Call("syncdate-pushweek", R"({"key": "p", "id": 2, "week": 2})")["seconds"].AsDouble(), 13.5 * day, 1);
    EXPECT_NEAR(Call("syncdate-pushmonth", R"({"key": "p", "id": 3, "month": 1})")["seconds"].AsDouble(), 30.5 * day,
                1);

    Restart(TimeSpan::FromHours(1));
    EXPECT_NEAR(Call("syncdate-get", R"({"key": "p", "id": 4})")["seconds"].AsDouble(), -3000, 1);
    EXPECT_NEAR(Call("syncdate-gets", R"({"key": "p"})")["5"].AsDouble(), 3600, 1);
    EXPECT_EQ(Call("syncdate-get", R"({"key": "other", "id": 4})"), Json("{}"));
    Call("syncdate-delete", R"({"key": "p"})");
    EXPECT_EQ(Call("syncdate-gets", R"({"key": "p"})"), Json("{}"));

    EXPECT_THROW(Call("syncdate-pushdays", R"({"key": "p", "ids": [1], "values": []})"), ServiceError);
    EXPECT_THROW(Call("syncdate-get"), ServiceError);
    EXPECT_THROW(Call("no-such-function"), ServiceError);
}

TEST_F(LocalCloudTest, TheNextSeasonBeginsWhenTheServerSaidItWould) {
    const auto before = Call("arena-get");
    Restart(TimeSpan::FromSeconds(before["seconds"].AsDouble() - 5));
    EXPECT_EQ(Call("arena-get")["season"], before["season"]);
    Restart(TimeSpan::FromSeconds(10));
    EXPECT_EQ(Call("arena-get")["season"].AsLong(), before["season"].AsLong() + 1);
}

TEST_F(LocalCloudTest, FetchedSettingsBeatDefaultsAndOutlastARestartAndABadFile) {
    const auto settings = []() -> auto& { return Service<RemoteSettings>(); };
    settings().SetDefault("gate", "3");
    EXPECT_FALSE(Answer(settings().FetchAndActivate()));
    LocalRemoteSettings::Publish({{"gate", 9}, {"on", true}, {"word", "yes"}});
    EXPECT_EQ(settings().Value("gate") + settings().Value("word"), "3");
    EXPECT_TRUE(Answer(settings().FetchAndActivate()));

    Restart();
    std::ofstream(Application::Setup().dataFolder / LocalRemoteSettings::fileName) << "[1,";
    EXPECT_THAT(FailureOf(settings().FetchAndActivate()), HasSubstr("remote-settings.json"));
    EXPECT_EQ(settings().Value("gate") + settings().Value("on") + settings().Value("word"), "9trueyes");
}

TEST_F(LocalCloudTest, TheDependencyCheckAnswersFromAnotherThread) {
    auto thread = std::this_thread::get_id();
    Answer(Service<CloudRuntime>().CheckDependencies([&](DependencyStatus) { thread = std::this_thread::get_id(); }));
    EXPECT_NE(thread, std::this_thread::get_id());
}

TEST_F(LocalCloudTest, WhatIsKeptForInspectionIsBounded) {
    for (int i = 0; i < 1200; ++i) {
        Service<Analytics>().LogEvent("tap", {{"n", i}});
        Service<Notifications>().Schedule({});
    }
    const auto taps = Service<LocalAnalytics>().Events("tap");
    EXPECT_EQ(taps.size(), LocalService::journalLimit);
    EXPECT_EQ(taps.back()["n"], 1199);
    EXPECT_EQ(Service<LocalNotifications>().Pending().size(), LocalNotifications::pendingLimit);

    // A game that plays for hours keeps none of it, and the services work the same.
    LocalService::KeepJournals(false);
    Service<Analytics>().LogEvent("tap", {{"n", 1200}});
    EXPECT_EQ(Service<LocalAnalytics>().Events("tap").back()["n"], 1199);
    Service<LocalAnalytics>().ClearJournal();
    Service<Analytics>().LogEvent("tap", {{"n", 1201}});
    EXPECT_TRUE(Service<LocalAnalytics>().Journal().empty());
    EXPECT_EQ(Service<LocalNotifications>().Pending().size(), LocalNotifications::pendingLimit);
}

TEST_F(LocalCloudTest, AnUpdateInstallsOnlyOnceItHasBeenDownloaded) {
    auto& updates = Service<LocalAppUpdates>();
    EXPECT_FALSE(Answer(updates.Check()).available);
    updates.offer.available = true;
    const auto request = updates.Start(UpdateFlow::Flexible, false);
    updates.Advance(UpdateStatus::Downloading, 0.5f);
    EXPECT_THROW(Answer(updates.Install()), ServiceError);
    EXPECT_FALSE(request->done);
    updates.Advance(UpdateStatus::Downloaded, 1);
    EXPECT_TRUE(request->done);
    Answer(updates.Install());
    EXPECT_FALSE(Answer(updates.Check()).available);
}

class LocalSignInTest : public ServiceTest {
protected:
    static LocalSignIn& Auth() { return Service<LocalSignIn>(); }

    template <class T>
    AuthError CodeOf(Task<T> task, bool wrapped = false) {
        try {
            Answer(task);
        } catch (const AuthFailure& failure) {
            EXPECT_FALSE(wrapped);
            return failure.code;
        } catch (const WrappedFailure& failure) {
            EXPECT_TRUE(wrapped);
            return failure.CauseCode().value();
        }
        return AuthError::None;
    }

    AuthCredential Google() {
        Service<GoogleAccount>().Configure({.requestIdToken = true});
        return AuthCredential::ForGoogle(Answer(Service<GoogleAccount>().Authenticate()).idToken);
    }
};

TEST_F(LocalSignInTest, AnAnonymousUserSurvivesRestartsAndCanBeLinked) {
    const std::string id = Answer(Auth().Anonymously())->userId;
    Restart();
    EXPECT_TRUE(Auth().CurrentUser().value().isAnonymous);
    EXPECT_EQ(Answer(Auth().Anonymously())->userId, id);

    EXPECT_EQ(CodeOf(Auth().Link(id, AuthCredential::ForGoogle("forged"))), AuthError::BadCredential);
    EXPECT_FALSE(Answer(Auth().Link(id, Google()))->isAnonymous);
    EXPECT_EQ(CodeOf(Auth().Link(id, Google())), AuthError::AlreadyLinked);

    Auth().SignOut();
    EXPECT_FALSE(Auth().CurrentUser());
    const std::string other = Answer(Auth().Anonymously())->userId;
    EXPECT_EQ(CodeOf(Auth().Link(other, Google())), AuthError::CredentialTaken);
    EXPECT_EQ(CodeOf(Auth().UpdateProfile(id, "Thief", "")), AuthError::NotSignedIn);
    EXPECT_EQ(Answer(Auth().WithCredential(Google()))->userId, id);
}

TEST_F(LocalSignInTest, ADamagedAccountOrSessionIsSetAsideAndTheOthersStillSignIn) {
    const std::string id = Answer(Auth().WithCredential(Google()))->userId;
    Auth().SignOut();
    const std::string other = Answer(Auth().Anonymously())->userId;
    Database::Shared().Execute("UPDATE service_records SET body = ? WHERE kind = 'account' AND id = ?",
                               {R"({"logins": 5})", other});
    Database::Shared().Execute("UPDATE service_records SET body = '5' WHERE kind = 'session'");
    EXPECT_FALSE(Auth().CurrentUser());
    EXPECT_EQ(TakeErrors("The session record \"current\" is damaged"), 1);
    EXPECT_EQ(Answer(Auth().WithCredential(Google()))->userId, id);
    EXPECT_EQ(TakeErrors("The account record \"" + other + "\" is damaged"), 1);
}

TEST_F(LocalSignInTest, PasswordAccountsAreVerifiedChangedAndReset) {
    const std::string mail = "ann@home.invalid";
    EXPECT_EQ(CodeOf(Auth().CreateUser("ann", "first secret")), AuthError::BadEmail);
    EXPECT_EQ(CodeOf(Auth().CreateUser(mail, "short")), AuthError::WeakPassword);
    const std::string id = Answer(Auth().CreateUser(mail, "first secret"))->userId;
    EXPECT_EQ(CodeOf(Auth().CreateUser("ANN@home.invalid", "first secret")), AuthError::EmailTaken);
    EXPECT_THAT(JsonValue(ServiceRecords::All("account")).ToString(), Not(HasSubstr("first secret")));

    EXPECT_FALSE(Auth().FollowVerificationLink(mail));
    Answer(Auth().SendVerificationMail(id));
    EXPECT_FALSE(Auth().CurrentUser()->isEmailVerified);
    EXPECT_TRUE(Auth().FollowVerificationLink(mail));
    EXPECT_TRUE(Auth().CurrentUser()->isEmailVerified);

    EXPECT_EQ(CodeOf(Auth().UpdatePassword(id, "short"), true), AuthError::WeakPassword);
    Answer(Auth().UpdatePassword(id, "second secret"));
    EXPECT_EQ(CodeOf(Auth().Reauthenticate(id, AuthCredential::ForPassword(mail, "first secret"))),
              AuthError::WrongPassword);

    Answer(Auth().SendPasswordResetMail(mail));
    EXPECT_TRUE(Auth().FollowResetLink(mail, "third secret"));
    EXPECT_FALSE(Auth().FollowResetLink(mail, "fourth secret"));
    EXPECT_EQ(CodeOf(Auth().WithEmail(mail, "second secret"), true), AuthError::WrongPassword);
    EXPECT_EQ(Answer(Auth().WithEmail(mail, "third secret"))->userId, id);

    Auth().SetFault(Fault::Offline);
    EXPECT_EQ(CodeOf(Auth().WithEmail(mail, "third secret"), true), AuthError::NoConnection);
    EXPECT_EQ(CodeOf(Auth().Anonymously()), AuthError::NoConnection);
}

TEST_F(LocalSignInTest, AppleAnswersOnlyWhenPumpedAndItsTokenNeedsItsNonce) {
    EXPECT_FALSE(Service<AppleAccount>().IsSupported());
    Service<LocalAppleAccount>().supported = true;
    const auto manager = Service<AppleAccount>().CreateManager();
    const auto quick = manager->QuickLogin("");
    const auto login = manager->Login(0, ToHex(Sha256("nonce")));
    RunFrames(3);
    EXPECT_FALSE(login.IsDone());
    manager->Update();
    EXPECT_THROW(quick.Result(), AppleFailure);

    const AppleIdCredential apple = login.Result().value();
    const auto signIn = [&](const char* nonce) {
        return Auth().WithCredential(
            AuthCredential::ForOAuth(AuthCredential::AppleProvider, apple.identityToken, nonce, ""));
    };
    EXPECT_EQ(CodeOf(signIn("another")), AuthError::BadCredential);
    EXPECT_EQ(CodeOf(signIn("nonce")), AuthError::None);

    const auto resultOf = [&](const char* function) {
        const JsonValue request = JsonValue::Object{{"code", apple.authorizationCode}};
        return Json(Answer(Service<CloudFunctions>().Call(function, request)).AsText())["result"].AsLong();
    };
    bool revoked = false;
    manager->credentialsRevoked = {NoOwner, [&] { revoked = true; }};
    EXPECT_EQ(resultOf("apple-getrefreshtoken"), 0);
    EXPECT_EQ(resultOf("apple-revoketoken"), 0);
    EXPECT_EQ(resultOf("apple-getrefreshtoken"), 1);
    manager->Update();
    EXPECT_TRUE(revoked);
}

} // namespace
} // namespace platform
