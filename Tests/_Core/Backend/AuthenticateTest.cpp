/*
 * Drives sign-in, account linking, tokens and Apple credentials against the local platform
 * services and checks which event or error comes out. The fixture subscribes to the four success
 * and failure events and writes them into one text, which Outcome hands over and empties after
 * each operation. Await keeps the engine running until a task ends, so nothing here finishes
 * unless frames are driven. Owner, faults and support flags are set on the services before the
 * call they are meant to affect, and they stay in force for the rest of that test.
 */
#include "_Core/Scripts/Backend/Auth/Authenticate.h"

#include "Platform/Services/Local/LocalCloudFunctions.h"
#include "Platform/Services/Local/LocalIdentities.h"
#include "Platform/Services/Local/LocalSignIn.h"
#include "Platform/Storage/Preferences.h"
#include "Tests/Support/Fixtures.h"
#include "_Core/Scripts/Backend/Auth/CloudFunctionHelper.h"
#include "_Core/Scripts/Backend/Auth/SignInWithAppleHelper.h"
#include "_Core/Scripts/Backend/FirebaseManager.h"

namespace kessor {
namespace {

using platform::Fault;
using platform::Service;

class SignInService : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Events are appended with no separator, so an operation that raised two would give
        // "user:user:" and fail the exact comparisons below.
        const auto succeeded = [this](const FirebaseUser& user) { events += "user:" + user.displayName; };
        const auto failed = [this](AuthError code) { events += "error:" + std::to_string(static_cast<int>(code)); };
        Authenticate::authenticateSuccess->Add(NoOwner, succeeded);
        Authenticate::linkAccountSuccess->Add(NoOwner, succeeded);
        Authenticate::authenticateFailed->Add(NoOwner, failed);
        Authenticate::linkAccountFailed->Add(NoOwner, failed);
    }

    template <class T>
    T Await(Task<T> task) {
        RunUntil([&] { return task.IsDone(); });
        // An exception inside the task comes out here, which is what the EXPECT_THROW and ErrorOf
        // checks around Await rely on.
        return task.Result();
    }

    /// Every event that the operation raises.
    std::string Outcome(Task<> operation) {
        Await(std::move(operation));
        // Emptying the text while returning it keeps one operation's events out of the next one's
        // result.
        return std::exchange(events, {});
    }

    static platform::LocalSignIn& Accounts() { return Service<platform::LocalSignIn>(); }
    static bool RemembersAppleUser() { return platform::Preferences::HasKey("kessor_appleUserId"); }

    std::string events;
};

TEST_F(SignInService, EachProviderSignsInAndLendsItsNameUnlessThePlayerBacksOut) {
    // Apple has to be switched on. The next test leaves this flag alone, and there the Apple login
    // ends in "error:0".
    Service<platform::LocalAppleAccount>().supported = true;
    const auto providers = {AuthType::Google, AuthType::PlayGames, AuthType::GameCenter, AuthType::Apple};
    EXPECT_EQ(Outcome(Authenticate::Login(AuthType::Anonymous)), "user:");
    for (const AuthType type : providers) {
        EXPECT_EQ(Outcome(Authenticate::Login(type)), "user:Player") << platform::EnumName(type);
        EXPECT_FALSE(Logged(Authenticate::Credential().value().secret));
    }
    // The name is taken over at the first sign-in only: the existing Google account still reports
    // "Player" after its owner is renamed.
    Service<platform::LocalIdentities>().owner->name = "Renamed";
    EXPECT_EQ(Outcome(Authenticate::Login(AuthType::Google)), "user:Player");

    // Having no owner plays the part of a player who backs out. All four providers then fail with
    // code 0, and the Google text is logged once.
    Service<platform::LocalIdentities>().owner.reset();
    for (const AuthType type : providers) EXPECT_EQ(Outcome(Authenticate::Login(type)), "error:0");
    EXPECT_EQ(TakeErrors("GetGoogleCredential - Canceled - "), 1);
}

TEST_F(SignInService, EveryFailedSignInEndsInOneEvent) {
    EXPECT_EQ(Outcome(Authenticate::Login(AuthType::Facebook)), "error:0");
    EXPECT_EQ(TakeErrors("Credential of Facebook is not avaiable"), 1);
    EXPECT_EQ(Outcome(Authenticate::Login(AuthType::Apple)), "error:0");
    EXPECT_EQ(Outcome(Authenticate::LoginWithCredential(platform::AuthCredential::ForGoogle("forged"))), "error:3");
    // An empty credential is a caller's mistake and throws, where a forged one is reported through
    // the failure event with code 3.
    EXPECT_EQ(ErrorOf([&] { Outcome(Authenticate::LoginWithCredential({})); }), "Credential is null");

    Await(Authenticate::CreateUserWithEmailAndPassword("a@b.invalid", "secret"));
    EXPECT_EQ(Outcome(Authenticate::LoginWithEmail("a@b.invalid", "wrong")), "error:7");
    // Even the right password ends in a failure event, code 74, while CurrentUser holds a user.
    // The event alone therefore does not tell whether somebody is signed in.
    EXPECT_EQ(Outcome(Authenticate::LoginWithEmail("a@b.invalid", "secret")), "error:74");
    EXPECT_TRUE(Accounts().CurrentUser());
    Accounts().SetFault(Fault::Malformed);
    EXPECT_EQ(Outcome(Authenticate::LoginWithEmail("a@b.invalid", "secret")), "error:0");
    Accounts().SetFault(Fault::Offline);
    EXPECT_EQ(Outcome(Authenticate::Login(AuthType::Anonymous)), "error:2");
}

TEST_F(SignInService, AccountOperationsFailCleanly) {
    // With nobody signed in the three operations answer differently: an error text, an exception
    // and an empty user. The empty journal shows that none of them got as far as the sign-in
    // service.
    EXPECT_EQ(Await(Authenticate::UpdatePasswordAsync("secret")).error, "Unknown error");
    EXPECT_THROW(Await(Authenticate::ReauthenticateWithPassword("secret")), platform::NullReferenceError);
    EXPECT_EQ(Await(Authenticate::UpdateUserProfile({})).displayName, "");
    EXPECT_THAT(Accounts().Journal(), testing::IsEmpty());
    Await(Authenticate::Login(AuthType::Google));
    // A rejection by the service is given as its numeric code in text form, here "8" for a
    // password of four characters.
    EXPECT_EQ(Await(Authenticate::UpdatePasswordAsync("tiny")).error, "8");
    EXPECT_EQ(ErrorOf([&] { Await(Authenticate::DeleteAccount()); }), "DeleteAccount Not support this platform");
}

TEST_F(SignInService, TokenAndSocialUserNeedSomebodyToBeThere) {
    EXPECT_THROW(Await(FirebaseManager::TokenAsync()), platform::NullReferenceError);
    Await(Authenticate::Login(AuthType::Google));
    const std::string token = Await(FirebaseManager::TokenAsync());
    // Passing false returns the token already held, while the default call fetches a new one. This
    // check must come first, because the next line replaces the held token.
    EXPECT_EQ(Await(FirebaseManager::TokenAsync(false)), token);
    EXPECT_NE(Await(FirebaseManager::TokenAsync()), token);
    EXPECT_FALSE(Logged(token));

    EXPECT_EQ(Await(Authenticate::LoadSocialUser()).userName, "Player");
    // The Firebase user from the Google login is still there, so the failure comes from the
    // missing owner alone.
    Service<platform::LocalIdentities>().owner.reset();
    EXPECT_EQ(ErrorOf([&] { Await(Authenticate::LoadSocialUser()); }), "Failed to Authenticate In PlayGamesPlatform");
}

TEST_F(SignInService, OneLinkRunsAtATimeAndKeepsTheAccount) {
    EXPECT_EQ(ErrorOf([&] { Outcome(Authenticate::LinkAccount(AuthType::Google)); }),
              "Can not link account with non-auth user");
    Outcome(Authenticate::Login(AuthType::Anonymous));
    const std::string guest = Accounts().CurrentUser().value().userId;
    EXPECT_THROW(Outcome(Authenticate::LinkAccount(AuthType::Anonymous)), platform::ArgumentError);

    // Started but not awaited, so that the second link meets one in progress. That second call
    // ends without any event, and the first still succeeds afterwards.
    const auto link = Authenticate::LinkAccount(AuthType::Google);
    EXPECT_EQ(Outcome(Authenticate::LinkAccount(AuthType::PlayGames)), "");
    EXPECT_EQ(Outcome(link), "user:Player");
    // Linking adds a provider to the guest's account and keeps its user id, so what is stored
    // under that id stays reachable.
    EXPECT_EQ(Accounts().CurrentUser().value().userId, guest);
    EXPECT_EQ(Outcome(Authenticate::LinkAccount(AuthType::Google)), "error:10");
    EXPECT_EQ(Outcome(Authenticate::LinkAccount(AuthType::Apple)), "error:25");
    // Both failed links have to release the flag as well, or no later link could start.
    EXPECT_FALSE(Authenticate::Linking());
}

TEST_F(SignInService, AppleFallsBackToTheFullSignInAndForgetsARevokedUser) {
    auto& apple = Service<platform::LocalAppleAccount>();
    apple.supported = true;
    const std::string nonce = Await(SignInWithAppleHelper::GetCredential()).value().rawNonce;
    // The allowed set has no W: 10 digits, 25 capitals, 26 small letters and 3 signs make 64
    // characters.
    EXPECT_THAT(nonce, testing::MatchesRegex("[0-9A-VX-Za-z._-]{32}"));
    EXPECT_NE(Await(SignInWithAppleHelper::GetCredential()).value().rawNonce, nonce);
    // Two credentials but one Login call: the second was obtained without the full sign-in, yet
    // with a fresh nonce.
    EXPECT_THAT(apple.Calls("Login"), testing::SizeIs(1));
    EXPECT_TRUE(RemembersAppleUser());

    const std::string code = Await(SignInWithAppleHelper::GetAuthorizationCode()).value();
    const std::string token = Await(CloudFunctionHelper::GetRefreshToken(code));
    EXPECT_NE(token, "");
    EXPECT_FALSE(Logged(token));
    EXPECT_TRUE(Await(CloudFunctionHelper::RevokeToken(code)));
    RunFrames(2);
    EXPECT_FALSE(RemembersAppleUser());

    // Signing in again stores the user id anew; otherwise the check after the status query would
    // pass without proving anything.
    Await(SignInWithAppleHelper::GetCredential());
    // The id asked about is not the stored one, yet the NotFound answer still clears the stored
    // one.
    EXPECT_EQ(Await(SignInWithAppleHelper::CheckCredentialStatusForUserId("stranger")),
              platform::AppleCredentialState::NotFound);
    EXPECT_FALSE(RemembersAppleUser());

    Await(SignInWithAppleHelper::GetCredential());
    ASSERT_TRUE(RemembersAppleUser());
    Authenticate::AppleAccountLogout();
    EXPECT_FALSE(RemembersAppleUser());
}

TEST_F(SignInService, BadTokenAnswersGiveTheFallBacks) {
    auto& functions = Service<platform::LocalCloudFunctions>();
    // A token counts only with a numeric result of 0 and a refresh_token that is text. The text
    // "0" and the number 5 are refused just like a broken or empty answer.
    for (const char* answer : {R"({"result": 1, "refresh_token": "t"})", R"({"result": 0})", "[]", "{", "{}",
                               R"({"result": "0", "refresh_token": "t"})", R"({"result": 0, "refresh_token": 5})"}) {
        functions.fixedAnswers.Set("apple-getrefreshtoken", answer);
        EXPECT_EQ(Await(CloudFunctionHelper::GetRefreshToken("code")), "") << answer;
    }
    EXPECT_FALSE(Await(CloudFunctionHelper::RevokeToken("unknown")));
    functions.SetFault(Fault::Offline);
    EXPECT_FALSE(Await(CloudFunctionHelper::RevokeToken("code")));
    // One error in total for seven bad answers and two failed revocations, so callers must look at
    // the returned value and not at the log.
    EXPECT_THAT(TakeAllErrors(), testing::SizeIs(1));
}

} // namespace
} // namespace kessor
