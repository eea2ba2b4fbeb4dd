/*
 * Prepares the game in a fixed order: localization, content, culture and user id first, then
 * tracking and consent. If consent is handled elsewhere, the step completes at once. Otherwise it
 * waits for the consent update, whose callback starts the backend and completes the step. Remote
 * config, ads and push notifications hang on a separate static handler, which `FirstFrame` hooks
 * to the backend's event.
 */
#include "_Core/Scripts/Boot/SystemBoot.h"

#include "Platform/Localization/Culture.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Scene/ContentCheck.h"
#include "_Core/Scripts/Backend/Device/PushNotification.h"
#include "_Core/Scripts/Backend/FirebaseManager.h"
#include "_Core/Scripts/Backend/RemoteConfig.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"
#include "_Core/Scripts/Monetization/Ads/Ads.h"
#include "_Core/Scripts/PlayerData/UserData.h"
#include "_Core/Scripts/Tracking/ConsentInfoUpdator.h"
#include "_Core/Scripts/Tracking/TrackingManager.h"

namespace kessor {

using platform::Culture;

void SystemBoot::FixThaiCalendar() {
    try {
        // Only the exact name "th-TH" is replaced, and by the whole en-US culture, so number
        // formats change along with the calendar.
        if (Culture::Current().name == "th-TH") Culture::SetCurrent(Culture::Named("en-US"));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

void SystemBoot::FixFloatParse() {
    try {
        // This is a copy, so nothing changes until `SetCurrent`. Running after `FixThaiCalendar`,
        // it adjusts whichever culture that left in place.
        Culture culture = Culture::Current();
        culture.numberDecimalSeparator = culture.currencyDecimalSeparator = ".";
        Culture::SetCurrent(std::move(culture));
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): the culture's own separator will do
    }
}

void SystemBoot::Describe(Fields& fields) {
    BootStep::Describe(fields);
    fields("alreadyInitFirebase", alreadyInitFirebase);
    fields("useCustomConsent", useCustomConsent);
}

void SystemBoot::FirstFrame() {
    FirebaseManager::onInitialized->Add(&OnFirebaseInitialized);
}

void SystemBoot::OnStep() {
    platform::Localization::SetUpdatePermission(AllowSyncFromGoogle);
    platform::Localization::Initialize();
    // A broken asset or template must stop the start here, not a screen or a sound much later in play.
    platform::ReadAllAhead();
    FixThaiCalendar();
    FixFloatParse();
    if (!GlobalConfig::AuthenticateUser()) UserData::CreateOfflineUserIdIfNotExists();
    tracking::TrackingManager::Init();

    if (CustomRequestConsentInfo()) return Complete();
    // Subscribed before the request, so an update that completes at once is not missed.
    ConsentInfoUpdator::OnUpdateCompleted->Add(this, &SystemBoot::OnUpdateConsentCompleted);
    ConsentInfoUpdator::Ins()->UpdateConsentInfo();
}

void SystemBoot::OnUpdateConsentCompleted() {
    // Unsubscribing first keeps a later consent update from starting the backend and completing
    // the step again.
    ConsentInfoUpdator::OnUpdateCompleted->Remove(this, &SystemBoot::OnUpdateConsentCompleted);
    InitFirebase();
    Complete();
}

void SystemBoot::InitFirebase() const {
    if (alreadyInitFirebase) {
        FirebaseManager::OnInitialized(platform::DependencyStatus::Available);
    } else {
        FirebaseManager::Init();
    }
}

void SystemBoot::OnFirebaseInitialized() {
    // Runs once: a further event must not initialize these services again.
    FirebaseManager::onInitialized->Remove(&OnFirebaseInitialized);
    RemoteConfig::Init();
    ads::Ads::Init();
    PushNotification::Init();
}

} // namespace kessor
