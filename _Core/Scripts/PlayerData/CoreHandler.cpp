/*
 * Connects the player-data modules to each other and to the clock. Init hooks the currency events
 * and UserData's login event, whose handler, UpdateLogin, brings the modules up to date in a fixed
 * order. DoLogin then schedules the login of the next day, and WhenPaused renews that schedule on
 * resuming. OnTick works from the shop and currency lists that UpdateLogin collects, so it has
 * none to renew before the first login.
 */
#include "_Core/Scripts/PlayerData/CoreHandler.h"

#include "_Core/Scripts/Definitions/Actions.h"
#include "_Core/Scripts/Foundation/ListExt.h"
#include "_Core/Scripts/Foundation/TickInterval.h"
#include "_Core/Scripts/Monetization/IAPTrigger/IAPTriggerController.h"
#include "_Core/Scripts/PlayerData/StatWatchers.h"
#include "_Core/Scripts/PlayerData/UserArena.h"
#include "_Core/Scripts/PlayerData/UserCurrency.h"
#include "_Core/Scripts/PlayerData/UserData.h"
#include "_Core/Scripts/PlayerData/UserGatcha.h"
#include "_Core/Scripts/PlayerData/UserOnlineReward.h"
#include "_Core/Scripts/PlayerData/UserQuest.h"
#include "_Core/Scripts/PlayerData/UserShop.h"
#include "_Core/Scripts/PlayerData/UserStore.h"
#include "_Core/Scripts/Screens/Quest/QuestProgressDrawer.h"
#include "_Core/Scripts/Tracking/TrackingManager.h"
#include "_Core/Scripts/UI/ColllectingAnimation/CollectingManager.h"

#include <cmath>

namespace kessor {
namespace {

using tracking::TrackingManager;

AppStatic<std::optional<float>> scaleFactor;

// Turns a balance change into a game action whose first argument is the currency. The modifier is
// signed, so spending 30 arrives as -30 and is counted as 30. The action id is a template argument
// because the event passes nothing but the currency.
template <int ActionId>
void DoCurrencyAction(const Currency& currency) {
    const auto amount = platform::Saturate<std::int64_t>(std::abs(currency.Modifier()));
    CoreHandler::DoAction(ActionData(ActionId, currency.Id()), amount);
}

} // namespace

float CoreHandler::ScaleFactor() {
    return scaleFactor->value_or(1);
}

void CoreHandler::SetScaleFactor(float factor) {
    *scaleFactor = factor;
}

void CoreHandler::WhenCreated() {
    SingletonMono::WhenCreated();
    IAPTriggerController::Ins()->Init();
    const auto ticker = Object().GetOrAdd<TickInterval>();
    ticker->interval = kTickSeconds;
    ticker->onTick.Add(this, &CoreHandler::OnTick);
}

void CoreHandler::Init() {
    initialized = true;
    UserCurrency::Ins()->OnCurrencyUsed.Add(this, &DoCurrencyAction<ActionDefinition::kUseCurrency>);
    UserCurrency::Ins()->OnCurrencyAdded.Add(this, &DoCurrencyAction<ActionDefinition::kGainCurrency>);
    UserData::Ins()->onLogin.Add(this, &CoreHandler::UpdateLogin);
    *TrackingManager::lifeTime = UserData::Ins()->lifeTime;
    UserArena::Ins(); // it counts experience only from its load on, so that can't wait for its first screen
    StartStatWatchers(this);
    QuestProgressDrawer::Init();
    CollectingManager::Ins()->Init();
}

Task<> CoreHandler::DoLogin() {
    // Awaited first, so that the times are cached before the login update makes the currencies ask
    // for their timers.
    co_await SynchronizableTime::CacheTimes(UserData::UserId());
    co_await UserData::Ins()->UpdateLogin();
    PrepareForNextDayLogin();
    if (GlobalConfig::VerboseLog()) Log::Info("Login {} - {}", UserData::ProfileId(), UserData::UserId());
}

void CoreHandler::UpdateLogin(bool newDay) {
    // Before a new day can drop the wheel that they were bought on.
    UserGatcha::Ins()->GrantLeftOverTurns();
    UserCurrency::Ins()->UpdateLogin();
    UserShop::Ins()->UpdateLogin();
    if (newDay) {
        UserArena::Ins()->UpdateSeason();
        UserOnlineReward::Ins()->UpdateNewDayLogin();
        UserStore::Ins()->UpdateNewDayLogin();
        // The login-day action is handed over as a callback and not reported here, which leaves
        // its moment to UserQuest.
        UserQuest::Ins()->UpdateNewDayLogin({this, [] { DoAction(ActionDefinition::LoginDayAction()); }});
        UserGatcha::Ins()->UpdateNewDayLogin();
        TrackingManager::OnFirstLoginDay();
    } else {
        UserOnlineReward::Ins()->UpdateLogin();
        UserStore::Ins()->UpdateLogin();
        UserQuest::Ins()->UpdateLogin();
    }
    UserShop::Ins()->CorrectSyncShops();
    UserStore::Ins()->CorrectSyncStores();

    // Collected after the modules have been updated, and before the event, so that its listeners
    // find the handler ready for its next tick.
    growableCurrencies = UserCurrency::Ins()->GrowableCurrencies();
    refreshableShops = ListExt::FindAll(UserShop::Ins()->Shops(), &Shop::RefreshEnabled);
    OnLoginEvent->Raise(newDay);
}

void CoreHandler::PrepareForNextDayLogin() {
    // Keeps at most one login scheduled, however often this runs.
    nextDayLoginDT.Cancel();
    // The gap puts the call safely past the change of day: with 3600 seconds left it comes after
    // 3600.5.
    nextDayLoginDT = CallAfter(RealSeconds(UserData::SecondsForNextDay() + kGapLoginTime), this, [this] { DoLogin(); });
}

void CoreHandler::WhenPaused(bool paused) {
    // Cancelled on resuming too, since the wait has to be measured again from the present time.
    nextDayLoginDT.Cancel();
    if (paused || !initialized) return;
    // The day ended during the pause, so the login update is run now.
    if (UserData::SecondsForNextDay() <= 0) {
        DoLogin();
    } else {
        PrepareForNextDayLogin();
    }
}

// Quests and purchase triggers have handled the action before the event is raised. The event
// carries no value, so a listener that needs the amount can't get it there.
void CoreHandler::DoAction(ActionData action, std::int64_t value) {
    UserQuest::DoAction(action, value);
    IAPTriggerController::Ins()->OnUserAction(action, value);
    OnGameActionEvent->Raise(action);
}

void CoreHandler::EnterLocation(LocationId location) {
    IAPTriggerController::Ins()->OnEnterLocation(location);
}

void CoreHandler::EveryFrame() {
    *TrackingManager::lifeTime = UserData::Ins()->lifeTime += Time::RealDelta();
}

void CoreHandler::OnTick() {
    // Both loops run over copies, so that a login update that replaces the lists meanwhile can't
    // invalidate them.
    for (const auto& shop : std::vector(refreshableShops)) {
        if (shop->CanRefresh()) shop->DoRefreshAsync(false);
    }
    for (const auto& currency : std::vector(growableCurrencies)) currency->UpdateGrow();
    if (GlobalConfig::StoreRemoteData()) remotedata::RemoteDataManager::Update();
}

} // namespace kessor
