#pragma once

#include "Platform/Services/Local/LocalService.h"
#include "Platform/Services/SignIn.h"

namespace platform {

/// Accounts in the device's database, with their passwords as salted slow hashes. The device is also everyone's
/// mailbox: a mail opens as a MailDialog. A malformed answer is one without a user.
class LocalSignIn final : public SignIn, public LocalService {
public:
    static constexpr std::size_t shortestPassword = 6;

    LocalSignIn() : LocalService(Reach::OverNetwork) {}

    std::optional<AuthUser> CurrentUser() override;
    void SignOut() override;

    UserTask Anonymously() override;
    UserTask WithCredential(AuthCredential credential) override;
    UserTask WithEmail(std::string email, std::string password) override;
    UserTask CreateUser(std::string email, std::string password) override;

    UserTask Link(std::string userId, AuthCredential credential) override;
    Task<> Reauthenticate(std::string userId, AuthCredential credential) override;
    Task<> UpdatePassword(std::string userId, std::string password) override;
    Task<> UpdateProfile(std::string userId, std::string displayName, std::string photoUrl) override;
    Task<> SendVerificationMail(std::string userId) override;
    Task<std::string> IdentityToken(std::string userId, bool forceRefresh) override;

    Task<> SendPasswordResetMail(std::string email) override;
    Task<std::vector<std::string>> ProvidersOf(std::string email) override;
    Task<AuthCredential> GameCenterCredential() override;

    /// Each is false when no such mail is waiting. A link works once.
    bool FollowVerificationLink(const std::string& email);
    bool FollowResetLink(const std::string& email, const std::string& newPassword);

private:
    std::exception_ptr FailureFor(Fault fault) const override;
    void ShowVerificationMail(const std::string& address);

    std::string identityToken_;
    std::string identityTokenUser_;
};

} // namespace platform
