#pragma once

#include "Platform/Services/IdentityProviders.h"
#include "Platform/Services/SignIn.h"
#include "_Core/Scripts/Engine.h"

#include <optional>
#include <string>

namespace kessor {

enum class AuthType { Anonymous, Google, PlayGames, Facebook, Apple, GameCenter };
ENUM_NAMES(AuthType, Anonymous, Google, PlayGames, Facebook, Apple, GameCenter)

using platform::AuthError;
using FirebaseUser = platform::AuthUser;
using AuthenicateEvent = Event<const FirebaseUser&>;
/// Ends with none when the player backed out.
using CredentialTask = Task<std::optional<platform::AuthCredential>>;

struct UpdatePasswordResult {
    bool success = false;
    /// The AuthError's number, or "Unknown error".
    std::string error;
};

/// Signs the player in and looks after the account. Every sign-in and every link ends in exactly one of its two events,
/// so their tasks need not be awaited; those fail only for misuse. What needs a signed-in user fails without one.
class Authenticate {
public:
    static inline AppStatic<AuthenicateEvent> authenticateSuccess;
    static inline AppStatic<Event<AuthError>> authenticateFailed;
    static inline AppStatic<AuthenicateEvent> linkAccountSuccess;
    static inline AppStatic<Event<AuthError>> linkAccountFailed;

    static platform::SignIn& Auth() { return platform::Service<platform::SignIn>(); }
    /// That of the last sign-in or link by a provider.
    static const std::optional<platform::AuthCredential>& Credential() { return state_->credential; }
    static bool Linking() { return state_->linking; }
    /// The address that came with the last Google or Apple credential.
    static const std::optional<std::string>& LinkingEmail() { return state_->linkingEmail; }

    static Task<> Login(AuthType type);
    static Task<> LoginWithCredential(std::optional<platform::AuthCredential> credential);
    /// An unverified address counts as a failure, though its user stays signed in.
    static Task<> LoginWithEmail(std::string email, std::string password);

    static void Logout();
    static void GoogleAccountLogout();
    static void AppleAccountLogout();

    /// Also sends the verification mail.
    static Task<FirebaseUser> CreateUserWithEmailAndPassword(std::string email, std::string password);
    static Task<> ReauthenticateWithPassword(std::string password);
    /// Never fails.
    static Task<UpdatePasswordResult> UpdatePasswordAsync(std::string password);
    static Task<> SendPasswordResetEmail(std::string email);
    /// Gives a user without a name the name and photo of their first provider, and yields the user as they then are.
    static Task<FirebaseUser> UpdateUserProfile(FirebaseUser user);
    /// Always fails: this platform does not offer it.
    static Task<bool> DeleteAccount();

    /// Adds a provider to the signed-in account. A call while a link is under way is dropped.
    static Task<> LinkAccount(AuthType type);
    /// Only logs the providers of a verified account; nothing is unlinked.
    static Task<> UnlinkAccount();

    static CredentialTask GetGoogleCredential();
    static CredentialTask GetPlayGamesCredential();
    static CredentialTask GetGameCenterCredential();
    static CredentialTask GetAppleCredential();
    /// The Play Games player.
    static Task<platform::PlayerIdentity> LoadSocialUser();

private:
    struct State {
        OrderedMap<AuthType, CredentialTask (*)()> credentialCreators{
            {AuthType::GameCenter, &GetGameCenterCredential},
            {AuthType::Apple, &GetAppleCredential},
            {AuthType::PlayGames, &GetPlayGamesCredential},
            {AuthType::Google, &GetGoogleCredential},
        };
        std::optional<platform::AuthCredential> credential;
        std::optional<std::string> linkingEmail;
        bool linking = false;
    };

    static CredentialTask CreateCredential(AuthType type);
    static platform::SignIn::UserTask SignInBy(AuthType type);
    static platform::SignIn::UserTask Link(std::string userId, AuthType type);

    static inline AppStatic<State> state_;
};

} // namespace kessor
