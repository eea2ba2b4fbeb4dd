#pragma once

#include "_Core/Scripts/Engine.h"

#include <string>
#include <string_view>

namespace platform {
class LocalizedText;
class ProgressBar;
class Text;
} // namespace platform

namespace kessor {

/// A text on the message bus.
struct EventMessage {
    std::string content;

    static void SendEvent(std::string_view messageName, std::string content);
    static void SendEvent(std::string content) { SendEvent({}, std::move(content)); }
};

/// A fraction from 0 to 1 on the message bus.
struct ProgressMessage {
    std::string content;
    float progress = 0;

    static void SendEvent(std::string_view messageName, float progress, std::string content);
    static void SendEvent(float progress, std::string content) { SendEvent({}, progress, std::move(content)); }
};

/// Shows the boot's progress on a bar, which it activates with the first message.
class BootProgressNode final : public Component {
public:
    std::string progressEvent;
    Ref<platform::ProgressBar> progressor;

    void Describe(Fields& fields) override;

private:
    void FirstFrame() override;
};

/// Shows the boot's status on a label, followed by dots that count up with the TickInterval on the same object.
class BootStatusNode final : public Component {
public:
    std::string statusEvent;
    /// The first label on or below the object, unless it is given.
    Ref<platform::Text> statusText;
    bool useDotAnim = true;

    /// The content may be a localisation key.
    void SetStatus(const std::string& content);
    Ref<platform::LocalizedText> StatusLoc() const;

    void Describe(Fields& fields) override;

private:
    void WhenCreated() override;
    void FirstFrame() override;
    void OnTick();

    std::size_t dot = 0;
    std::string text;
};

} // namespace kessor
