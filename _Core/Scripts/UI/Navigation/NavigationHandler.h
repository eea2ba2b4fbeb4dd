#pragma once

#include "_Core/Scripts/Definitions/Ids.h"
#include "_Core/Scripts/Foundation/ObserverProvider.h"
#include "_Core/Scripts/Foundation/SingletonMono.h"

namespace platform {
class ActionButton;
}

namespace kessor {

/// Takes the player along an authored way through the screens, by sending the game event of each of its steps.
class NavigationHandler final : public SingletonMono<NavigationHandler>, public IObservable {
public:
    /// Hides every popup first. Ways run side by side and outlast scene loads; an unknown way or step logs an error.
    void DoNavigate(int navigationId);

    void Subscribe(std::string_view scope, const Handler<NavigationHandler&>& handler, bool notify = true);
    void Unsubscribe(std::string_view scope, const Handler<NavigationHandler&>& handler) {
        provider.Unsubscribe(scope, handler);
    }
    void Notify(const Scopes& scopes) { provider.Notify(*this, scopes); }

private:
    ObserverProvider<NavigationHandler> provider;
};

} // namespace kessor

/// Starts a navigation when its button is clicked.
class UINavigationTrigger final : public Component {
public:
    kessor::NavigationId navigationId;
    Ref<platform::ActionButton> navigationButton;

    void OnClick();
    void Describe(Fields& fields) override;

protected:
    void WhenCreated() override;
};
