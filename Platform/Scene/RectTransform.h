#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"

#include <array>

namespace platform {

/// Places an object inside its parent's rectangle. The two anchors are points of the parent, from (0, 0) at its lower
/// left to (1, 1); the size is their span plus `SizeDelta`, and the pivot, a point of this rectangle, lies
/// `AnchoredPosition` away from the same point of that span. A parent without a rectangle counts as a point.
class RectTransform final : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }

    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, anchorMax_); }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(anchorMin_, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetSizeDelta(Vec2 size);
    void SetAnchoredPosition(Vec2 position);

    /// The lower left corner from the lower anchor, and the upper right corner from the upper anchor.
    Vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vec2 OffsetMax() const { return anchoredPosition_ + sizeDelta_ * (1.0f - pivot_); }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return rect_.Size(); }
    /// Gives the rectangle that size with the anchors it has. Axis 0 is the width.
    void SetSize(Vec2 size);
    void SetSize(int axis, float size);

    /// In the object's own space, whose origin is the pivot.
    const Rect& LocalRect() const { return rect_; }
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The smallest upright rectangle around the world corners.
    Rect WorldRect() const;

    /// Besides "anchorMin", "anchorMax", "pivot", "size" and "position", data may use two shorthands: "anchor", a
    /// preset such as "top-left" or "stretch" that sets both anchors and the pivot, and "insets", the distances
    /// [left, top, right, bottom] from the anchors on whichever axes stretch.
    void Describe(Fields& fields) override;

private:
    friend class ObjectBuilder;
    friend class SceneObject;

    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    void Refresh();
    void FollowObject();
    void TakeOverPlacement();

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_{100};
    Vec2 anchoredPosition_{0};
    Rect rect_;
};

} // namespace platform
