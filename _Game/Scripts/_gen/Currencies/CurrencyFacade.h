/*
 * Reaches a named player currency through static calls and keeps the object it found between them.
 * Reads, changes and subscriptions go through Bound, which gets the object from Currency. As a
 * static of a template, _currency exists once for each Self. When the user currencies report a
 * deletion, the handler clears it, so the next call looks the currency up again.
 */
#pragma once

#include "_Core/Scripts/PlayerData/UserCurrency.h"

/// Static access to the player's currency named `Self::name`. When the definitions have no such currency, everything
/// but `Currency` raises NullReferenceError.
template <class Self>
class CurrencyFacade {
public:
    using ScopeHandler = kessor::BaseUserData::ScopeHandler;

    static std::shared_ptr<kessor::Currency> Currency() {
        if (!*_currency) {
            *_currency = kessor::UserCurrency::Get(Self::name);
            // Hooked only after a lookup that succeeds. A missing currency leaves null behind, and
            // the next call tries again without having piled up handlers.
            if (*_currency) kessor::UserCurrency::Ins()->OnDelete.Add(&OnUserCurrencyDeleted);
        }
        return *_currency;
    }

    static double Value() { return Bound().Value(); }
    static void SetValue(double value) { Bound().SetValue(value); }

    /// A negative value spends.
    static void AddValue(double value) { AddValue(value, true); }
    // The constraint admits a real bool only. With a plain bool parameter, AddValue(5, "shop")
    // would land here, because a pointer converts to bool more readily than to std::string, and
    // the source would be lost.
    static void AddValue(double value, std::same_as<bool> auto save) { Bound().AddValue(value, save); }
    static void AddValue(double value, const std::string& source, const std::string& sourceContent = "",
                         bool save = true) {
        Bound().AddValue(value, save, source, sourceContent);
    }

    static void Subscribe(kessor::IObserver* observer, bool first = false) { Bound().Subscribe(observer, first); }
    static void Subscribe(const ScopeHandler& handler) { Bound().Subscribe(handler); }
    static void Unsubscribe(kessor::IObserver* observer) { Bound().Unsubscribe(observer); }
    static void Unsubscribe(const ScopeHandler& handler) { Bound().Unsubscribe(handler); }

private:
    // The temporary shared_ptr ends here, but _currency still owns the object, so the reference
    // holds until a deletion resets it.
    static kessor::Currency& Bound() { return platform::Deref(Currency().get()); }

    static void OnUserCurrencyDeleted() {
        // Taken off because Currency adds it again on its next successful lookup; otherwise it
        // would be hooked twice.
        kessor::UserCurrency::Ins()->OnDelete.Remove(&OnUserCurrencyDeleted);
        _currency->reset();
    }

    static inline AppStatic<std::shared_ptr<kessor::Currency>> _currency;
};
