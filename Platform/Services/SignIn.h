#pragma once

#include "Platform/Core/Service.h"
#include "Platform/Core/Task.h"
#include "Platform/Services/ServiceError.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// Why the sign-in service refused. Players are shown the numbers, so they stay as they are.
enum class AuthError {
    None = 0,
    Failure = 1,
    NoConnection = 2,
    BadCredential = 3,
    BadEmail = 4,
    EmailTaken = 5,
    UnknownUser = 6,
    WrongPassword = 7,
    WeakPassword = 8,
    CredentialTaken = 9,
    AlreadyLinked = 10,
    NotSignedIn = 11,
    ApiNotAvailable = 25,
    UnverifiedEmail = 74,
};

struct AuthFailure : ServiceError {
    AuthFailure(AuthError errorCode, const std::string& message) : ServiceError(message), code(errorCode) {}

    AuthError code;
};

/// A failure that carries the real one inside. It is not an AuthFailure itself.
struct WrappedFailure : ServiceError {
    explicit WrappedFailure(std::exception_ptr inner) : ServiceError(MessageOf(inner)), cause(std::move(inner)) {}

    /// The code of the cause, if that is an AuthFailure.
    std::optional<AuthError> CauseCode() const;

    std::exception_ptr cause;
};

/// Proof of who the player is, from a password or an identity provider. Its tokens are secrets: never log them.
struct AuthCredential {
    static constexpr const char* PasswordProvider = "password";
    static constexpr const char* GoogleProvider = "google";
    static constexpr const char* PlayGamesProvider = "play-games";
    static constexpr const char* GameCenterProvider = "game-center";
    static constexpr const char* AppleProvider = "apple";

    static AuthCredential ForPassword(std::string email, std::string password);
    static AuthCredential ForGoogle(std::string idToken);
    static AuthCredential ForPlayGames(std::string serverAuthCode);
    static AuthCredential ForOAuth(std::string provider, std::string idToken, std::string rawNonce,
                                   std::string accessToken);

    std::string provider;
    std::string email;
    /// The password, the id token or the server code.
    std::string secret;
    std::string rawNonce;
    std::string accessToken;
};

/// One way in which a user can sign in, and what that provider knows of them.
struct AuthProviderEntry {
    std::string providerId;
    std::string displayName;
    std::string photoUrl;
};

/// An account as it was when the service answered; ask for the current user again after changing it.
struct AuthUser {
    std::string userId;
    std::string email;
    std::string displayName;
    std::string photoUrl;
    bool isAnonymous = false;
    bool isEmailVerified = false;
    /// Empty for an anonymous user.
    std::vector<AuthProviderEntry> providers;
};

/// The players' accounts. Tasks end on the main thread in a later frame and fail with AuthFailure, except for the two
/// marked, which fail with a WrappedFailure around it. Operations that take a user id work only for the user who is
/// signed in. An answer may, rarely, hold no user.
class SignIn {
public:
    using UserTask = Task<std::optional<AuthUser>>;

    virtual ~SignIn() = default;

    /// Whoever signed in last, in this run or an earlier one, and has not signed out.
    virtual std::optional<AuthUser> CurrentUser() = 0;
    virtual void SignOut() = 0;

    /// Keeps the current user if that is an anonymous one.
    virtual UserTask Anonymously() = 0;
    /// The first use of a provider's identity makes its account.
    virtual UserTask WithCredential(AuthCredential credential) = 0;
    /// Signs in whether or not the address is verified. Fails wrapped.
    virtual UserTask WithEmail(std::string email, std::string password) = 0;
    /// Makes an account with an unverified address and signs in to it.
    virtual UserTask CreateUser(std::string email, std::string password) = 0;

    virtual UserTask Link(std::string userId, AuthCredential credential) = 0;
    virtual Task<> Reauthenticate(std::string userId, AuthCredential credential) = 0;
    /// Fails wrapped.
    virtual Task<> UpdatePassword(std::string userId, std::string password) = 0;
    virtual Task<> UpdateProfile(std::string userId, std::string displayName, std::string photoUrl) = 0;
    virtual Task<> SendVerificationMail(std::string userId) = 0;
    /// The token by which a server knows the user. Never log it.
    virtual Task<std::string> IdentityToken(std::string userId, bool forceRefresh) = 0;

    virtual Task<> SendPasswordResetMail(std::string email) = 0;
    /// The ids of the providers that the account with this address can sign in by.
    virtual Task<std::vector<std::string>> ProvidersOf(std::string email) = 0;

    /// For the player whom PlayerAccount has authenticated.
    virtual Task<AuthCredential> GameCenterCredential() = 0;
};

} // namespace platform
