/*
 * Passes presses of the button on as `onClick` and mirrors the selected state in the button, the
 * switcher and the progress bar.
 */
#include "_Core/Scripts/UI/Tab/UITabItem.h"

#include "Platform/Navigation/ActionButton.h"
#include "Platform/Navigation/ProgressBar.h"
#include "_Core/Scripts/UI/Switcher/UISwitcher.h"

namespace kessor {

std::string UITabItem::Name() const {
    return tabContent ? tabContent->Object().Name() : std::string();
}

// Applies the state even if it is unchanged. `OnSelectionChanged` comes last, so an override finds
// the widgets already up to date.
void UITabItem::SetSelected(bool value) {
    selected = value;
    button->SetInteractable(!value);
    if (switcher) switcher->SetOn(value);
    if (progressor) progressor->SetProgress(value ? 1 : 0);
    OnSelectionChanged(value);
}

void UITabItem::FirstFrame() {
    button->onClick.Add(this, &UITabItem::OnClick);
}

void UITabItem::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("button", button);
    fields("tabContent", tabContent);
    fields("progressor", progressor);
    fields("switcher", switcher);
    fields.Operation("InvokeClick", this, &UITabItem::InvokeClick);
}

} // namespace kessor
