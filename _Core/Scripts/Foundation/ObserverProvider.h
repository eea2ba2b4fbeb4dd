#pragma once

#include "_Core/Scripts/Engine.h"

#include <algorithm>
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace kessor {

using Scopes = std::vector<std::string>;

/// Marks the owner of an ObserverProvider.
class IObservable {
public:
    virtual ~IObservable() = default;
};

/// A listener to observables. The class that implements it must also be Tracked, as every component is.
class IObserver {
public:
    virtual ~IObserver() = default;

    /// `scopes` are those that the notifier passed, and may be none.
    virtual void OnNotify(IObservable& data, const Scopes& scopes) = 0;
};

template <class T>
concept ScopeText = std::constructible_from<std::string, const T&>;

/// The listeners of one observable, by scope. Wherever no scope is given, the empty one is meant; there is no
/// wildcard. Listeners are not owned, and a destroyed one is skipped.
template <class T>
class ObserverProvider {
public:
    using DataHandler = Handler<T&>;

    /// An observer that a scope already has keeps its place there. `first` takes nothing but a bool, so that a text
    /// literal is always a scope.
    void Subscribe(const Ref<IObserver>& observer, std::same_as<bool> auto first, const Scopes& scopes) {
        for (const std::string& scope : OrDefault(scopes)) {
            auto& observers = ObserversByScope(scope);
            if (std::ranges::find(observers, observer) != observers.end()) continue;
            observers.insert(first ? observers.begin() : observers.end(), observer);
        }
    }
    void Subscribe(const Ref<IObserver>& observer, std::same_as<bool> auto first, const ScopeText auto&... scopes) {
        Subscribe(observer, first, Scopes{std::string(scopes)...});
    }
    void Subscribe(const Ref<IObserver>& observer, const Scopes& scopes) { Subscribe(observer, false, scopes); }
    void Subscribe(const Ref<IObserver>& observer, const ScopeText auto&... scopes) {
        Subscribe(observer, false, Scopes{std::string(scopes)...});
    }

    /// Appends a handler, such as `{this, &Row::Refresh}`, unless the scope has an equal one.
    void Subcribe(std::string_view scope, DataHandler handler) {
        auto& handlers = HandlersByScope(scope);
        if (std::ranges::find(handlers, handler) == handlers.end()) handlers.push_back(std::move(handler));
    }

    /// From every scope. The observer's handlers stay.
    void Unsubscribe(const Ref<IObserver>& observer) {
        for (auto& [scope, observers] : observerMaps) std::erase(observers, observer);
    }
    void Unsubscribe(std::string_view scope, const DataHandler& handler) {
        std::erase(HandlersByScope(scope), handler);
    }

    /// Scope by scope, observers and then handlers. An observer hears once, a handler once for each of its scopes.
    /// Each list is copied before it is walked, so listeners may subscribe and unsubscribe anyone.
    void Notify(T& data, const Scopes& scopes) {
        std::vector<Ref<IObserver>> notified;
        for (const std::string& scope : OrDefault(scopes)) {
            for (const Ref<IObserver>& observer : std::vector(ObserversByScope(scope))) {
                if (!observer || std::ranges::find(notified, observer) != notified.end()) continue;
                observer->OnNotify(data, scopes);
                notified.push_back(observer);
            }
            for (const DataHandler& handler : std::vector(HandlersByScope(scope))) handler(data);
        }
    }
    void Notify(T& data, const ScopeText auto&... scopes) { Notify(data, Scopes{std::string(scopes)...}); }

private:
    static const Scopes& OrDefault(const Scopes& scopes) {
        static const Scopes onlyTheEmptyScope(1);
        return scopes.empty() ? onlyTheEmptyScope : scopes;
    }

    std::vector<Ref<IObserver>>& ObserversByScope(std::string_view scope) {
        auto& observers = observerMaps[scope];
        std::erase_if(observers, [](const Ref<IObserver>& observer) { return !observer; });
        return observers;
    }

    std::vector<DataHandler>& HandlersByScope(std::string_view scope) {
        auto& handlers = handlerMaps[scope];
        std::erase_if(handlers, [](const DataHandler& handler) { return !handler.IsAlive(); });
        return handlers;
    }

    OrderedMap<std::string, std::vector<Ref<IObserver>>> observerMaps;
    OrderedMap<std::string, std::vector<DataHandler>> handlerMaps;
};

} // namespace kessor
