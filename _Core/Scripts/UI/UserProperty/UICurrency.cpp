/*
 * Keeps a counter in step with a currency while gains fly towards it. A change notice redraws the
 * counter unless the gain will be animated, in which case the collect handler moves the number.
 * `shown_` remembers the amount on the label, because what may be shown next depends on it as well
 * as on the balance.
 */
#include "_Core/Scripts/UI/UserProperty/UICurrency.h"

#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Text.h"
#include "_Core/Scripts/Foundation/NumberExt.h"
#include "_Core/Scripts/PlayerData/UserCurrency.h"
#include "_Core/Scripts/UI/ColllectingAnimation/CollectingManager.h"
#include "_Core/Scripts/UI/UIComponents/UICountDownTime.h"

namespace kessor {

void UICurrency::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("currencyId", currencyId);
    fields("icon", icon);
    fields("valueText", valueText);
    fields("digit", digit);
    fields("growCountdown", growCountdown);
}

std::shared_ptr<Currency> UICurrency::Currency() const {
    return UserCurrency::Ins() ? UserCurrency::Get(currencyId) : nullptr;
}

void UICurrency::WhenEnabled() {
    const auto currency = Currency();
    if (!currency) return Log::Error("UICurrency: there is no currency with id {}", currencyId.ToString());
    // Drawn directly, since a notice draws nothing while a gain is expected to fly.
    UpdateUI();
    currency->Subscribe(this, true);
}

void UICurrency::WhenDisabled() {
    // Forgotten, so that the next enabling starts from the balance less what is coming, not from
    // an old amount.
    shown_.reset();
    if (const auto currency = Currency()) currency->Unsubscribe(this);
}

double UICurrency::Coming() const {
    const auto manager = CollectingManager::Ins();
    if (!CollectHandlerListening || !manager->AllowCollect || manager->Ignores(currencyId)) return 0;
    const auto queued = manager->FindCurrency(currencyId);
    return AmountInFlight + (queued ? static_cast<double>(queued->amount) : 0);
}

void UICurrency::OnNotify(IObservable&, const Scopes&) {
    const auto manager = CollectingManager::Ins();
    const bool willFly = CollectHandlerListening && manager->AllowCollect && !manager->Ignores(currencyId) &&
                         platform::Deref(Currency()).Modifier() > 0;
    if (!willFly) UpdateUI();
}

void UICurrency::UpdateUI() {
    const auto currency = Currency();
    if (!currency) return;
    Elements::SetSprite(icon, currency->Icon());
    ShowBalance();
    if (!growCountdown) return;
    Elements::Show(growCountdown, currency->GrowOverTime() && currency->Value() < currency->GrowMaxValue());
    growCountdown->StartWithDuration(static_cast<float>(currency->LastSeconds()));
}

void UICurrency::ShowLastValue() {
    if (const auto currency = Currency()) ShowAmount(currency->LastValue());
}

void UICurrency::ShowLastValueWithPercent(float percent) {
    // The percent is a fraction: a last value of 100, a change of 50 and 0.5 give 125.
    if (const auto currency = Currency())
        ShowAmount(std::max(0.0, currency->LastValue() + currency->Modifier() * percent));
}

// With a balance of 150 and 50 still coming, a fresh counter shows 100; once 30 have arrived it
// shows 130. If it shows 100 and a spend lowers the balance to 120, it stays at 100, but at a
// balance of 80 it drops to 80.
void UICurrency::ShowBalance() {
    const auto currency = Currency();
    if (!currency) return;
    const double balance = currency->Value();
    const double least = std::max(0.0, balance - Coming());
    if (!shown_) {
        ShowAmount(least);
    } else if (*shown_ <= balance) {
        ShowAmount(std::max(*shown_, least));
    } else {
        ShowAmount(balance);
    }
}

void UICurrency::ShowAmount(double amount) {
    shown_ = amount;
    Elements::SetText(valueText, NumberExt::ToShortString(amount, digit, 0));
}

} // namespace kessor
