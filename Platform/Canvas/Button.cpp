/*
 * Turns pointer and code clicks into events, styles what lies below a button by its state, and
 * collects the sprites of a tree. Affect writes into the Surroundings that all scopes of a chain
 * share, so a button has to respect what a nearer scope has set. PicturesIn only reads the tree,
 * taking the state sprites straight from the private fields.
 */
#include "Platform/Canvas/Button.h"

#include "Platform/Canvas/Image.h"
#include "Platform/Core/Fields.h"
#include "Platform/Graphics/Sprite.h"
#include "Platform/Graphics/SpriteRenderer.h"

#include <algorithm>

namespace platform {

void Button::Click() {
    if (AcceptsInput()) onClick.Raise();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput()) return onClick.Raise();
    // Affect leaves `interactable` alone, so a false value here comes from another scope, such as
    // a CanvasGroup, and the tap then raises nothing.
    if (IsLive() && ScopeChain().Resolve(Object()).interactable) onRefusedClick.Raise();
}

Ref<Image> Button::GetImage() const {
    return image_ ? image_ : Object().Get<Image>();
}

void Button::Affect(Surroundings& surroundings) const {
    if (!IsInteractable() || IsPressed()) {
        // Disabled wins over pressed when both hold.
        const Sprite* sprite = (IsInteractable() ? pressedSprite_ : disabledSprite_).get();
        if (!sprite) {
            surroundings.tint = surroundings.tint * (IsInteractable() ? pressedTint_ : disabledTint_);
        } else if (!surroundings.restyled) {
            // Scopes are applied from the nearest outwards, so the first button to claim an image
            // keeps it.
            surroundings.restyled = GetImage().Get();
            surroundings.stateSprite = sprite;
        }
    }
    if (const float depth = PressDepth(); depth > 0 && Object().Rectangle()) {
        // With a pressed scale of 0.95, a depth of 0.5 gives 0.975.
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

std::vector<std::shared_ptr<Sprite>> PicturesIn(const SceneObject& tree, Parts parts) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    const auto add = [&](const std::shared_ptr<Sprite>& sprite) {
        if (sprite && std::ranges::find(sprites, sprite) == sprites.end()) sprites.push_back(sprite);
    };
    // A lambda cannot name itself, so it receives itself as an argument in order to recurse.
    const auto visit = [&](const auto& self, const SceneObject& object) -> void {
        for (const auto& component : object.Components()) {
            if (const auto* image = dynamic_cast<const Image*>(component.get())) add(image->GetSprite());
            // Waking, a button shows pressed only once it is pressed.
            if (const auto* button = dynamic_cast<const Button*>(component.get())) {
                if (parts == Parts::All) add(button->pressedSprite_);
                if (parts == Parts::All || !button->IsInteractable()) add(button->disabledSprite_);
            }
            if (const auto* renderer = dynamic_cast<const SpriteRenderer*>(component.get())) add(renderer->GetSprite());
        }
        for (int i = 0; i < object.ChildCount(); ++i) {
            // Only children are tested. The root's own active flag is not, so a tree that is still
            // asleep yields its pictures too.
            if (parts == Parts::All || object.Child(i).IsActive()) self(self, object.Child(i));
        }
    };
    visit(visit, tree);
    return sprites;
}

} // namespace platform
