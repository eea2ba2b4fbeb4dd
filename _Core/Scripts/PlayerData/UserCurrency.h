#pragma once

#include "_Core/Scripts/Foundation/SafeValue.h"
#include "_Core/Scripts/PlayerData/MirroredModule.h"
#include "_Core/Scripts/PlayerData/SynchronizableTime.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Sprite;
}

namespace kessor {

struct CurrencyDefinition;

/// The player's balance of one currency: masked, kept between 0 and the currency's maximum, and for some currencies
/// regrowing over time up to a cap. Every change notifies the scope of the currency's name on UserCurrency.
class Currency : public platform::Describable, public std::enable_shared_from_this<Currency> {
public:
    Currency() = default;
    explicit Currency(const CurrencyDefinition& definition);

    virtual double Value() const { return safeValue.Value(); }
    /// The balance before the latest change, and the size of that change.
    virtual double LastValue() const { return lastValue; }
    virtual double Modifier() const { return modifier; }
    /// Sets the balance outright: no event, no report and no save.
    virtual void SetValue(double value);
    /// Earns or spends. The events and the reports tell the change that was really made, if there was any.
    virtual void AddValue(double value, bool forceSave = true, const std::string& source = {},
                          const std::string& sourceContent = {});
    virtual std::string ValueString() const { return platform::ToText(Value()); }
    std::string ToString() const { return name; }

    /// Null when the currency is no longer authored.
    const CurrencyDefinition* Definition() const;
    int Id() const { return id; }
    std::shared_ptr<platform::Sprite> Icon() const;
    std::string Name() const;
    double MaxValue() const;
    double GrowValue() const;
    double GrowMaxValue() const;
    bool GrowOverTime() const;
    /// Until the next regrowth step; negative once it is due.
    double LastSeconds() const { return growTime.DiffSeconds(); }

    /// Both kinds of listener are called at once.
    void Subscribe(IObserver* observer, bool first = false) const;
    void Subscribe(const BaseUserData::ScopeHandler& handler) const;
    /// Takes the observer off every currency.
    void Unsubscribe(IObserver* observer) const;
    void Unsubscribe(const BaseUserData::ScopeHandler& handler) const;
    void DirtyAndNotify() const;

    void UpdateLogin();
    /// Pays the regrowth that has fallen due, if any.
    void UpdateGrow();

    void Describe(Fields& fields) override;

    bool NewValueChanged = false;

private:
    const CurrencyDefinition& Authored() const { return platform::Deref(Definition()); }
    double Clamped(double value) const;
    Task<> RestartGrowth();
    Task<> Grow();

    int id = 0;
    std::string name;
    SafeDouble safeValue;
    double lastValue = 0;
    SynchronizableTime growTime;

    bool updatingGrowValue = false;
    double modifier = 0;
    double currentValue = 0; // spares the tick a decryption once the cap is known to be reached
    mutable const CurrencyDefinition* _definition = nullptr;
};

/// The player's balances, one for each authored currency. The balance of a currency that is no longer authored stays in
/// the save, but can't be reached.
class UserCurrency final : public RemotableUserData<FirestoreUserData> {
public:
    using List = std::vector<std::shared_ptr<Currency>>;

    static Ref<UserCurrency> Ins() { return LocalData::Get<UserCurrency>(); }

    /// Null for an unknown currency.
    static std::shared_ptr<Currency> Get(std::string_view name) { return Ins()->stringMaps.GetOr(name); }
    static std::shared_ptr<Currency> Get(int id);

    List Currencies() const;
    List GrowableCurrencies() const;
    void UpdateLogin() const;

    void NotifyCurrencyUsed(Currency& currency) const { OnCurrencyUsed.Raise(currency); }
    void NotifCurrencyAdded(Currency& currency) const { OnCurrencyAdded.Raise(currency); }

    void Describe(Fields& fields) override;

    Event<Currency&> OnCurrencyUsed;
    Event<Currency&> OnCurrencyAdded;

private:
    friend class Currency;

    void OnLoad() override;
    void OnRemoteDataSync(FirestoreUserData& document) override;
    void OnRemoteDataCreated(FirestoreUserData& document) override;

    OrderedMap<int, std::shared_ptr<Currency>> idMaps;
    OrderedMap<std::string, std::shared_ptr<Currency>> stringMaps;
    Event<Currency&> onCurrencyGrown;
};

} // namespace kessor
