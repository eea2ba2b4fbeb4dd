/*
 * Turns a press of the object's plain Button into a sound, game events, the button's own listeners
 * and a report to the shared onButtonAction. The component listens to the Button only while
 * enabled. WhenPressed times the presses and passes each to ExecuteClick, which can also be called
 * directly and then plays no part in double clicks.
 */
#include "Platform/Navigation/ActionButton.h"

#include "Platform/Canvas/Button.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Core/Clock.h"
#include "Platform/Navigation/GameEvents.h"

namespace platform {

const std::string& ActionButton::ButtonName() const {
    return buttonName_.empty() ? Object().Name() : buttonName_;
}

Ref<Button> ActionButton::PlainButton() const {
    // Asking is enough to add a Button, so callers can use the result without a check.
    return Object().GetOrAdd<Button>();
}

bool ActionButton::IsInteractable() const {
    return PlainButton()->IsInteractable();
}

void ActionButton::SetInteractable(bool interactable) {
    PlainButton()->SetInteractable(interactable);
}

Ref<Text> ActionButton::Label() const {
    return label_ ? label_ : Object().FindInChildren<Text>(Inactive::Include);
}

void ActionButton::SetLabelText(std::string text) {
    if (const auto label = Label()) label->SetText(std::move(text));
}

void ActionButton::ExecuteClick() {
    SoundManager::Play(clickSound);
    for (const std::string& name : gameEvents) GameEventMessage::Send(name);
    onClick.Raise();
    onButtonAction->Raise(*this, ButtonBehaviour::OnClick);
}

void ActionButton::WhenPressed() {
    constexpr double doubleClickSeconds = 0.3;
    const bool isSecond = lastClick_ >= 0 && Time::Real() - lastClick_ <= doubleClickSeconds;
    // -1 means that no first click is waiting. Presses at 10.0, 10.2 and 10.4 seconds give one
    // double click, at 10.2; the third starts a new pair.
    lastClick_ = isSecond ? -1 : Time::Real();
    ExecuteClick();
    if (isSecond) onButtonAction->Raise(*this, ButtonBehaviour::OnDoubleClick);
}

void ActionButton::WhenEnabled() {
    PlainButton()->onClick.Add(this, &ActionButton::WhenPressed);
}

void ActionButton::WhenDisabled() {
    // Get instead of PlainButton, so that disabling never adds a Button.
    if (const auto button = Object().Get<Button>()) button->onClick.Remove(this, &ActionButton::WhenPressed);
}

void ActionButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("category", category);
    fields("buttonName", buttonName_);
    fields("label", label_);
    fields("onClick", onClick);
    fields("gameEvents", gameEvents);
    fields("clickSound", clickSound);
    fields.Operation("ExecuteClick", this, &ActionButton::ExecuteClick);
}

} // namespace platform
