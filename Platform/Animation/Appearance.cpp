/*
 * Maps colour, opacity, sprite and the animated properties onto whichever components an object
 * has, looked up anew on each call. For colour a canvas graphic takes precedence over a sprite
 * renderer, and for opacity a canvas group comes before both. Get and Set use the same layout for
 * a property, so a value read by one can be handed to the other.
 */
#include "Platform/Animation/Appearance.h"

#include "Platform/Canvas/CanvasGroup.h"
#include "Platform/Canvas/Image.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "Platform/Scene/RectTransform.h"
#include "Platform/Scene/SceneObject.h"

namespace platform::Appearance {

Color ColorOf(const SceneObject& object) {
    if (const auto graphic = object.Get<Graphic>()) return graphic->GetColor();
    const auto renderer = object.Get<SpriteRenderer>();
    return renderer ? renderer->GetColor() : Color::White();
}

void SetColor(const SceneObject& object, Color color) {
    if (const auto graphic = object.Get<Graphic>()) return graphic->SetColor(color);
    if (const auto renderer = object.Get<SpriteRenderer>()) renderer->SetColor(color);
}

float OpacityOf(const SceneObject& object) {
    const auto group = object.Get<CanvasGroup>();
    return group ? group->Alpha() : ColorOf(object).a;
}

void SetOpacity(const SceneObject& object, float opacity) {
    // The group receives the opacity as given, while the colour path below clamps it to 0 to 1 and
    // keeps the other channels.
    if (const auto group = object.Get<CanvasGroup>()) return group->SetAlpha(opacity);
    SetColor(object, ColorOf(object).WithAlpha(Clamp01(opacity)));
}

void SetSprite(const SceneObject& object, const std::shared_ptr<Sprite>& sprite) {
    if (const auto image = object.Get<Image>()) {
        // An animator calls this on every frame, so an image is touched only when its sprite
        // really changes.
        if (image->GetSprite() != sprite) image->SetSprite(sprite);
    } else if (const auto renderer = object.Get<SpriteRenderer>()) {
        renderer->SetSprite(sprite);
    }
}

Vec3 Get(const SceneObject& object, AnimatedProperty property) {
    const auto rectangle = object.Rectangle();
    switch (property) {
    case AnimatedProperty::Position: return rectangle ? Vec3(rectangle->AnchoredPosition(), 0) : object.LocalPosition();
    case AnimatedProperty::Scale: return object.LocalScale();
    case AnimatedProperty::Rotation: return Vec3(object.LocalAngles().z);
    // Size requires an object that has a rectangle.
    case AnimatedProperty::Size: return {rectangle->SizeDelta(), 0};
    case AnimatedProperty::Opacity: return Vec3(OpacityOf(object));
    }
    return {};
}

void Set(SceneObject& object, AnimatedProperty property, Vec3 value) {
    const auto rectangle = object.Rectangle();
    switch (property) {
    case AnimatedProperty::Position:
        return rectangle ? rectangle->SetAnchoredPosition(value) : object.SetLocalPosition(value);
    case AnimatedProperty::Scale: return object.SetLocalScale(value);
    // Only the z angle is replaced, from the value's x; the object's tilt about x and y stays as
    // it is.
    case AnimatedProperty::Rotation: return object.SetLocalAngles({Vec2(object.LocalAngles()), value.x});
    case AnimatedProperty::Size: return rectangle->SetSizeDelta(value);
    case AnimatedProperty::Opacity: return SetOpacity(object, value.x);
    }
}

} // namespace platform::Appearance
