/*
 * Hooks the click of the ActionButton on the same object on the first frame; each press opens
 * `link`.
 */
#include "_Core/Scripts/UI/UIComponents/UIOpenLinkButton.h"

#include "Platform/Navigation/ActionButton.h"

namespace kessor {

void UIOpenLinkButton::FirstFrame() {
    Object().Get<platform::ActionButton>()->onClick.Add(this, [this] { link.Open(); });
}

void UIOpenLinkButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("link", link);
}

} // namespace kessor
