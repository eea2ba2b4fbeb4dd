/*
 * Carries the boot's status and progress to the screen by way of named messages. The SendEvent
 * functions put them on the bus; each node subscribes in its FirstFrame and then shows what
 * arrives. A node's event name has to equal the sender's, as with statusEvent here and
 * BootLoader's bootStatusEvent.
 */
#include "_Core/Scripts/Boot/BootNodes.h"

#include "Platform/Canvas/Text.h"
#include "Platform/Localization/LocalizedText.h"
#include "Platform/Navigation/MessageBus.h"
#include "Platform/Navigation/ProgressBar.h"
#include "_Core/Scripts/Foundation/StringExt.h"
#include "_Core/Scripts/Foundation/TickInterval.h"

namespace kessor {

using platform::MessageBus;

void EventMessage::SendEvent(std::string_view messageName, std::string content) {
    MessageBus<EventMessage>::Send(messageName, {std::move(content)});
}

void ProgressMessage::SendEvent(std::string_view messageName, float progress, std::string content) {
    MessageBus<ProgressMessage>::Send(messageName, {std::move(content), progress});
}

void BootProgressNode::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("progressEvent", progressEvent);
    fields.Required("progressor", progressor);
}

void BootProgressNode::FirstFrame() {
    MessageBus<ProgressMessage>::Named(progressEvent).Add(this, [this](const ProgressMessage& message) {
        progressor->Object().SetActive(true);
        progressor->SetProgress(message.progress);
    });
}

void BootStatusNode::SetStatus(const std::string& content) {
    text = StringExt::ToLocalized(content);
    dot = 0;
    statusText->SetText(text);
}

Ref<platform::LocalizedText> BootStatusNode::StatusLoc() const {
    return statusText->Object().Get<platform::LocalizedText>();
}

void BootStatusNode::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("statusEvent", statusEvent);
    fields("statusText", statusText);
    fields("useDotAnim", useDotAnim);
}

void BootStatusNode::WhenCreated() {
    // Inactive objects are searched too, since the label may stay hidden until the first message
    // activates it.
    if (!statusText) statusText = Object().FindInChildren<platform::Text>(platform::Inactive::Include);
}

void BootStatusNode::FirstFrame() {
    MessageBus<EventMessage>::Named(statusEvent).Add(this, [this](const EventMessage& message) {
        statusText->Object().SetActive(true);
        SetStatus(message.content);
    });
    if (!useDotAnim) return;
    Event<>& onTick = Object().Get<TickInterval>()->onTick;
    // Removes every listener of this TickInterval, not just this node's, so the object's ticks
    // belong to the dots alone.
    onTick.Clear();
    onTick.Add(this, &BootStatusNode::OnTick);
}

void BootStatusNode::OnTick() {
    if (text.empty()) return;
    // `text` is kept without dots, so they do not pile up: successive ticks show "Loading",
    // "Loading.", "Loading..", "Loading..." and then "Loading" again.
    statusText->SetText(text + std::string(dot, '.'));
    dot = (dot + 1) % 4;
}

} // namespace kessor
