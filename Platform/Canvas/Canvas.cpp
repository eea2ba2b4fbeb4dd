/*
 * Gives graphics their canvas, maps screen points to a local space and sizes root canvases. Sizing
 * happens on enabling, on a change of parent and, for a canvas that fills the screen, in any late
 * frame where its size differs from the view's. Nested canvases pass through the same calls but
 * keep their size.
 */
#include "Platform/Canvas/Canvas.h"

#include "Platform/Core/Fields.h"
#include "Platform/Scene/SceneObject.h"

#include <glm/common.hpp>

namespace platform {

Ref<Canvas> Canvas::RootOf(const SceneObject& object) {
    Ref<Canvas> root;
    for (const SceneObject* above = &object; above; above = above->Parent().Get()) {
        // The walk goes on to the top, so the last canvas found is the outermost.
        if (const Ref<Canvas> canvas = above->Get<Canvas>()) root = canvas;
    }
    return root;
}

Vec2 Canvas::ScreenToLocal(const SceneObject& space, Vec2 point) {
    return space.ToLocal(ScreenToWorld(point));
}

bool Canvas::ContainsScreenPoint(const RectTransform& rectangle, Vec2 point) {
    return rectangle.LocalRect().Contains(ScreenToLocal(rectangle.Object(), point));
}

void Canvas::Affect(Surroundings& surroundings) const {
    // Outer canvases come later and replace inner ones, until one that overrides sorting is
    // reached. From there on, neither the canvas nor the pointer flag changes.
    if (surroundings.canvas && surroundings.canvas->overrideSorting_) return;
    surroundings.canvas = this;
    surroundings.blocksPointer &= receivesPointer_;
}

void Canvas::Describe(Fields& fields) {
    CanvasScope::Describe(fields);
    key_.Describe(fields);
    fields("overrideSorting", overrideSorting_);
    fields("receivesPointer", receivesPointer_);
    fields("fillScreen", fillsScreen_);
}

void Canvas::WhenEnabled() {
    CanvasScope::WhenEnabled();
    CoverScreenIfRoot();
}

void Canvas::LateFrame() {
    if (!fillsScreen_) return;
    const Ref<RectTransform> rectangle = Object().Rectangle();
    if (IsRoot() && rectangle && rectangle->Size() != glm::max(View().Size(), Vec2(Width, Height))) CoverScreenIfRoot();
}

void Canvas::CoverScreenIfRoot() {
    const Ref<RectTransform> rectangle = Object().GetOrAdd<RectTransform>();
    if (!IsRoot()) return;
    // Takes the larger of each side: a view of 720 x 1560 units gives exactly that, and none gives
    // less than 720 x 1280.
    const Vec2 size = fillsScreen_ ? glm::max(View().Size(), Vec2(Width, Height)) : Vec2(Width, Height);
    rectangle->SetPivot(Vec2(0.5f));
    rectangle->SetSize(size);
    Object().SetPosition(Vec2(0));
}

} // namespace platform
