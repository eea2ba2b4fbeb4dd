#include "Platform/Services/SignIn.h"

namespace platform {

std::optional<AuthError> WrappedFailure::CauseCode() const {
    try {
        std::rethrow_exception(cause);
    } catch (const AuthFailure& failure) {
        return failure.code;
    } catch (...) {
        return std::nullopt;
    }
}

AuthCredential AuthCredential::ForPassword(std::string email, std::string password) {
    return {PasswordProvider, std::move(email), std::move(password), {}, {}};
}

AuthCredential AuthCredential::ForGoogle(std::string idToken) {
    return ForOAuth(GoogleProvider, std::move(idToken), {}, {});
}

AuthCredential AuthCredential::ForPlayGames(std::string serverAuthCode) {
    return ForOAuth(PlayGamesProvider, std::move(serverAuthCode), {}, {});
}

AuthCredential AuthCredential::ForOAuth(std::string provider, std::string idToken, std::string rawNonce,
                                        std::string accessToken) {
    return {std::move(provider), {}, std::move(idToken), std::move(rawNonce), std::move(accessToken)};
}

} // namespace platform
