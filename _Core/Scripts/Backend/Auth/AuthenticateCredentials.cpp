#include "_Core/Scripts/Backend/Auth/Authenticate.h"
#include "_Core/Scripts/Backend/Auth/SignInWithAppleHelper.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"

namespace kessor {
namespace {

using platform::AuthCredential;
using platform::PlayerAccount;
using platform::Service;

Task<std::optional<platform::PlayerIdentity>> AuthenticateByPlayGames() {
    auto& account = Service<PlayerAccount>();
    account.ActivatePlayGames(GlobalConfig::Ins()->googleWebClientId);
    return account.Authenticate();
}

} // namespace

CredentialTask Authenticate::CreateCredential(AuthType type) {
    state_->credential.reset();
    const auto creator = state_->credentialCreators.GetOr(type);
    if (!creator) {
        Log::Error("Credential of {} is not avaiable", platform::EnumName(type));
        co_return std::nullopt;
    }
    co_return state_->credential = co_await creator();
}

CredentialTask Authenticate::GetGoogleCredential() {
    auto& google = Service<platform::GoogleAccount>();
    if (!google.IsConfigured()) {
        google.Configure({.webClientId = GlobalConfig::Ins()->googleWebClientId,
                          .requestIdToken = true,
                          .requestProfile = true,
                          .requestEmail = true,
                          .forceTokenRefresh = true});
    }
    google.SetDebugLogging(GlobalConfig::DebugLog());
    try {
        const platform::GoogleAccountUser user = co_await google.Authenticate();
        state_->linkingEmail = user.email;
        co_return AuthCredential::ForGoogle(user.idToken);
    } catch (const platform::GoogleAccountFailure& failure) {
        Log::Error("GetGoogleCredential - {} - {}", failure.status, failure.what());
        co_return std::nullopt;
    }
}

CredentialTask Authenticate::GetPlayGamesCredential() {
    if (!co_await AuthenticateByPlayGames()) co_return std::nullopt;
    co_return AuthCredential::ForPlayGames(co_await Service<PlayerAccount>().RequestServerAccess(true));
}

CredentialTask Authenticate::GetGameCenterCredential() {
    if (!co_await Service<PlayerAccount>().Authenticate()) co_return std::nullopt;
    try {
        co_return co_await Auth().GameCenterCredential();
    } catch (const platform::ServiceError&) {
        co_return std::nullopt;
    }
}

CredentialTask Authenticate::GetAppleCredential() {
    const auto credential = co_await SignInWithAppleHelper::GetCredential();
    // A refused sign-in leaves the address of the last one that went through.
    if (credential) state_->linkingEmail = SignInWithAppleHelper::Email();
    co_return credential;
}

Task<platform::PlayerIdentity> Authenticate::LoadSocialUser() {
    const auto player = co_await AuthenticateByPlayGames();
    if (!player) {
        Log::Info("GetUserSocialName failed");
        throw platform::ServiceError("Failed to Authenticate In PlayGamesPlatform");
    }
    Log::Info("GetUserSocialName {} - {}", player->userName, player->id);
    co_return *player;
}

} // namespace kessor
