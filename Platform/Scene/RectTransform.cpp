/*
 * Computes an object's position and rectangle from anchors, pivot, size delta and anchored
 * position, all measured against the parent's rectangle. The setters store their values and end in
 * Refresh, which moves the object, recomputes the rectangle and passes a change on to the child
 * rectangles. Describe fills the same fields without refreshing, so position and rectangle stay as
 * they were until a later Refresh. FollowObject works the other way round and derives the anchored
 * position from where the object is.
 */
#include "Platform/Scene/RectTransform.h"

#include "Platform/Core/Fields.h"
#include "Platform/Scene/SceneObject.h"

#include <glm/common.hpp>

namespace platform {
namespace {

struct AnchorPreset {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

const AnchorPreset anchorPresets[] = {
    {"top-left", {0, 1}, {0, 1}},       {"top", {0.5, 1}, {0.5, 1}},        {"top-right", {1, 1}, {1, 1}},
    {"left", {0, 0.5}, {0, 0.5}},       {"center", {0.5, 0.5}, {0.5, 0.5}}, {"right", {1, 0.5}, {1, 0.5}},
    {"bottom-left", {0, 0}, {0, 0}},    {"bottom", {0.5, 0}, {0.5, 0}},     {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},        {"stretch-top", {0, 1}, {1, 1}},    {"stretch-middle", {0, 0.5}, {1, 0.5}},
    {"stretch-bottom", {0, 0}, {1, 0}}, {"stretch-left", {0, 0}, {0, 1}},   {"stretch-center", {0.5, 0}, {0.5, 1}},
    {"stretch-right", {1, 0}, {1, 1}},
};

const AnchorPreset& ReadPreset(Fields& fields) {
    std::string name;
    fields("anchor", name);
    for (const AnchorPreset& preset : anchorPresets) {
        if (preset.name == name) return preset;
    }
    std::vector<std::string> names;
    for (const AnchorPreset& preset : anchorPresets) names.emplace_back(preset.name);
    // Fail has to raise, because no preset is left to return after it.
    fields.Fail("\"anchor\" must be one of " + Join(names, ", "));
}

} // namespace

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    Refresh();
}

void RectTransform::SetSizeDelta(Vec2 size) {
    sizeDelta_ = size;
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    anchoredPosition_ = position;
    Refresh();
}

// The inverse of OffsetMin and OffsetMax. Offsets (10, 10) and (-10, -30) with a centred pivot
// give a size delta of (-20, -40) and an anchored position of (0, -10).
void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta_ = max - min;
    anchoredPosition_ = min + sizeDelta_ * pivot_;
    Refresh();
}

// The anchors' span already supplies part of the size, so it is taken off: in a parent 400 wide
// with anchors at 0 and 1, a width of 300 needs a size delta of -100. The result holds for the
// parent's present size; a stretched axis still grows and shrinks with the parent later.
void RectTransform::SetSize(Vec2 size) {
    SetSizeDelta(size - ParentRect().Size() * (anchorMax_ - anchorMin_));
}

void RectTransform::SetSize(int axis, float size) {
    sizeDelta_[axis] = size - ParentRect().Size()[axis] * (anchorMax_[axis] - anchorMin_[axis]);
    Refresh();
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Vec2 min = rect_.Min();
    const Vec2 max = rect_.Max();
    const SceneObject& object = Object();
    return {object.ToWorld({min, 0}), object.ToWorld({min.x, max.y, 0}), object.ToWorld({max, 0}),
            object.ToWorld({max.x, min.y, 0})};
}

Rect RectTransform::WorldRect() const {
    const auto corners = WorldCorners();
    Vec3 min = corners[0];
    Vec3 max = min;
    // All four corners count, since under rotation any of them can be the outermost.
    for (const Vec3& corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return Rect::FromCorners(min, max);
}

void RectTransform::Describe(Fields& fields) {
    if (fields.Has("anchor")) {
        const AnchorPreset& preset = ReadPreset(fields);
        anchorMin_ = preset.min;
        anchorMax_ = preset.max;
        // "stretch-top" gives the pivot (0.5, 1). The explicit fields are read after the preset
        // and so can override its anchors and pivot.
        pivot_ = (preset.min + preset.max) / 2.0f;
    }
    fields("anchorMin", anchorMin_);
    fields("anchorMax", anchorMax_);
    fields("pivot", pivot_);

    const auto stretches = [this](int axis) { return anchorMin_[axis] != anchorMax_[axis]; };
    // Drops the previous size delta, such as the default 100, on each axis whose anchors differ,
    // so that data without a size fills the span exactly. The negated flags act as factors of 0
    // and 1.
    if (fields.IsReading()) sizeDelta_ *= Vec2(!stretches(0), !stretches(1));
    fields("size", sizeDelta_);
    // A preset that stretches must win over the size that a base template gives.
    if (fields.Has("anchor")) sizeDelta_ *= Vec2(!stretches(0), !stretches(1));
    fields("position", anchoredPosition_);

    if (fields.Has("insets")) {
        Vec4 insets;
        fields("insets", insets);
        // Right and top are negated because insets point inward while offsets grow to the right
        // and up. Insets [10, 20, 30, 40] give min (10, 40) and max (-30, -20), hence a size delta
        // of (-40, -60) and, with a centred pivot, the position (-10, 10).
        const Vec2 min(insets[0], insets[3]);
        const Vec2 max(-insets[2], -insets[1]);
        for (const int axis : {0, 1}) {
            if (!stretches(axis)) continue;
            sizeDelta_[axis] = max[axis] - min[axis];
            anchoredPosition_[axis] = min[axis] + sizeDelta_[axis] * pivot_[axis];
        }
    }
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = Object().parent_;
    return parent && parent->rectangle_ ? parent->rectangle_->rect_ : Rect();
}

// The result is in the parent's own space, whose origin is the parent's pivot. With a parent 200
// wide and centred, anchors 0 and 1 and a pivot of 0.25, x is -100 + 200 * 0.25 = -50.
Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.Min() + parent.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::Refresh() {
    SceneObject& object = Object();
    // The object is placed before the rectangles are compared, because a new position alone moves
    // it without changing its rectangle.
    object.PlaceAt({AnchorPoint() + anchoredPosition_, object.position_.z});

    const Vec2 size = ParentRect().Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    const Rect rect{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
    // The children are placed against this rectangle, so an equal one leaves them nothing to
    // update and ends the recursion.
    if (rect == rect_) return;
    rect_ = rect;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (RectTransform* child = object.children_[i]->rectangle_) child->Refresh();
    }
    // Components are told after the child rectangles have been brought up to date.
    object.Tell(&Component::WhenRectChanged);
}

void RectTransform::FollowObject() {
    anchoredPosition_ = Vec2(Object().position_) - AnchorPoint();
}

// Deriving the anchored position first makes Refresh put the object back where it already is, so
// the rectangle alone adapts to the parent.
void RectTransform::TakeOverPlacement() {
    FollowObject();
    Refresh();
}

} // namespace platform
