#pragma once

#include "Platform/Canvas/Pointer.h"
#include "Platform/Scene/RectTransform.h"

namespace platform {

/// What happens at the content's ends.
enum class ScrollMovement { Elastic, Clamped, Unrestricted };
ENUM_NAMES(ScrollMovement, Elastic, Clamped, Unrestricted)

/// Moves its content inside a viewport, by dragging with inertia and by the wheel. It runs on real time.
class ScrollView : public Component, public DragHandler, public ScrollHandler {
public:
    /// Raised with the normalised position, late in each frame in which the content has moved or changed its size.
    SceneEvent<Vec2> onValueChanged;

    const Ref<RectTransform>& Content() const { return content_; }
    void SetContent(const Ref<RectTransform>& content) { content_ = content; }
    /// The view's own rectangle unless another is given.
    RectTransform& Viewport() const { return viewport_ ? *viewport_ : Rectangle(); }

    bool Horizontal() const { return horizontal_; }
    bool Vertical() const { return vertical_; }
    void SetHorizontal(bool scrolls) { horizontal_ = scrolls; }
    void SetVertical(bool scrolls) { vertical_ = scrolls; }

    /// (0, 0) shows the content's lower left end, and (1, 1) its upper right one.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetNormalizedPosition(int axis, float position);

    /// The content's, in units a second.
    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Vec2(0); }
    bool IsDragging() const { return dragging_; }

    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    /// "content", "viewport", "horizontal", "vertical", "movement", "inertia", "deceleration", "elasticity",
    /// "wheelStep" and "onValueChanged".
    void Describe(Fields& fields) override;

protected:
    /// One frame of free movement, while no finger holds the content.
    virtual void Glide(float seconds);
    /// The content has moved, or it or the viewport has another size. Runs before `onValueChanged`.
    virtual void WhenScrolled() {}
    /// In the viewport's space, and grown about its pivot to at least the viewport's size.
    Rect ContentBounds() const;
    /// Moves the content without disturbing a drag or its speed.
    void ShiftContent(Vec2 shift);
    void WhenDisabled() override;

private:
    void LateFrame() final;
    Vec2 Overshoot(Vec2 shift) const;
    Vec2 Axes() const { return {horizontal_, vertical_}; }

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = false;
    bool vertical_ = true;
    ScrollMovement movement_ = ScrollMovement::Elastic;
    bool inertia_ = true;
    /// The share of the speed that is left after a second.
    float deceleration_ = 0.135f;
    float elasticity_ = 0.1f;
    float wheelStep_ = 90;

    bool dragging_ = false;
    Vec2 velocity_{0};
    Vec2 dragStart_{0};
    Vec2 contentAtDragStart_{0};
    Vec2 lastPosition_{0};
    Vec2 lastContentSize_{-1};
    Vec2 lastViewSize_{-1};
};

} // namespace platform
