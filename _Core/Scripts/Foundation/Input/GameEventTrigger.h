#pragma once

#include "_Core/Scripts/Engine.h"

#include <string>

namespace kessor {

/// Sends a named interface event, for buttons and animations that are wired in data. An empty name sends nothing.
class GameEventTrigger final : public Component {
public:
    std::string gameEvent;

    void Trigger() { DoTrigger(gameEvent); }
    void Trigger(const std::string& name) { DoTrigger(name); }
    void DoTrigger(const std::string& name);

    void Describe(Fields& fields) override;
};

/// An address that can be opened outside the game.
struct LinkUrl {
    std::string url;

    void Open() const;
    void Describe(Fields& fields);
};

} // namespace kessor
