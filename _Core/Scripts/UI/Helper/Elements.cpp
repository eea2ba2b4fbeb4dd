/*
 * Checks each part for null before writing to it, so that widgets can pass their optional fields
 * straight in.
 */
#include "_Core/Scripts/UI/Helper/Elements.h"

#include "Platform/Animation/TweenAnimation.h"
#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Localization/LocalizedText.h"

namespace kessor::Elements {

void Show(const Ref<SceneObject>& node, bool shown) {
    if (node) node->SetActive(shown);
}

void SetText(const Ref<platform::Text>& label, std::string_view text) {
    if (label) label->SetText(text);
}

void SetTerm(const Ref<platform::Text>& label, const std::string& term) {
    if (!label) return;
    // Looked up on the label's own object at each call. When it is there, it receives the term and
    // the label itself is not written to.
    if (const auto localized = label->Object().Get<platform::LocalizedText>()) {
        localized->SetTerm(term);
    } else {
        label->SetText(term);
    }
}

void SetSprite(const Ref<platform::Image>& image, std::shared_ptr<platform::Sprite> sprite) {
    if (image) image->SetSprite(std::move(sprite));
}

void Restart(const std::vector<Ref<platform::TweenAnimation>>& animations) {
    for (const auto& animation : animations) {
        // Checked entry by entry, so a gap in the list does not keep later animations from
        // playing.
        if (animation) animation->Restart();
    }
}

} // namespace kessor::Elements
