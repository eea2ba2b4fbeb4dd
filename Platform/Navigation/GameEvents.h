#pragma once

#include "Platform/Navigation/MessageBus.h"
#include "Platform/Scene/SceneEvent.h"

#include <string>

namespace platform {

/// Says that something with a name happened in the interface, such as "GoToMain". It travels under that name.
struct GameEventMessage {
    std::string eventName;

    static void Send(const std::string& eventName);
};

/// Listen with `GameEvents::Named(name).Add(...)` or `GameEvents::All().Add(...)`.
using GameEvents = MessageBus<GameEventMessage>;

/// Turns a game event, or every one if it names none, into authored calls while it is enabled.
class GameEventListener final : public Component {
public:
    std::string gameEvent;
    SceneEvent<const std::string&> onEvent;

    void Describe(Fields& fields) override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void Hear(const GameEventMessage& message);
};

} // namespace platform
