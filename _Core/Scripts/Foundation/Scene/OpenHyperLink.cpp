#include "_Core/Scripts/Foundation/Scene/OpenHyperLink.h"

#include "Platform/Canvas/Canvas.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Device/AddressOpener.h"
#include "Platform/Input/Input.h"

namespace kessor {

std::vector<OpenHyperLink::CharacterColor>
OpenHyperLink::SetLinkToColor(int linkIndex, const std::function<CharacterColor(std::size_t)>& colorForLinkAndVert) {
    platform::TextLayout& layout = pTextLabel->GetLayout();
    const platform::TextLink& link = layout.Links().at(static_cast<std::size_t>(linkIndex));
    std::vector<CharacterColor> before;
    for (int index = link.firstCharacter; index < link.firstCharacter + link.characterCount; ++index) {
        const platform::TextCharacter& character = layout.Characters()[static_cast<std::size_t>(index)];
        before.push_back(character.color);
        if (character.IsVisible()) layout.SetCharacterColor(index, colorForLinkAndVert(before.size() - 1));
    }
    return before;
}

void OpenHyperLink::OnPointerClick(const platform::PointerEvent& event) {
    const int link = LinkAt(event.position);
    if (link != -1) platform::OpenAddress(pTextLabel->GetLayout().Links()[static_cast<std::size_t>(link)].id);
}

void OpenHyperLink::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("doesColorChangeOnHover", doesColorChangeOnHover);
    fields("hoverColor", hoverColor);
}

void OpenHyperLink::WhenCreated() {
    pTextLabel = Object().Get<platform::Text>();
    pTextLabel->SetTouchTarget(true);
}

void OpenHyperLink::LateFrame() {
    // Another text has other links, and has dropped the highlight along with its old layout.
    if (isLinkHighlighted() && pTextLabel->GetText() != highlightedText_) {
        pCurrentLink = -1;
        pOriginalVertexColors.clear();
    }

    const int link = LinkAt(platform::Input::PointerPosition());
    if (link == pCurrentLink) return;
    if (const auto saved = std::exchange(pOriginalVertexColors, {}); !saved.empty()) {
        SetLinkToColor(pCurrentLink, [&](std::size_t i) { return saved.at(i); });
    }
    pCurrentLink = link;
    highlightedText_ = pTextLabel->GetText();
    if (isLinkHighlighted() && doesColorChangeOnHover) {
        pOriginalVertexColors = SetLinkToColor(link, [this](std::size_t) { return hoverColor; });
    }
}

int OpenHyperLink::LinkAt(Vec2 screenPoint) const {
    return platform::Canvas::ContainsScreenPoint(Rectangle(), screenPoint) ? pTextLabel->LinkAt(screenPoint) : -1;
}

} // namespace kessor
