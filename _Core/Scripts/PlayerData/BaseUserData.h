#pragma once

#include "_Core/Scripts/Engine.h"
#include "_Core/Scripts/Foundation/ObserverProvider.h"

#include <functional>
#include <string>

namespace kessor {

/// Base of every player-data module: one concern of the player's state, with a save entry of its own and a registry
/// through which screens follow its records. A module lists what it persists in `Describe`, rebuilds the rest in
/// `OnLoad`, is entered in the type registry, and offers
///
///     static Ref<UserArena> Ins() { return LocalData::Get<UserArena>(); }
///
/// Handlers and tasks that a module owns end with it, so it never has to unsubscribe.
class BaseUserData : public platform::Tracked, public platform::Describable, public IObservable {
public:
    using ScopeHandler = Handler<BaseUserData&>;

    BaseUserData() = default;
    BaseUserData(const BaseUserData&) = delete;
    BaseUserData& operator=(const BaseUserData&) = delete;

    /// A new observer is notified at once, so that it sees the current state. Scopes are texts, or one list of them;
    /// none means the empty scope.
    void Subscribe(const Ref<IObserver>& observer, std::same_as<bool> auto first, const Scopes& scopes) {
        provider.Subscribe(observer, first, scopes);
        observer->OnNotify(*this, scopes);
    }
    void Subscribe(const Ref<IObserver>& observer, std::same_as<bool> auto first, const ScopeText auto&... scopes) {
        Subscribe(observer, first, Scopes{std::string(scopes)...});
    }
    void Subscribe(const Ref<IObserver>& observer, const Scopes& scopes) { Subscribe(observer, false, scopes); }
    void Subscribe(const Ref<IObserver>& observer, const ScopeText auto&... scopes) {
        Subscribe(observer, false, scopes...);
    }
    void Subscribe(std::string_view scope, const ScopeHandler& handler, bool notify);
    void Unsubscribe(const Ref<IObserver>& observer);
    void Unsubscribe(std::string_view scope, const ScopeHandler& handler);

    void Notify(const auto&... scopes) { provider.Notify(*this, scopes...); }
    void DirtyAndNotify(const auto&... scopes) {
        dirty = true;
        Notify(scopes...);
    }
    void SaveAndNotify(const auto&... scopes) {
        Save();
        Notify(scopes...);
    }
    /// Writes the module at once, for changes whose loss would matter. Others only set `dirty`.
    void Save();
    /// Runs a claim and writes this module in the same step as everything that its grant writes, so that a crash keeps
    /// both the claim and its reward or neither. A failed write is logged: the player has the reward for this run, and
    /// the next batch save tries again.
    void SaveClaim(const std::function<void()>& claim);

    /// There are changes for the next batch save to write.
    bool dirty = false;
    bool saveLocally = true;
    /// `LocalData::DeleteAll` leaves the module alone.
    bool preventDelete = false;
    Event<> OnDelete;

protected:
    /// Only for a fresh module, before OnLoad.
    virtual void OnInit() { dirty = true; }
    /// Whenever the module enters the store. `Ins` already yields it.
    virtual void OnLoad() {}
    virtual void OnPause() {}
    virtual void OnQuit() {}
    virtual void OnWillDeleted() { OnDelete.Raise(); }

private:
    friend class LocalData;

    ObserverProvider<BaseUserData> provider;
};

} // namespace kessor
