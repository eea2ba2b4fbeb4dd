#pragma once

#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/Service.h"
#include "Platform/Core/Task.h"
#include "Platform/Services/ServiceError.h"

#include <memory>
#include <optional>
#include <string>

// The accounts that a player already has on the device. Each gives a token that SignIn takes as a credential.
namespace platform {

struct GoogleAccountOptions {
    std::string webClientId;
    bool requestIdToken = false;
    bool requestProfile = false;
    bool requestEmail = false;
    bool forceTokenRefresh = false;
};

struct GoogleAccountUser {
    std::string email;
    /// Empty unless the options asked for it.
    std::string idToken;
};

struct GoogleAccountFailure : ServiceError {
    GoogleAccountFailure(std::string statusName, const std::string& message)
        : ServiceError(message), status(std::move(statusName)) {}

    std::string status;
};

class GoogleAccount {
public:
    virtual ~GoogleAccount() = default;

    virtual bool IsConfigured() const = 0;
    virtual void Configure(const GoogleAccountOptions& options) = 0;
    virtual void SetDebugLogging(bool enabled) = 0;

    /// Ends in a later frame. A refusal, the player's own included, is a GoogleAccountFailure.
    virtual Task<GoogleAccountUser> Authenticate() = 0;
    virtual void SignOut() = 0;
};

struct PlayerIdentity {
    std::string id;
    std::string userName;
};

/// The device's gaming profile: that of Play Games once activated, and otherwise that of Game Center.
class PlayerAccount {
public:
    virtual ~PlayerAccount() = default;

    virtual void ActivatePlayGames(const std::string& webClientId) = 0;
    /// Ends in a later frame, with none when the player could not be authenticated.
    virtual Task<std::optional<PlayerIdentity>> Authenticate() = 0;
    /// The authenticated player's server code, for AuthCredential::ForPlayGames.
    virtual Task<std::string> RequestServerAccess(bool forceRefresh) = 0;
};

enum class AppleCredentialState { Revoked, Authorized, NotFound, Transferred };
ENUM_NAMES(AppleCredentialState, Revoked, Authorized, NotFound, Transferred)

enum class AppleErrorCode { Unknown = 1000, Canceled, InvalidResponse, NotHandled, Failed };
ENUM_NAMES(AppleErrorCode, Unknown, Canceled, InvalidResponse, NotHandled, Failed)

struct AppleFailure : ServiceError {
    AppleFailure(AppleErrorCode errorCode, const std::string& message) : ServiceError(message), code(errorCode) {}

    AppleErrorCode code;
};

struct AppleIdCredential {
    std::string userId;
    std::string email;
    std::string identityToken;
    std::string authorizationCode;
};

/// A conversation with Sign in with Apple. Its tasks end, and its event is raised, only inside `Update`. They fail
/// with AppleFailure, and an answer may hold no Apple ID credential.
class AppleAccountManager {
public:
    static constexpr int IncludeFullName = 1;
    static constexpr int IncludeEmail = 2;

    virtual ~AppleAccountManager() = default;

    virtual Task<std::optional<AppleIdCredential>> Login(int options, std::string hashedNonce) = 0;
    /// Succeeds only for a player who has logged in to this game before.
    virtual Task<std::optional<AppleIdCredential>> QuickLogin(std::string hashedNonce) = 0;
    virtual Task<AppleCredentialState> CredentialState(std::string userId) = 0;
    /// Call it once a frame.
    virtual void Update() = 0;

    /// There is one callback; setting it replaces the last.
    Handler<const std::string&> credentialsRevoked;
};

class AppleAccount {
public:
    virtual ~AppleAccount() = default;

    virtual bool IsSupported() const = 0;
    /// On a platform that is not supported, all that the manager is asked fails.
    virtual std::shared_ptr<AppleAccountManager> CreateManager() = 0;
};

} // namespace platform
