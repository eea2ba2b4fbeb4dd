#pragma once

#include "Platform/Canvas/Pointer.h"
#include "_Core/Scripts/Engine.h"

#include <functional>
#include <optional>
#include <vector>

namespace platform {
class Text;
}

namespace kessor {

/// Makes the links of the label on its object live: one lights up under the pointer, and a click opens its id as an
/// address.
class OpenHyperLink final : public Component, public platform::PointerClickHandler {
public:
    /// None is the label's own colour.
    using CharacterColor = std::optional<Color>;

    bool doesColorChangeOnHover = true;
    Color hoverColor{60 / 255.0f, 120 / 255.0f, 1, 1};

    bool isLinkHighlighted() const { return pCurrentLink != -1; }
    /// Colours each character of a link by its place in the link, and gives the colours that they had.
    std::vector<CharacterColor> SetLinkToColor(int linkIndex,
                                               const std::function<CharacterColor(std::size_t)>& colorForLinkAndVert);

    void OnPointerClick(const platform::PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    void WhenCreated() override;
    void LateFrame() override;
    int LinkAt(Vec2 screenPoint) const;

    Ref<platform::Text> pTextLabel;
    int pCurrentLink = -1;
    std::vector<CharacterColor> pOriginalVertexColors;
    std::string highlightedText_;
};

} // namespace kessor
