/*
 * Keeps on/off states and shows them through targets that change a colour, a sprite or a text.
 * UISwitcher::SetOn is the path for a change: it stores the state, writes the targets, then raises
 * OnSwitched. UISwitcherGroup listens to that event and turns the previous switcher off when
 * another goes on.
 */
#include "_Core/Scripts/UI/Switcher/UISwitcher.h"

#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Graphics/Sprite.h"
#include "Platform/Navigation/ActionButton.h"

namespace kessor {

void UISwitchColorTarget::SetOn(bool value) {
    // The base stores the value that On() returns, so skipping this call would leave On() behind
    // what is shown.
    UISwitchTarget::SetOn(value);
    Object().Get<platform::Image>()->SetColor(value ? on : off);
}

void UISwitchColorTarget::Describe(Fields& fields) {
    UISwitchTarget::Describe(fields);
    fields("on", on);
    fields("off", off);
}

void UISwitchImageTarget::SetOn(bool value) {
    UISwitchTarget::SetOn(value);
    Object().Get<platform::Image>()->SetSprite(value ? on : off);
}

void UISwitchImageTarget::Describe(Fields& fields) {
    UISwitchTarget::Describe(fields);
    fields("on", on);
    fields("off", off);
}

void UISwitchTextTarget::SetOn(bool value) {
    UISwitchTarget::SetOn(value);
    Elements::SetTerm(Object().Get<platform::Text>(), value ? on : off);
}

void UISwitchTextTarget::Describe(Fields& fields) {
    UISwitchTarget::Describe(fields);
    fields("on", on);
    fields("off", off);
}

void UISwitcher::SetOn(bool value) {
    if (on == value) return;
    // Stored before the event is raised, since handlers such as the group's read On() and not the
    // argument.
    on = value;
    WriteTargets();
    OnSwitched.Raise(on);
}

void UISwitcher::WriteTargets() const {
    for (const Ref<UISwitchTarget>& target : targets) target->SetOn(on);
}

void UISwitcher::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("on", on);
    fields("targets", targets);
    fields.Operation("SetOn", this, &UISwitcher::SetOn);
    fields.Operation("Toggle", this, &UISwitcher::Toggle);
}

void UISwitcherButton::FirstFrame() {
    Object().Get<platform::ActionButton>()->onClick.Add(this, &UISwitcherButton::Toggle);
}

void UISwitcherGroup::FirstFrame() {
    // The first switcher found on is kept: with A and B on and C off, B is turned off. The handler
    // is added after that, so this tidying does not call back into the group.
    for (const Ref<UISwitcher>& switcher : Object().FindAllInChildren<UISwitcher>(platform::Inactive::Include)) {
        if (switcher->On() && !switcherOn) {
            switcherOn = switcher;
        } else {
            switcher->SetOn(false);
        }
        switcher->SelfOff = false;
        // The event carries only a bool, so the handler has to capture which switcher it belongs
        // to.
        switcher->OnSwitched.Add(this, [this, switcher](bool) { OnSwitched(switcher); });
    }
}

void UISwitcherGroup::OnSwitched(const Ref<UISwitcher>& switcher) {
    if (!switcher->On()) return;
    // Turning the old one off raises its event and enters this method again, where the first test
    // returns because that switcher is now off. Only then is the new one recorded.
    if (switcherOn && switcherOn != switcher) switcherOn->SetOn(false);
    switcherOn = switcher;
}

} // namespace kessor
