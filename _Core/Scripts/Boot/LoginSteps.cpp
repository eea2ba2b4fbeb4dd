/*
 * Logs the player in and then sets up what depends on it. UpdateUserLogin initialises CoreHandler
 * and completes from a coroutine once the login has ended; UpdatePostLogin does its work in one
 * synchronous call. The two listeners that it adds pass button clicks and the player's level on to
 * tracking.
 */
#include "_Core/Scripts/Boot/LoginSteps.h"

#include "Platform/Navigation/ActionButton.h"
#include "Platform/Navigation/Popup.h"
#include "_Core/Scripts/Backend/Device/GameUpdator.h"
#include "_Core/Scripts/Foundation/VolumeMixer.h"
#include "_Core/Scripts/Monetization/Ads/Ads.h"
#include "_Core/Scripts/Monetization/InappPurchase/IAPManager.h"
#include "_Core/Scripts/PlayerData/CoreHandler.h"
#include "_Core/Scripts/PlayerData/UserData.h"
#include "_Core/Scripts/Tracking/TrackingManager.h"

namespace kessor {
namespace {

using tracking::TrackingManager;

void ReportButtonAction(platform::ActionButton& button, platform::ButtonBehaviour behaviour) {
    if (behaviour != platform::ButtonBehaviour::OnClick || button.category == "General") return;
    TrackingManager::OnButtonClick(button.category, button.ButtonName());
}

void ReportLevel() {
    // Reads the current stat at each call, so the listener needs no argument.
    TrackingManager::SetDefaultEventParameters("level", UserData::Stat("Level").AsInt());
}

} // namespace

void UpdateUserLogin::OnStep() {
    CoreHandler::Ins()->Init();
    LogIn();
}

Task<> UpdateUserLogin::LogIn() {
    try {
        co_await CoreHandler::Ins()->DoLogin();
    } catch (...) {
        Log::Failure(std::current_exception());
    }
    // Outside the try block, so that it is reached after a failed login as well; without it the
    // boot would go on waiting for this step.
    Complete();
}

void UpdatePostLogin::OnStep() {
    if (!UserData::MusicOn()) VolumeMixer::ToMute(VolumeMixer::MusicParam(), 0);
    if (!UserData::SfxOn()) VolumeMixer::ToMute(VolumeMixer::SfxParam(), 0);
    platform::ActionButton::onButtonAction->Add(&ReportButtonAction);
    IAPManager::Ins()->Init();
    platform::Popups::Database(); // listed now, so that the first popup opens without a hitch
    GameUpdator::Ins()->CheckForUpdate();
    ads::Ads::HandleRemoteConfig();
    // Without a Level stat there is no listener, so ReportLevel does not ask for a stat that is
    // missing.
    if (UserData::HaveStat("Level")) UserData::Ins()->Subscribe("Level", &ReportLevel, true);
    Complete();
}

} // namespace kessor
