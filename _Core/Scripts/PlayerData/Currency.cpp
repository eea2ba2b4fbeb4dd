/*
 * Keeps one currency's balance and pays its growth over time. SetValue and AddValue clamp the new
 * balance, store it in safeValue and currentValue, and announce it through UserCurrency under the
 * currency's name. AddValue also reports what was spent or earned. Growth is polled through
 * UpdateGrow, and updatingGrowValue holds further polls off while a timer request is under way.
 */
#include "Platform/Services/Analytics.h"
#include "_Core/Scripts/Definitions/GameDefinitionAsset.h"
#include "_Core/Scripts/PlayerData/UserCurrency.h"
#include "_Core/Scripts/PlayerData/UserData.h"
#include "_Core/Scripts/Tracking/TrackingManager.h"

#include <algorithm>
#include <cmath>

namespace kessor {

Currency::Currency(const CurrencyDefinition& definition)
    : id(definition.id), name(definition.name), safeValue(definition.initialValue), lastValue(definition.initialValue),
      growTime(definition.id) {}

void Currency::Describe(Fields& fields) {
    fields("id", id);
    fields("name", name);
    fields("safeValue", safeValue);
    fields("lastValue", lastValue);
    fields("growTime", growTime);
}

const CurrencyDefinition* Currency::Definition() const {
    // Looked up on first use and then kept; a lookup that finds nothing is repeated on the next
    // call.
    if (!_definition) _definition = GameDefinitionAsset::Ins()->FindCurrency(id);
    return _definition;
}

std::shared_ptr<platform::Sprite> Currency::Icon() const {
    return Authored().icon;
}

std::string Currency::Name() const {
    return Authored().name;
}

double Currency::MaxValue() const {
    return Authored().maxValue;
}

double Currency::GrowValue() const {
    return Authored().growValue;
}

double Currency::GrowMaxValue() const {
    return Authored().growMaxValue;
}

bool Currency::GrowOverTime() const {
    return Authored().growOverTime;
}

void Currency::Subscribe(IObserver* observer, bool first) const {
    UserCurrency::Ins()->Subscribe(observer, first, name);
}

void Currency::Subscribe(const BaseUserData::ScopeHandler& handler) const {
    UserCurrency::Ins()->Subscribe(name, handler, true);
}

void Currency::Unsubscribe(IObserver* observer) const {
    // Skips a module that is no longer there, as can happen when observers are torn down late.
    if (const auto module = UserCurrency::Ins()) module->Unsubscribe(observer);
}

void Currency::Unsubscribe(const BaseUserData::ScopeHandler& handler) const {
    if (const auto module = UserCurrency::Ins()) module->Unsubscribe(name, handler);
}

void Currency::DirtyAndNotify() const {
    UserCurrency::Ins()->DirtyAndNotify(name);
}

double Currency::Clamped(double value) const {
    // With a maximum of 100, 130 becomes 100 and -5 becomes 0. The order of the arguments also
    // turns NaN into 0.
    return std::max(0.0, std::min(value, MaxValue()));
}

void Currency::SetValue(double value) {
    // The last value equals the new one and the modifier is 0, so observers see a new balance but
    // no gain or loss.
    lastValue = currentValue = Clamped(value);
    safeValue.SetValue(currentValue);
    modifier = 0;
    DirtyAndNotify();
}

void Currency::AddValue(double value, bool forceSave, const std::string& source, const std::string& sourceContent) {
    // Ends before anything is announced or saved, even with forceSave.
    if (value == 0 || std::isnan(value)) return;

    lastValue = Value();
    currentValue = Clamped(lastValue + value);
    safeValue.SetValue(currentValue);
    NewValueChanged = true;
    // The change after clamping, not the amount asked for: adding 10 to 95 with a maximum of 100
    // counts as 5 earned.
    const double change = modifier = currentValue - lastValue;

    // Only a fall through the growth limit starts the timer. With a limit of 5, going from 5 to 4
    // starts it, while going on to 3 leaves it running, so further spending doesn't put the next
    // payment off.
    if (GrowOverTime() && lastValue >= GrowMaxValue() && currentValue < GrowMaxValue()) RestartGrowth();
    DirtyAndNotify();
    platform::Guarded([&] {
        platform::Service<platform::Analytics>().SetUserProperty("balance_" + name,
                                                                 platform::ToText(std::nearbyint(currentValue)));
    });

    modifier = change; // an observer may have made a change of its own
    const auto amount = platform::Saturate<std::int64_t>(std::abs(change));
    if (change < 0) {
        UserCurrency::Ins()->NotifyCurrencyUsed(*this);
        tracking::TrackingManager::OnSpendCurrency(amount, name, source, sourceContent);
    } else if (change > 0) {
        UserCurrency::Ins()->NotifCurrencyAdded(*this);
        tracking::TrackingManager::OnEarnCurrency(amount, name, source, sourceContent);
    }
    if (forceSave) UserCurrency::Ins()->Save();
}

void Currency::UpdateLogin() {
    if (growTime.Id() != id) growTime = SynchronizableTime(id); // the save had none
    growTime.GetTime(UserData::UserId());
}

void Currency::UpdateGrow() {
    // The local time is just a first test. Grow asks for the due time again before it pays.
    if (!updatingGrowValue && currentValue < GrowMaxValue() && growTime.LocalTime() <= DateTime::Now()) Grow();
}

// In both of these a timer error leaves updatingGrowValue set until the next load. That is meant: with the timer still
// due, every tick would pay again.

Task<> Currency::RestartGrowth() {
    updatingGrowValue = true;
    co_await growTime.UpdateTimeBySecond(UserData::UserId(), platform::Saturate<int>(Authored().growPeriod));
    updatingGrowValue = false;
    DirtyAndNotify();
}

Task<> Currency::Grow() {
    updatingGrowValue = true;
    double overdue = 0;
    if (Value() < GrowMaxValue()) {
        const DateTime due = co_await growTime.GetTime(UserData::UserId());
        overdue = (DateTime::Now() - due).TotalSeconds();
    }
    // Read again, because the balance may have changed while the timer was awaited.
    currentValue = Value();

    if (overdue > 0 && currentValue < GrowMaxValue()) {
        const double period = Authored().growPeriod;
        const bool catchingUp = overdue >= period;
        const double steps = catchingUp ? std::floor(overdue / period) : 1;
        const double remainder = catchingUp ? std::fmod(overdue, period) : 0;

        // Growth stops at its own limit: 3 plus four steps of 1 gives 5 where the limit is 5.
        // Going through SetValue keeps it out of the earned-currency event and tracking; listeners
        // get onCurrencyGrown instead.
        SetValue(std::min(currentValue + steps * GrowValue(), GrowMaxValue()));
        UserCurrency::Ins()->onCurrencyGrown.Raise(*this);
        // At the limit no new wait is set; AddValue starts one when the balance next falls below
        // it.
        if (currentValue < GrowMaxValue()) {
            const int wait = platform::Saturate<int>(remainder == 0 ? period : remainder);
            co_await growTime.UpdateTimeBySecond(UserData::UserId(), wait);
        }
    }
    // Cleared only once the timer has moved on, or the next tick would find it still due and pay
    // twice.
    updatingGrowValue = false;
    DirtyAndNotify();
}

} // namespace kessor
