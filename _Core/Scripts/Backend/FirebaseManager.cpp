/*
 * Checks the cloud services' dependencies, moves the answer to the main thread, and brings up
 * analytics and messaging around the event that tells the rest of the game. Consent is only stored
 * when it changes and is read when analytics is set up. The flags and consent values live in one
 * shared state, and the events carry each change to the listeners.
 */
#include "_Core/Scripts/Backend/FirebaseManager.h"

#include "Platform/Services/Analytics.h"
#include "Platform/Services/Attribution.h"
#include "Platform/Services/SignIn.h"
#include "_Core/Scripts/Foundation/MainThreadDispatcher.h"

#include <atomic>

namespace kessor {
namespace {

using platform::ConsentStatus;
using platform::DependencyStatus;
using platform::Service;

struct State {
    bool initialized = false;
    bool remoteConfigFetched = false;

    // The consent values are atomic because UpdateConsentStatus may write them from another thread
    // while SetUpAnalytics reads them.
    std::atomic<ConsentStatus> analytic_storage_status = ConsentStatus::Granted;
    std::atomic<ConsentStatus> ad_storage_status = ConsentStatus::Granted;
    std::atomic<ConsentStatus> ad_user_data_status = ConsentStatus::Granted;
    std::atomic<ConsentStatus> ad_personalization_status = ConsentStatus::Granted;
};

AppStatic<State> state;

ConsentStatus StatusOf(bool granted) {
    return granted ? ConsentStatus::Granted : ConsentStatus::Denied;
}

void SetUpAnalytics() {
    // Read once into a local, so the consent and the personalisation property below agree even if
    // another thread changes the state meanwhile.
    const platform::AnalyticsConsent consent{state->analytic_storage_status, state->ad_storage_status,
                                             state->ad_user_data_status, state->ad_personalization_status};
    auto& analytics = Service<platform::Analytics>();
    analytics.SetConsent(consent);
    analytics.SetUserProperty("allow_personalized_ads",
                              platform::ToText(consent.adPersonalization == ConsentStatus::Granted));
    // Comes after SetConsent, so that collection is switched on with the player's choice already
    // in place.
    analytics.SetCollectionEnabled(true);
    analytics.SetUserProperty("store", FirebaseManager::Store);
    analytics.SetSessionTimeout(TimeSpan::FromMinutes(30));
}

void OnTokenReceived(const std::string& token) {
    Service<platform::Attribution>().SetUninstallToken(token);
}

void SetUpMessaging() {
    auto& messaging = Service<platform::Messaging>();
    // OnInitialized can run more than once, and removing the handler first keeps a token from
    // being passed on twice.
    messaging.tokenReceived.Remove(&OnTokenReceived);
    messaging.tokenReceived.Add(&OnTokenReceived);
    messaging.SubscribeToTopic("generic");
    messaging.RequestPermission();
}

// Logs only that a token was obtained, never the token itself.
Task<> ProbeInstallationToken() {
    try {
        co_await Service<platform::CloudRuntime>().InstallationToken(false);
    } catch (const platform::ServiceError&) {
        co_return; // only a debugging aid, so its failure is no news
    }
    Log::Info("Firebase - An installation token was obtained");
}

} // namespace

bool FirebaseManager::Initialized() {
    return state->initialized;
}

bool FirebaseManager::IsRemoteConfigFetched() {
    return state->remoteConfigFetched;
}

void FirebaseManager::Init() {
    // The answer may come on another thread, so it is queued for the main one, where the event
    // handlers can run. The inner lambda copies the status because the outer call has returned by
    // then.
    Service<platform::CloudRuntime>().CheckDependencies(
        [](DependencyStatus status) { MainThreadDispatcher::Enqueue([status] { OnInitialized(status); }); });
}

void FirebaseManager::OnInitialized(DependencyStatus status) {
    // Set before either event, so a handler that asks Initialized gets the new answer. A later
    // call with a failed status sets it back to false.
    state->initialized = status == DependencyStatus::Available;
    if (!state->initialized) {
        Log::Error("Could not resolve all Firebase dependencies: {}", platform::EnumName(status));
        // Returns early, so after a failure neither analytics nor messaging is set up.
        return onInitializeFailed->Raise();
    }
    platform::Guarded(SetUpAnalytics); // the ads and the remote settings start from the event below
    onInitialized->Raise();
    // Follows the event, so the handlers have been called before the player is asked for
    // permission to notify.
    SetUpMessaging();
    // Started and not awaited: nothing here depends on the result, and the task handles a
    // ServiceError itself.
    if (Log::IsEnabled()) ProbeInstallationToken();
}

void FirebaseManager::UpdateConsentStatus(bool analytic_storage, bool ad_storage, bool ad_user_data,
                                          bool ad_personalization) {
    state->analytic_storage_status = StatusOf(analytic_storage);
    state->ad_storage_status = StatusOf(ad_storage);
    state->ad_user_data_status = StatusOf(ad_user_data);
    state->ad_personalization_status = StatusOf(ad_personalization);
}

void FirebaseManager::NotifyRemoteConfigFetchedCompleted(bool fetched) {
    // True even when the argument is false, since that only means the fetch changed no value. It
    // is set before the event, so handlers already see it.
    state->remoteConfigFetched = true;
    OnRemoteConfigFetchedCompleted->Raise(fetched);
}

Task<std::string> FirebaseManager::TokenAsync(bool forceRefresh) {
    auto& signIn = Service<platform::SignIn>();
    const auto user = signIn.CurrentUser();
    // Deref turns a missing user into an error, which reaches the caller through the task like any
    // failed token request.
    co_return co_await signIn.IdentityToken(platform::Deref(user).userId, forceRefresh);
}

} // namespace kessor
