/*
 * Runs an authored path as a routine that waits out each step's delay and then sends that step's
 * game event by name. UINavigationTrigger starts one from a button through DoNavigate, which looks
 * the path up by its id.
 */
#include "_Core/Scripts/UI/Navigation/NavigationHandler.h"

#include "Platform/Navigation/ActionButton.h"
#include "Platform/Navigation/GameEvents.h"
#include "Platform/Navigation/Popup.h"
#include "_Core/Scripts/Definitions/GameDefinitionAsset.h"

namespace kessor {
namespace {

// The records are taken by value, so the routine holds its own handle on them after DoNavigate has
// returned.
Routine Walk(Records<NavigationPath> paths) {
    for (const auto& path : paths) {
        // A step with no delay still waits for the next frame, so no event is sent within
        // DoNavigate itself and two steps of a path do not share a frame.
        co_await (path->delayTime > 0 ? Seconds(path->delayTime) : NextFrame());
        if (const GameEvent* event = GameDefinitionAsset::Ins()->FindGameEvent(path->gameEventId)) {
            platform::GameEventMessage::Send(event->name);
        } else {
            // The walk goes on with the next step.
            Log::Error("Game event " + std::to_string(path->gameEventId) + " does not exist");
        }
    }
}

} // namespace

void NavigationHandler::DoNavigate(int navigationId) {
    // Happens before the lookup, so popups close even for an unknown id.
    platform::Popups::HideAll();
    if (const NavigationData* navigation = NavigationAsset::Ins()->FindNavigationData(navigationId)) {
        StartRoutine(Walk(navigation->paths));
    } else {
        Log::Error("Navigation " + std::to_string(navigationId) + " does not exist");
    }
}

void NavigationHandler::Subscribe(std::string_view scope, const Handler<NavigationHandler&>& handler, bool notify) {
    provider.Subcribe(scope, handler);
    if (notify) handler(*this);
}

} // namespace kessor

void UINavigationTrigger::WhenCreated() {
    if (navigationButton) navigationButton->onClick.Add(this, &UINavigationTrigger::OnClick);
}

void UINavigationTrigger::OnClick() {
    // An id of 0 or less means no navigation, and popups stay open.
    if (navigationId > 0) kessor::NavigationHandler::Ins()->DoNavigate(navigationId);
}

void UINavigationTrigger::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("navigationId", navigationId);
    fields("navigationButton", navigationButton);
    fields.Operation("OnClick", this, &UINavigationTrigger::OnClick);
}
