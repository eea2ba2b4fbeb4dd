/*
 * Settles which user the boot goes on with. With sign-in off, it makes sure that an offline id
 * exists and completes at once. Otherwise it waits for Firebase, then either takes the current
 * session or raises requireAuthEvent and waits for authenticateSuccess. Both of these ways meet in
 * OnAuthenticateSuccess, which records the user and completes the step.
 */
#include "_Core/Scripts/Boot/AuthenticateUser.h"

#include "_Core/Scripts/Backend/FirebaseManager.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"
#include "_Core/Scripts/PlayerData/UserData.h"
#include "_Core/Scripts/Tracking/TrackingManager.h"

#include <algorithm>

namespace kessor {
namespace {

using tracking::TrackingManager;

// Used twice when nobody is signed in: 0.2 s before Firebase is looked at and 0.2 s before the
// sign-in request, so 0.4 s at least.
constexpr double kPauseSeconds = 0.2;

} // namespace

void AuthenticateUser::Describe(Fields& fields) {
    BootStep::Describe(fields);
    fields("requireAuthEvent", requireAuthEvent);
}

void AuthenticateUser::OnStep() {
    if (!GlobalConfig::AuthenticateUser()) {
        UserData::CreateOfflineUserIdIfNotExists();
        return Complete();
    }
    CallAfter(RealSeconds(kPauseSeconds), this, [this] { DoFirebaseAuthenticate(); });
}

void AuthenticateUser::DoFirebaseAuthenticate() {
    // A restarted boot may find the listeners of its first attempt still waiting.
    FirebaseManager::onInitialized->RemoveAllOf(this);
    Authenticate::authenticateSuccess->RemoveAllOf(this);
    if (FirebaseManager::Initialized()) return ResumeSession();
    FirebaseManager::onInitialized->Add(this, &AuthenticateUser::ResumeSession);
}

void AuthenticateUser::ResumeSession() {
    FirebaseManager::onInitialized->RemoveAllOf(this);
    // Added before the session is examined, so that it is in place when requireAuthEvent brings up
    // a sign-in.
    Authenticate::authenticateSuccess->Add(this, &AuthenticateUser::OnAuthenticateSuccess);

    const auto user = Authenticate::Auth().CurrentUser();
    if (!user) {
        CallAfter(RealSeconds(kPauseSeconds), this, [this] { DoAuth(); });
    } else if (CheckUserHavePassword(*user) && !user->isEmailVerified) {
        // The session is dropped but the listener stays, so a later sign-in still completes the
        // step.
        Authenticate::Logout();
        OnAuthenticateFailed();
    } else {
        OnAuthenticateSuccess(*user);
    }
}

bool AuthenticateUser::CheckUserHavePassword(const FirebaseUser& user) {
    // One password entry among several providers is enough. A user without entries counts as
    // having no password, so ResumeSession does not ask for a verified address.
    return std::ranges::any_of(user.providers, [](const platform::AuthProviderEntry& entry) {
        return platform::Contains(entry.providerId, platform::AuthCredential::PasswordProvider);
    });
}

void AuthenticateUser::DoAuth() {
    TrackingManager::OnAuthRequired();
    requireAuthEvent.Raise();
}

void AuthenticateUser::OnAuthenticateFailed() {
    TrackingManager::OnAuthFailed();
    requireAuthEvent.Raise();
}

void AuthenticateUser::OnAuthenticateSuccess(const FirebaseUser& user) {
    if (GlobalConfig::VerboseLog()) Log::Info("OnAuthenticateSuccess {}", user.userId);
    // A session taken directly leaves the listener in place; without this, a later sign-in would
    // complete the step again.
    Authenticate::authenticateSuccess->RemoveAllOf(this);
    // For an id that is already stored, the linked flag and the name stay as they are.
    if (UserData::UserId() != user.userId) {
        UserData::SetUserId(user.userId);
        UserData::SetLinked(!user.isAnonymous);
        UserData::SetUserName(user.displayName);
    }
    TrackingManager::OnAuthSuccess();
    TrackingManager::OnUserLogin(user.userId);
    Complete();
}

} // namespace kessor
