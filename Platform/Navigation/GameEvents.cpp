/*
 * Sends named interface events over the message bus, and lets a listener component pass them on to
 * authored calls.
 */
#include "Platform/Navigation/GameEvents.h"

namespace platform {

void GameEventMessage::Send(const std::string& eventName) {
    // The name is both the channel and the content, so listeners on All can tell the events apart.
    GameEvents::Send(eventName, {eventName});
}

void GameEventListener::WhenEnabled() {
    GameEvents::All().Add(this, &GameEventListener::Hear);
}

void GameEventListener::WhenDisabled() {
    GameEvents::All().Remove(this, &GameEventListener::Hear);
}

void GameEventListener::Hear(const GameEventMessage& message) {
    if (gameEvent.empty() || message.eventName == gameEvent) onEvent.Raise(message.eventName);
}

void GameEventListener::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("gameEvent", gameEvent);
    fields("onEvent", onEvent);
}

} // namespace platform
