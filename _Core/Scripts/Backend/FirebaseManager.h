#pragma once

#include "Platform/Services/CloudRuntime.h"
#include "_Core/Scripts/Engine.h"

#include <string>

namespace kessor {

/// Brings the cloud services up, once a run, and says when they can be used. Whoever needs them goes on at once if
/// `Initialized`, and otherwise adds a handler to `onInitialized` that first removes itself, because the event can be
/// raised again. A start-up that fails is not retried.
class FirebaseManager {
public:
    static constexpr char Store[] = "gplay";

    static inline AppStatic<Event<>> onInitialized;
    static inline AppStatic<Event<>> onInitializeFailed;
    /// With whether the fetch changed any value. A fetch that fails raises nothing.
    static inline AppStatic<Event<bool>> OnRemoteConfigFetchedCompleted;

    static bool Initialized();
    static bool IsRemoteConfigFetched();

    /// Checks the device, and calls `OnInitialized` with the answer in a later frame.
    static void Init();
    static void OnInitialized(platform::DependencyStatus status);

    /// Everything is granted until this is called. It takes effect at the next `OnInitialized`, and any thread may
    /// call it.
    static void UpdateConsentStatus(bool analytic_storage, bool ad_storage, bool ad_user_data, bool ad_personalization);

    static void NotifyRemoteConfigFetchedCompleted(bool fetched);

    /// The identity token of the signed-in user; fails without one. Never log it.
    static Task<std::string> TokenAsync(bool forceRefresh = true);
};

} // namespace kessor
