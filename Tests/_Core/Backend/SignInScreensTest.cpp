/*
 * Boots the whole game with the cloud profile against local services, and works the account
 * screens by pressing and typing as a player would. Tests inject faults or edit stored documents,
 * then let the boot run until the title scene appears or a time limit passes. Accounts, documents
 * and preferences outlive Restart, which is how the tests look at what a second start does with
 * the state left by the first. A fault without a named call stays in force until it is set back to
 * None.
 */
#include "Platform/Core/Files.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Net/Network.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/Local/LocalCloud.h"
#include "Platform/Services/Local/LocalCloudFunctions.h"
#include "Platform/Services/Local/LocalDevice.h"
#include "Platform/Services/Local/LocalDocumentStore.h"
#include "Platform/Services/Local/LocalPlugins.h"
#include "Platform/Services/Local/LocalSignIn.h"
#include "Platform/Storage/Preferences.h"
#include "Tests/Support/Fixtures.h"
#include "Tests/Support/Scenario.h"
#include "_Core/Scripts/Backend/Auth/AccountPopups.h"
#include "_Core/Scripts/Backend/Auth/AuthenticateNode.h"
#include "_Core/Scripts/Backend/FirebaseManager.h"
#include "_Core/Scripts/PlayerData/UserCurrency.h"
#include "_Core/Scripts/PlayerData/UserData.h"

namespace kessor {
namespace {

using platform::Fault;
using platform::Service;
using testing::IsEmpty;
using testing::SizeIs;

/// A message of the account screens, in the words that the content gives it.
std::string Term(std::string_view term) {
    return platform::Localization::Translate(term);
}

/// The game's own boot scene, with the cloud switched on.
class CloudBoot : public ProgramTest {
protected:
    // Set in the constructor and not yet started, so a test can still choose another profile
    // before it calls Start.
    CloudBoot() { setup.profile = "Cloud"; }

    // Looked up at each call, so no reference to a service is held across a Restart.
    static platform::LocalSignIn& Accounts() { return Service<platform::LocalSignIn>(); }
    static platform::LocalDocumentStore& Documents() { return Service<platform::LocalDocumentStore>(); }

    // Returns false when the time runs out, which some tests expect as proof that the boot is
    // being held up.
    bool ReachesTitle(double seconds = 30) {
        return RunUntil([] { return platform::Scene::Name() == "Title"; }, seconds);
    }
    // Waits up to three seconds for the text, where Sees alone looks at the present screen.
    bool Shows(std::string_view text) {
        return RunUntil([&] { return Sees(text); }, 3);
    }
};

TEST_F(CloudBoot, TheDeviceProfileStartsTheServicesButSignsNobodyIn) {
    setup.profile = "Device";
    Start();
    ASSERT_TRUE(ReachesTitle());
    RunFrames(10);
    // The id is made without any account, as the empty journals below confirm, and must be the
    // same after a restart.
    const std::string id = UserData::UserId();
    EXPECT_NE(id, "");
    EXPECT_THAT(Accounts().Journal(), IsEmpty());
    EXPECT_THAT(Documents().Journal(), IsEmpty());
    EXPECT_EQ(Service<platform::LocalNotifications>().Channels().size(), 1U);
    EXPECT_TRUE(FirebaseManager::IsRemoteConfigFetched());
    // The boot has already fetched the config. After this further notice there must still be a
    // single SetDelayRefresh call.
    FirebaseManager::NotifyRemoteConfigFetchedCompleted(true);
    EXPECT_THAT(Service<platform::LocalPlugins>().Calls("SetDelayRefresh"), SizeIs(1));

    Restart();
    ASSERT_TRUE(ReachesTitle());
    EXPECT_EQ(UserData::UserId(), id);
}

TEST_F(CloudBoot, AGuestIsSignedInOnceAndTheirDocumentIsCreatedAndThenFetched) {
    Start();
    ASSERT_TRUE(ReachesTitle());
    // The document is filed under the id of the account, so value() fails the test here if nobody
    // is signed in.
    const platform::DocumentAddress address{"Users", Accounts().CurrentUser().value().userId};
    EXPECT_EQ(UserData::UserId(), Accounts().CurrentUser()->userId);
    EXPECT_FALSE(UserData::Linked());
    // Gives the new document time to reach the store.
    RunSeconds(10);
    JsonValue document = Documents().Stored(address).value();
    EXPECT_EQ(document["ProfileId"].AsText(), UserData::ProfileId());

    // The stored copy now differs from the local save. Seeing ELSEWHERE after the restart proves
    // that the document was fetched.
    document.Set("ProfileId", "ELSEWHERE");
    Documents().SetStored(address, document);
    Restart();
    ASSERT_TRUE(ReachesTitle());
    // The guest's session carries over, so the second start makes no new anonymous account.
    EXPECT_THAT(Accounts().Calls("Anonymously"), IsEmpty());
    EXPECT_EQ(UserData::ProfileId(), "ELSEWHERE");
}

TEST_F(CloudBoot, ADocumentOfTheWrongFormIsSetAsideAndAnswersOfTheWrongFormHarmNeitherTheSaveNorTheDocument) {
    Start();
    ASSERT_TRUE(ReachesTitle());
    // Gives the save a value that would visibly be lost if damaged data replaced it.
    UserCurrency::Get("Gem")->AddValue(77);
    RunSeconds(1);
    // A lambda, because the same pair has to be read afresh after each restart and compared with
    // the first reading.
    const auto player = [] { return std::pair(UserData::ProfileId(), UserCurrency::Get("Gem")->Value()); };
    const auto before = player();
    const platform::DocumentAddress address{"Users", UserData::UserId()};
    const JsonValue sound = Documents().Stored(address).value();

    // A nested list is the wrong form for each of these fields. The counter matches the number at
    // the end of the file name: ProfileId leaves file 1 and Arena file 5, so earlier copies are
    // not overwritten.
    for (int kept = 1; const char* field : {"ProfileId", "LoginDay", "Currencies", "QuestGroups", "Arena"}) {
        SCOPED_TRACE(field);
        JsonValue damaged = sound;
        damaged.Set(field, JsonValue::Parse("[[]]"));
        Documents().SetStored(address, damaged);
        Restart();
        ASSERT_TRUE(ReachesTitle());
        RunSeconds(1);
        EXPECT_THAT(TakeAllErrors(), testing::Not(IsEmpty()));
        // The local save wins over a document that cannot be read.
        EXPECT_EQ(player(), before);
        // Set aside with its text kept, so that the next start makes the document again.
        EXPECT_EQ(Documents().Stored(address), std::nullopt);
        const auto file = fmt::format("storage.db.damaged-document_Users-{}-{}", UserData::UserId(), kept++);
        EXPECT_EQ(JsonValue::Parse(platform::ReadWholeFile(setup.dataFolder / file)), damaged);
    }

    // In the second half the document is sound and the answers are malformed instead.
    Documents().SetStored(address, sound);
    Restart(TimeSpan::FromDays(2));
    Documents().SetFault(Fault::Malformed);
    Service<platform::LocalCloudFunctions>().SetFault(Fault::Malformed);
    ASSERT_TRUE(ReachesTitle());
    RunSeconds(1);
    EXPECT_THAT(TakeAllErrors(), testing::Not(IsEmpty()));
    EXPECT_EQ(player(), before);
    // A bad answer must not be taken for a bad document, so the stored one is neither set aside
    // nor rewritten.
    EXPECT_EQ(Documents().Stored(address), sound);
}

TEST_F(CloudBoot, TheSignInWaitsForTheBackend) {
    Start();
    // While the runtime stalls, the boot must stay short of the title and make no account call.
    // Lifting the fault lets the same boot go on without a restart.
    Service<platform::LocalCloudRuntime>().SetFault(Fault::Stall);
    EXPECT_FALSE(ReachesTitle(3));
    EXPECT_THAT(Accounts().Journal(), IsEmpty());
    Service<platform::LocalCloudRuntime>().SetFault(Fault::None);
    EXPECT_TRUE(ReachesTitle());
}

TEST_F(CloudBoot, WithoutAConnectionTheBootWaitsAndThenGoesOn) {
    Start();
    platform::Network::SetReachability(platform::Reachability::NotReachable);
    ASSERT_TRUE(Shows("That did not work"));
    // The default asked for is 1, so reading 0 proves that the value was written even though the
    // sign-in failed.
    EXPECT_EQ(platform::Preferences::GetInt(AuthenticateNode::kFirstAuth, 1), 0);
    platform::Network::SetReachability(platform::Reachability::ViaLocalNetwork);
    Press("Play as a guest");
    ASSERT_TRUE(ReachesTitle());

    Restart();
    // This time the player is already signed in. The boot logs errors while it waits, and goes on
    // by itself once the network returns, with nothing to press.
    platform::Network::SetReachability(platform::Reachability::NotReachable);
    EXPECT_FALSE(ReachesTitle(8));
    EXPECT_GT(TakeErrors("The service cannot be reached"), 0);
    platform::Network::SetReachability(platform::Reachability::ViaLocalNetwork);
    EXPECT_TRUE(ReachesTitle());
}

class SignInScreens : public CloudBoot {
protected:
    static constexpr char kEmail[] = "ember@lair.test";

    void SetUp() override {
        Start();
        // With a fresh preference the boot signs a guest in by itself. Writing 0 before the boot
        // gets that far brings up the choice of sign-in instead.
        platform::Preferences::SetInt(AuthenticateNode::kFirstAuth, 0);
        ASSERT_TRUE(Shows("Play as a guest"));
    }

    void TearDown() override {
        // The full passwords typed in these tests begin with this text, so the check catches one
        // that reached the log. It runs before the base fixture is torn down.
        EXPECT_FALSE(Logged("hoard-"));
        CloudBoot::TearDown();
    }

    // The pause lets popups open or close before the next step looks at the screen. Press alone is
    // used where the test waits in some other way.
    void Click(std::string_view what) {
        Press(what);
        RunSeconds(0.6);
    }

    // Typing adds to what the field already holds, so tests build up a text in pieces: ember@lair
    // and then .test.
    void Enter(std::string_view field, std::string_view text) {
        Press(field);
        Type(text);
    }

    // Goes past the entry form with a direct call. Choosing Later leaves the address unverified,
    // and the account has the password hoard-1.
    void CreateAccount() {
        Authenticate::CreateUserWithEmailAndPassword(kEmail, "hoard-1");
        RunFrames(3);
        Click("Later");
    }
};

TEST_F(SignInScreens, ANewAccountSignsInOnceItsAddressIsVerified) {
    Click("Use e-mail");
    Click("NewAccount");
    Enter("NewEmail", "ember@lair");
    Click("Create");
    EXPECT_TRUE(Sees(Term("TXT_EMAIL_INVALID")));
    Enter("NewEmail", ".test");
    // Five characters are refused and the sixth, added below, passes the length check; the next
    // complaint is that the repeated password is still empty.
    Enter("NewPassword", "hoard");
    Click("Create");
    EXPECT_TRUE(Sees(Term("TXT_PASSWORD_TOO_SHORT")));
    Enter("NewPassword", "-");
    Click("Create");
    // Together with the 0.6 seconds inside Click the message has been up for 2.8 seconds and is
    // still there; at 3.2 it must be gone, so it stays for about three.
    RunSeconds(2.2);
    EXPECT_TRUE(Sees(Term("TXT_PASSWORD_MISMATCH")));
    RunSeconds(0.4);
    EXPECT_FALSE(Sees(Term("TXT_PASSWORD_MISMATCH")));
    Enter("RepeatPassword", "hoard-");
    Click("Create");
    Click("Later");
    EXPECT_TRUE(Sees(Term("TXT_ACCOUNT_CREATED")));
    // The label is read from the popup as authored, so a change of wording does not break the
    // test.
    Click(AuthoredText("popups/Info", "Panel/Content/Ok/Label"));

    Enter("Content/Email", kEmail);
    Click("Content/SignIn");
    EXPECT_TRUE(Sees(Term("TXT_PASSWORD_EMPTY")));
    Enter("Content/Password", "hoard-");
    // The stalled first sign-in is still under way at the second click, which must not send
    // another request: one WithEmail call is recorded.
    Accounts().SetFault(Fault::Stall);
    Click("Content/SignIn");
    Click("Content/SignIn");
    Accounts().SetFault(Fault::None);
    RunSeconds(0.5);
    EXPECT_THAT(Accounts().Calls("WithEmail"), SizeIs(1));
    Click("FollowLink"); // the mail is back
    EXPECT_TRUE(Sees(Term("TXT_EMAIL_UNVERIFIED")));
    Click(AuthoredText("popups/Info", "Panel/Content/Ok/Label"));

    // The link has been followed, so the same address and password, still in their fields, now get
    // through.
    Press("Content/SignIn");
    ASSERT_TRUE(ReachesTitle());
    EXPECT_TRUE(UserData::Linked());
    RunSeconds(0.5);
    EXPECT_THAT(platform::Popups::Visible(), IsEmpty());
}

TEST_F(SignInScreens, AnUnverifiedUserIsSignedOutAtTheNextStartAndMayChooseAgain) {
    CreateAccount();
    Restart();
    ASSERT_TRUE(Shows("Play as a guest"));
    // The session is dropped at the start, so an account whose address was never verified cannot
    // slip in through a restart.
    EXPECT_FALSE(Accounts().CurrentUser());
    Click("Use e-mail");
    // The first panel is hidden while the e-mail screen is open and returns after Close, since
    // Google can be pressed next.
    EXPECT_FALSE(Sees("Play as a guest"));
    Click("Close");
    Press("Google");
    ASSERT_TRUE(ReachesTitle());
    EXPECT_EQ(UserData::UserName(), "Player");
}

TEST_F(SignInScreens, AFailedPlayGamesSignInFallsBackToAGuest) {
    const auto panel = platform::Scene::FindFirst<AuthenticateNode>();
    panel->autoLoginPlayGames = true;
    // The fault is limited to the credential call, which leaves the anonymous sign-in working for
    // the fallback.
    Accounts().SetFault(Fault::Fail, "WithCredential");
    // The panel was already showing when the flag was set, so it has to be shown again to act on
    // it.
    panel->Show();
    ASSERT_TRUE(ReachesTitle());
    EXPECT_TRUE(Accounts().CurrentUser().value().isAnonymous);
}

TEST_F(SignInScreens, APasswordIsResetAndThenChanged) {
    Click("Use e-mail");
    Click("Forgot password?");
    Enter("ResetEmail", kEmail);
    Click("Send link");
    EXPECT_TRUE(Sees(Term("TXT_EMAIL_UNKNOWN")));
    Click(AuthoredText("popups/Info", "Panel/Content/Ok/Label"));
    // The account is made while the reset popup stays open with its address filled in, so the same
    // button now succeeds.
    CreateAccount();
    Click("Send link");
    Enter("ChosenPassword", "hoard");
    Click("FollowLink");
    EXPECT_TRUE(Sees("too short"));
    // Completes the text to hoard-12, which is the password from here on.
    Enter("ChosenPassword", "-12");
    Click("FollowLink");
    Click(AuthoredText("popups/Info", "Panel/Content/Ok/Label"));
    EXPECT_FALSE(Sees("Send link"));

    ChangePasswordPopup::Show();
    RunSeconds(0.5);
    // The password from before the reset must be refused. Adding 2 afterwards turns the field into
    // the valid hoard-12.
    Enter("OldPassword", "hoard-1");
    Enter("NewPassword", "hoard-3");
    Enter("RepeatPassword", "hoard-3");
    Click("Change");
    EXPECT_TRUE(Sees(Term("TXT_PASSWORD_WRONG")));
    Click(AuthoredText("popups/Info", "Panel/Content/Ok/Label"));
    Enter("OldPassword", "2");
    // Only the update itself fails, after the old password has been accepted. The popup stays open
    // with its fields filled, so clicking once more after the fault is lifted is enough.
    Accounts().SetFault(Fault::Offline, "UpdatePassword");
    Click("Change");
    EXPECT_TRUE(Sees(Term("TXT_PASSWORD_CHANGE_FAILED") + " [2]"));
    Click(AuthoredText("popups/Info", "Panel/Content/Ok/Label"));
    Accounts().SetFault(Fault::None);
    Click("Change");
    EXPECT_TRUE(Sees(Term("TXT_PASSWORD_CHANGED")));
    EXPECT_FALSE(Sees("Change password"));
    // Signing in again with the new password proves that it was stored; Result would throw if it
    // were refused.
    const auto check = Authenticate::ReauthenticateWithPassword("hoard-3");
    RunFrames(2);
    EXPECT_NO_THROW(check.Result());
}

} // namespace
} // namespace kessor
