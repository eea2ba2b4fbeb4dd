#include "_Core/Scripts/PlayerData/CoreHandler.h"

#include "_Core/Scripts/Definitions/Actions.h"
#include "_Core/Scripts/Foundation/TickInterval.h"
#include "_Core/Scripts/PlayerData/StatWatchers.h"
#include "_Core/Scripts/PlayerData/UserCurrency.h"
#include "_Core/Scripts/PlayerData/UserData.h"
#include "_Core/Scripts/Tracking/TrackingManager.h"

#include <cmath>

namespace kessor {
namespace {

using tracking::TrackingManager;

AppStatic<std::optional<float>> scaleFactor;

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
    StartStatWatchers(this);
}

Task<> CoreHandler::DoLogin() {
    co_await SynchronizableTime::CacheTimes(UserData::UserId());
    co_await UserData::Ins()->UpdateLogin();
    PrepareForNextDayLogin();
    if (GlobalConfig::VerboseLog()) Log::Info("Login {} - {}", UserData::ProfileId(), UserData::UserId());
}

void CoreHandler::UpdateLogin(bool newDay) {
    UserCurrency::Ins()->UpdateLogin();
    if (newDay) TrackingManager::OnFirstLoginDay();
    growableCurrencies = UserCurrency::Ins()->GrowableCurrencies();
    OnLoginEvent->Raise(newDay);
}

void CoreHandler::PrepareForNextDayLogin() {
    nextDayLoginDT.Cancel();
    nextDayLoginDT = CallAfter(RealSeconds(UserData::SecondsForNextDay() + kGapLoginTime), this, [this] { DoLogin(); });
}

void CoreHandler::WhenPaused(bool paused) {
    nextDayLoginDT.Cancel();
    if (paused || !initialized) return;
    if (UserData::SecondsForNextDay() <= 0) {
        DoLogin();
    } else {
        PrepareForNextDayLogin();
    }
}

void CoreHandler::DoAction(ActionData action, [[maybe_unused]] std::int64_t value) {
    OnGameActionEvent->Raise(action);
}

void CoreHandler::EveryFrame() {
    *TrackingManager::lifeTime = UserData::Ins()->lifeTime += Time::RealDelta();
}

void CoreHandler::OnTick() {
    for (const auto& currency : std::vector(growableCurrencies)) currency->UpdateGrow();
    if (GlobalConfig::StoreRemoteData()) remotedata::RemoteDataManager::Update();
}

} // namespace kessor
