#include "Platform/Canvas/Button.h"

#include "Platform/Canvas/Image.h"
#include "Platform/Core/Fields.h"
#include "Platform/Graphics/Sprite.h"

namespace platform {

void Button::Click() {
    if (AcceptsInput()) onClick.Raise();
}

Ref<Image> Button::GetImage() const {
    return image_ ? image_ : Object().Get<Image>();
}

void Button::Affect(Surroundings& surroundings) const {
    if (!IsInteractable() || IsPressed()) {
        const Sprite* sprite = (IsInteractable() ? pressedSprite_ : disabledSprite_).get();
        if (!sprite) {
            surroundings.tint = surroundings.tint * (IsInteractable() ? pressedTint_ : disabledTint_);
        } else if (!surroundings.restyled) {
            surroundings.restyled = GetImage().Get();
            surroundings.stateSprite = sprite;
        }
    }
    if (const float depth = PressDepth(); depth > 0 && Object().Rectangle()) {
        surroundings.pressScale = Lerp(1.0f, pressedScale_, depth);
        surroundings.pressCenter = Object().ToWorld({Rectangle().LocalRect().Center(), 0});
    }
}

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("onClick", onClick);
    fields("image", image_);
    fields("pressedSprite", pressedSprite_);
    fields("disabledSprite", disabledSprite_);
    fields("pressedTint", pressedTint_);
    fields("disabledTint", disabledTint_);
    fields("pressedScale", pressedScale_);
}

} // namespace platform
