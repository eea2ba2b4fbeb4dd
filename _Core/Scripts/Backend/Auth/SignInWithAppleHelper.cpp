/*
 * Runs the Sign in with Apple requests as tasks on one shared manager, whose answers arrive only
 * while a component calls Update every frame. GetCredential tries the quick login and falls back
 * to the full one; both end in Accept, which builds the credential and stores the Apple user id.
 * GetAuthorizationCode works on a newly created manager and leaves the stored id and email alone.
 * A revocation, or a check that finds the user revoked or unknown, deletes the stored id.
 */
#include "_Core/Scripts/Backend/Auth/SignInWithAppleHelper.h"

#include "Platform/Crypto/Hashing.h"
#include "Platform/Storage/Preferences.h"

namespace kessor {
namespace {

using platform::AppleAccountManager;
using platform::AppleCredentialState;
using platform::AppleFailure;
using platform::AuthCredential;
using platform::EnumName;

// Each character is one of 64, worth 6 bits, so 32 of them carry 192 random bits.
constexpr int kNonceLength = 32;
constexpr int kLoginOptions = AppleAccountManager::IncludeFullName | AppleAccountManager::IncludeEmail;

platform::AppleAccount& Apple() {
    return platform::Service<platform::AppleAccount>();
}

// A null appleAuth marks a platform without Sign in with Apple; IsCurrentPlatformSupported and
// Manager both go by it.
struct State {
    std::shared_ptr<AppleAccountManager> appleAuth = Apple().IsSupported() ? Apple().CreateManager() : nullptr;
    Ref<AppleAuthUpdater> appleAuthUpdater;
    std::optional<std::string> email;
};

AppStatic<State> state;

// Creates the updater at the first request and keeps it for later ones. It has to survive scene
// changes, since a request may still be open when its scene goes away.
void EnsureUpdater() {
    if (state->appleAuthUpdater) return;
    const Ref<SceneObject> object = SceneObject::Create("Apple Auth Updater");
    object->KeepAcrossScenes();
    state->appleAuthUpdater = object->Add<AppleAuthUpdater>();
}

/// Every request goes through here, because none is answered without the updater.
AppleAccountManager& Manager() {
    EnsureUpdater();
    if (!state->appleAuth) throw platform::NullReferenceError("Sign in with Apple is not supported on this platform");
    return *state->appleAuth;
}

void OnCredentialsRevoked(const std::string& text) {
    SignInWithAppleHelper::Log("Received revoked callback " + text);
    SignInWithAppleHelper::SignOut();
}

// The raw nonce must be the one whose hash went out with this same request: whoever verifies the
// credential hashes it again and compares it with the hash inside Apple's identity token.
AuthCredential Accept(const platform::AppleIdCredential& appleId, const std::string& rawNonce) {
    auto credential = AuthCredential::ForOAuth(AuthCredential::AppleProvider, appleId.identityToken, rawNonce,
                                               appleId.authorizationCode);
    // Replaced with every accepted credential. Apple shares the address only at the first
    // authorisation, so a later sign-in can leave this without one.
    state->email = appleId.email;
    platform::Preferences::SetText(SignInWithAppleHelper::AppleUserIdKey, appleId.userId);
    Log::Info("ret.proder {}", credential.provider);
    return credential;
}

std::string Explain(const AppleFailure& failure) {
    return EnumName(failure.code) + " " + failure.what();
}

} // namespace

bool SignInWithAppleHelper::IsCurrentPlatformSupported() {
    return state->appleAuth != nullptr;
}

std::optional<std::string> SignInWithAppleHelper::Email() {
    return state->email;
}

Task<std::optional<AuthCredential>> SignInWithAppleHelper::GetCredential() {
    // Stands outside the try, so on an unsupported platform the error from Manager goes to the
    // caller and no login is attempted.
    Manager().credentialsRevoked = &OnCredentialsRevoked;
    try {
        co_return co_await AttemptQuickLogin();
    } catch (const platform::ServiceError&) { // NOLINT(bugprone-empty-catch): a first sign-in always comes this way
    }
    co_return co_await LoginWithAppleId();
}

Task<std::optional<AuthCredential>> SignInWithAppleHelper::LoginWithAppleId() {
    const std::string rawNonce = GenerateRandomString(kNonceLength);
    try {
        const auto appleId = co_await Manager().Login(kLoginOptions, GenerateSHA256NonceFromRawNonce(rawNonce));
        // A null answer falls through to the same empty result as a refusal.
        if (appleId) co_return Accept(*appleId, rawNonce);
    } catch (const AppleFailure& failure) {
        Log("Sign in with Apple failed " + Explain(failure));
    }
    co_return std::nullopt;
}

Task<AuthCredential> SignInWithAppleHelper::AttemptQuickLogin() {
    const std::string rawNonce = GenerateRandomString(kNonceLength);
    try {
        const auto appleId = co_await Manager().QuickLogin(GenerateSHA256NonceFromRawNonce(rawNonce));
        if (appleId) co_return Accept(*appleId, rawNonce);
    } catch (const AppleFailure& failure) {
        Log("Quick Login Failed  " + Explain(failure));
        // The details went to the log above; the caller gets the same code, with only the code's
        // name as the message.
        throw AppleFailure(failure.code, EnumName(failure.code));
    }
    constexpr char kEmptyAnswer[] = "Quick Login appleIdCredential is null";
    platform::Log::Info(kEmptyAnswer);
    // Thrown rather than returned as empty, because GetCredential moves on to the full login only
    // when it catches an error.
    throw platform::ServiceError(kEmptyAnswer);
}

Task<std::optional<std::string>> SignInWithAppleHelper::GetAuthorizationCode() {
    const std::string hashedNonce = GenerateSHA256NonceFromRawNonce(GenerateRandomString(kNonceLength));
    // The new manager goes in before the request, so Manager below already hands it out and Update
    // polls it. The old one stays alive in this local until the task ends.
    const auto earlier = std::exchange(state->appleAuth, Apple().CreateManager());
    // Only GetCredential sets this callback, so without the copy a revocation would go unnoticed
    // after the swap.
    if (earlier) state->appleAuth->credentialsRevoked = earlier->credentialsRevoked;
    try {
        const auto appleId = co_await Manager().Login(kLoginOptions, hashedNonce);
        if (appleId) co_return appleId->authorizationCode;
    } catch (const AppleFailure& failure) {
        platform::Log::Warning("Sign in with Apple failed " + Explain(failure));
    }
    co_return std::nullopt;
}

Task<AppleCredentialState> SignInWithAppleHelper::CheckCredentialStatusForUserId(std::string appleUserId) {
    try {
        const AppleCredentialState found = co_await Manager().CredentialState(appleUserId);
        Log("GetCredentialState " + EnumName(found));
        // Only these two answers forget the user. A failed check keeps the stored id, since it
        // proves nothing about the credential.
        if (found == AppleCredentialState::Revoked || found == AppleCredentialState::NotFound) SignOut();
        co_return found;
    } catch (const AppleFailure& failure) {
        Log("Error while trying to get credential state " + Explain(failure));
        throw AppleFailure(failure.code, EnumName(failure.code));
    }
}

// Removes only the stored id; the manager, its callback and the remembered email stay as they are.
void SignInWithAppleHelper::SignOut() {
    platform::Preferences::DeleteKey(AppleUserIdKey);
}

void SignInWithAppleHelper::Update() {
    // A copy, because an answer may lead to the manager being replaced.
    if (const auto manager = state->appleAuth) manager->Update();
}

std::string SignInWithAppleHelper::GenerateRandomString(int length) {
    if (length <= 0) throw platform::ArgumentError("Expected nonce to have positive length");
    std::string nonce;
    while (std::ssize(nonce) < length) {
        for (const std::uint8_t byte : platform::SecureRandomBytes(16)) {
            // Bytes beyond the charset are dropped rather than wrapped round, which keeps every
            // character equally likely whatever the charset's length. With 64 characters about one
            // byte in four is kept, so a nonce of 32 takes around eight draws of 16 bytes.
            if (byte < charset.size() && std::ssize(nonce) < length) nonce += charset[byte];
        }
    }
    return nonce;
}

std::string SignInWithAppleHelper::GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
    return platform::ToHex(platform::Sha256(rawNonce));
}

void SignInWithAppleHelper::Log(std::string_view message) {
    platform::Log::Info("[SignInWithAppleHelper] {}", message);
}

} // namespace kessor
