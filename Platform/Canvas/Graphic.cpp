/*
 * Decides where a canvas graphic takes the pointer, whether it can be seen, and how it is drawn,
 * leaving the actual picture to Paint in a subclass. Each of these asks GetSurroundings for what
 * the enclosing scopes impose, such as tint, clip, hiding and press scale, and combines that with
 * the graphic's own colour and rectangle. Changes that can affect size are passed on to Layout.
 */
#include "Platform/Canvas/Graphic.h"

#include "Platform/Canvas/Canvas.h"
#include "Platform/Core/Fields.h"
#include "Platform/Graphics/DrawList.h"
#include "Platform/Scene/ObjectLinks.h"
#include "Platform/Scene/SceneObject.h"

namespace platform {
namespace {

bool Covers(const RectTransform& rectangle, Vec2 worldPoint) {
    const SceneObject& object = rectangle.Object();
    if (!rectangle.LocalRect().Contains(object.ToLocal({worldPoint, 0}))) return false;
    // A rectangle scaled to zero on x or y covers nothing, so the result of converting into its
    // space must not count.
    const Vec3 scale = object.WorldScale();
    return scale.x != 0 && scale.y != 0;
}

glm::mat4 ScaledAbout(Vec3 center, float scale) {
    // The constructor puts the scale on the whole diagonal; replacing the last column sets the
    // corner back to 1 and adds the shift that holds the centre still. With centre 10 and scale
    // 0.9 the shift is 1, and 10 maps to 9 + 1 = 10.
    glm::mat4 matrix(scale);
    matrix[3] = Vec4(center * (1 - scale), 1);
    return matrix;
}

} // namespace

bool Graphic::TakesPointerAt(Vec2 worldPoint) const {
    if (!touchTarget_ || !IsLive() || !Covers(Rectangle(), worldPoint)) return false;
    if (hole_ && hole_->Object().IsActiveInHierarchy() && Covers(*hole_, worldPoint)) return false;
    const Surroundings surroundings = GetSurroundings();
    // A null clip means that nothing cuts the graphic off. The colour is not looked at, so a clear
    // graphic can still block.
    return !surroundings.hidden && surroundings.blocksPointer &&
           (!surroundings.clip || surroundings.clip->Contains(worldPoint));
}

bool Graphic::IsVisible() const {
    if (!IsLive()) return false;
    const Surroundings surroundings = GetSurroundings();
    const Vec3 scale = Object().WorldScale();
    if (surroundings.hidden || surroundings.tint.a * color_.a <= 0 || scale.x * scale.y == 0) return false;

    const CameraView view = Canvas::View();
    // The view's position is the middle of the screen, so half its size to each side gives the
    // visible part of the world.
    const Rect screen =
        Rect::FromCorners(Vec2(view.position) - view.Size() / 2.0f, Vec2(view.position) + view.Size() / 2.0f);
    const Rect rect = Rectangle().WorldRect();
    return rect.Overlaps(screen) && (!surroundings.clip || rect.Overlaps(*surroundings.clip));
}

SortKey Graphic::DrawOrder() const {
    const Canvas* canvas = GetSurroundings().canvas;
    // Without a canvas, the sorting of Drawable applies.
    return canvas ? canvas->Key() : Drawable::DrawOrder();
}

void Graphic::Draw(DrawList& list) {
    const Surroundings surroundings = GetSurroundings();
    const Color color = color_ * surroundings.tint;
    if (surroundings.hidden || color.a <= 0) return;
    if (surroundings.clip) list.SetClip(surroundings.clip, surroundings.clipSoftness);
    if (surroundings.pressScale != 1) {
        // The press scale is multiplied in from the left, so it acts after the object's own
        // transform, about a centre in world space.
        list.SetTransform(ScaledAbout(surroundings.pressCenter, surroundings.pressScale) * Object().LocalToWorld());
    }
    // A control restyles one graphic, so others under the same control keep their own sprite.
    Paint(list, color, surroundings.restyled == this ? surroundings.stateSprite : nullptr);
}

void Graphic::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("color", color_);
    fields("touchTarget", touchTarget_);
    fields("hole", hole_);
}

void Graphic::MarkLayout() {
    Layout::MarkForRebuild(Object());
}

void Graphic::WhenCreated() {
    // The other methods use Rectangle(), so the object must have one from the start.
    Object().GetOrAdd<RectTransform>();
}

void Graphic::WhenEnabled() {
    // Drops the resolved scopes, as a change of parent does, so that the next GetSurroundings
    // looks them up again.
    scopes_.Forget();
    MarkLayout();
}

} // namespace platform
