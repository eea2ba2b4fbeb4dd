#pragma once

#include "_Core/Scripts/Definitions/Ids.h"
#include "_Core/Scripts/Foundation/ObserverProvider.h"
#include "_Core/Scripts/UI/Helper/Elements.h"

#include <optional>

namespace kessor {

class Currency;
class UICountDownTime;

/// A currency's counter. While a collect handler listens, a gain is left to that handler, which counts it up as its
/// units arrive. The amount shown leaves out what is still to arrive, and moves only towards the balance: a spend
/// shows at once only where it brings the balance below the amount shown.
class UICurrency : public Component, public IObserver {
public:
    CurrencyId currencyId = 0;
    Ref<platform::Image> icon;
    Ref<platform::Text> valueText;
    /// The most whole digits before a thousands code takes over.
    int digit = 8;
    /// Shown while the currency regrows.
    Ref<UICountDownTime> growCountdown;
    bool CollectHandlerListening = false;
    /// What the listening handler has taken on its way and not yet brought in.
    double AmountInFlight = 0;

    /// Null for an unknown id.
    std::shared_ptr<kessor::Currency> Currency() const;

    void OnNotify(IObservable& data, const Scopes& scopes) override;
    virtual void UpdateUI();
    /// The amount before the latest change, and the amount part of the way through it.
    virtual void ShowLastValue();
    virtual void ShowLastValueWithPercent(float percent);
    /// Moves the amount shown towards the balance, as far as what is still to arrive allows.
    void ShowBalance();

    void Describe(Fields& fields) override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    /// The gains that the collect animation has yet to bring in: queued, and on their way.
    double Coming() const;
    void ShowAmount(double amount);

    std::optional<double> shown_;
};

} // namespace kessor
