#pragma once

#include "Platform/Services/IdentityProviders.h"
#include "Platform/Services/SignIn.h"
#include "_Core/Scripts/Engine.h"

#include <optional>
#include <string>
#include <string_view>

namespace kessor {

/// Turns a Sign in with Apple into a credential, and remembers the Apple user until that is revoked. Each request
/// carries the hash of a fresh nonce, and the credential the nonce itself, so that a stolen token is of no use. On a
/// platform without Sign in with Apple, the requests fail.
class SignInWithAppleHelper {
public:
    static constexpr std::string_view charset = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    static constexpr std::string_view AppleUserIdKey = "kessor_appleUserId";

    static bool IsCurrentPlatformSupported();
    /// That of the last credential.
    static std::optional<std::string> Email();

    /// Tries the quick sign-in, and then the full one.
    static Task<std::optional<platform::AuthCredential>> GetCredential();
    /// Yields none when the player or Apple refuses.
    static Task<std::optional<platform::AuthCredential>> LoginWithAppleId();
    /// Fails when Apple refuses.
    static Task<platform::AuthCredential> AttemptQuickLogin();
    /// A full sign-in for CloudFunctionHelper's sake. Yields none when it is refused.
    static Task<std::optional<std::string>> GetAuthorizationCode();
    static Task<platform::AppleCredentialState> CheckCredentialStatusForUserId(std::string appleUserId);
    /// Forgets the Apple user.
    static void SignOut();

    /// Delivers Apple's answers.
    static void Update();

    static std::string GenerateRandomString(int length);
    static std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);
    static void Log(std::string_view message);
};

/// Keeps Apple's answers coming, once a frame.
class AppleAuthUpdater final : public Component {
    void EveryFrame() override { SignInWithAppleHelper::Update(); }
};

} // namespace kessor
