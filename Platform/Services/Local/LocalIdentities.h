#pragma once

#include "Platform/Services/IdentityProviders.h"
#include "Platform/Services/Local/LocalService.h"
#include "Platform/Services/SignIn.h"

#include <deque>

namespace platform {

/// The person whom the device's identity providers vouch for, and the tokens that they have issued in this run.
class LocalIdentities {
public:
    struct Person {
        std::string id;
        std::string email;
        std::string name;
        std::string photoUrl;
    };

    /// Without one, every provider answers as if the player had cancelled.
    std::optional<Person> owner = Person{"device-owner", "player@device.invalid", "Player", {}};

    /// A token for the owner. With a nonce's hash, it counts only together with that nonce.
    std::string IssueToken(const std::string& provider, const std::string& hashedNonce = {});
    /// Whom a credential stands for; none unless its provider issued it.
    std::optional<Person> Verify(const AuthCredential& credential) const;

private:
    struct Issued {
        std::string token;
        std::string provider;
        std::string hashedNonce;
        Person person;
    };

    std::deque<Issued> issued_;
};

class LocalGoogleAccount final : public GoogleAccount, public LocalService {
public:
    LocalGoogleAccount() : LocalService(Reach::OverNetwork) {}

    bool IsConfigured() const override { return options_.has_value(); }
    void Configure(const GoogleAccountOptions& options) override;
    void SetDebugLogging(bool enabled) override;
    Task<GoogleAccountUser> Authenticate() override;
    void SignOut() override;

private:
    std::exception_ptr FailureFor(Fault fault) const override;

    std::optional<GoogleAccountOptions> options_;
};

class LocalPlayerAccount final : public PlayerAccount, public LocalService {
public:
    LocalPlayerAccount() : LocalService(Reach::OverNetwork) {}

    void ActivatePlayGames(const std::string& webClientId) override;
    Task<std::optional<PlayerIdentity>> Authenticate() override;
    Task<std::string> RequestServerAccess(bool forceRefresh) override;

    bool IsAuthenticated() const { return authenticated_; }

private:
    bool authenticated_ = false;
};

class LocalAppleAccount final : public AppleAccount, public LocalService {
public:
    LocalAppleAccount() : LocalService(Reach::OverNetwork) {}

    bool IsSupported() const override;
    std::shared_ptr<AppleAccountManager> CreateManager() override;

    /// Withdraws the player's authorisation, and tells the managers.
    void Revoke();
    /// Whether the code came with the latest login and still stands.
    bool IsAuthorizationCode(const std::string& code) const;

    /// Unless set, only the iOS platform is supported.
    std::optional<bool> supported;

private:
    class Manager;

    std::exception_ptr FailureFor(Fault fault) const override;
    Task<std::optional<AppleIdCredential>> Login(std::string operation, std::string hashedNonce);
    Task<AppleCredentialState> StateOf(std::string userId);
    void RequireSupport() const;

    Event<> revoked_;
    AppleCredentialState state_ = AppleCredentialState::NotFound;
    std::string authorizationCode_;
};

} // namespace platform
