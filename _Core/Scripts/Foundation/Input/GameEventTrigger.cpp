/*
 * Sends named events, opens addresses, and describes both types' fields so that they can be filled
 * from data.
 */
#include "_Core/Scripts/Foundation/Input/GameEventTrigger.h"

#include "Platform/Device/AddressOpener.h"
#include "Platform/Navigation/GameEvents.h"

namespace kessor {

void GameEventTrigger::DoTrigger(const std::string& name) {
    if (!name.empty()) platform::GameEventMessage::Send(name);
}

void GameEventTrigger::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("gameEvent", gameEvent);
    // Trigger is overloaded, so a lambda picks the form without an argument, which sends
    // `gameEvent`.
    fields.Operation("Trigger", [this] { Trigger(); });
    fields.Operation("DoTrigger", this, &GameEventTrigger::DoTrigger);
}

void LinkUrl::Open() const {
    platform::OpenAddress(url);
}

void LinkUrl::Describe(Fields& fields) {
    fields("url", url);
}

} // namespace kessor
