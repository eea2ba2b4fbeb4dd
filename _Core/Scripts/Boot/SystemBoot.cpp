#include "_Core/Scripts/Boot/SystemBoot.h"

#include "Platform/Localization/Culture.h"
#include "Platform/Localization/Localization.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"
#include "_Core/Scripts/Monetization/Ads/Ads.h"
#include "_Core/Scripts/PlayerData/UserData.h"
#include "_Core/Scripts/Tracking/TrackingManager.h"

namespace kessor {

using platform::Culture;

void SystemBoot::FixThaiCalendar() {
    if (Culture::Current().name == "th-TH") Culture::SetCurrent(Culture::Named("en-US"));
}

void SystemBoot::FixFloatParse() {
    Culture culture = Culture::Current();
    culture.numberDecimalSeparator = culture.currencyDecimalSeparator = ".";
    Culture::SetCurrent(std::move(culture));
}

void SystemBoot::Describe(Fields& fields) {
    BootStep::Describe(fields);
    fields("alreadyInitFirebase", alreadyInitFirebase);
    fields("useCustomConsent", useCustomConsent);
}

void SystemBoot::OnStep() {
    platform::Localization::SetUpdatePermission(AllowSyncFromGoogle);
    platform::Localization::Initialize();
    FixThaiCalendar();
    FixFloatParse();
    if (!GlobalConfig::AuthenticateUser()) UserData::CreateOfflineUserIdIfNotExists();
    tracking::TrackingManager::Init();

    if (CustomRequestConsentInfo()) return Complete();
    OnUpdateConsentCompleted();
}

void SystemBoot::OnUpdateConsentCompleted() {
    ads::Ads::Init();
    Complete();
}

} // namespace kessor
