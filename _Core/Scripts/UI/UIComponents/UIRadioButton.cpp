/*
 * Makes a button step through its nodes: each press moves to the next one, puts its name on the
 * button and raises `onChanged` with its value.
 */
#include "_Core/Scripts/UI/UIComponents/UIRadioButton.h"

#include "Platform/Navigation/ActionButton.h"

#include <algorithm>

namespace kessor {

void RadioNode::Describe(Fields& fields) {
    fields("name", name);
    fields("value", value);
}

void UIRadioButton::FirstFrame() {
    // An unknown default gives -1 and so falls back to the first node. No event is raised for this
    // choice.
    if (!nodes.empty()) SetIndex(std::max(GetIndex(defaultValue), 0));
    Object().Get<platform::ActionButton>()->onClick.Add(this, &UIRadioButton::OnClick);
}

int UIRadioButton::GetIndex(int value) const {
    const auto node = std::ranges::find(nodes, value, &RadioNode::value);
    return node == nodes.end() ? -1 : static_cast<int>(node - nodes.begin());
}

void UIRadioButton::SetIndex(int nodeIndex) {
    // An index out of range throws here, before anything has changed.
    const RadioNode& node = nodes.at(static_cast<std::size_t>(nodeIndex));
    index = nodeIndex;
    value_ = node.value;
    displayValue_ = node.name;
    Object().Get<platform::ActionButton>()->SetLabelText(displayValue_);
}

void UIRadioButton::OnClick() {
    if (nodes.empty()) return;
    // After the last of 3 nodes, (2 + 1) % 3 leads back to 0.
    SetIndex((index + 1) % static_cast<int>(nodes.size()));
    onChanged.Raise(value_);
}

void UIRadioButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("defaultValue", defaultValue);
    fields("nodes", nodes);
    fields("onChanged", onChanged);
}

} // namespace kessor
