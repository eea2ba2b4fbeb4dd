/*
 * Scrolling works by changing the content's anchored position; the viewport itself stays put. Drag
 * and wheel events move the content at once, while LateFrame runs the free glide or, during a
 * drag, measures the speed that the glide will start with. Both rely on ContentBounds for the
 * content's rectangle in viewport space and on Overshoot for how far a move would pass the ends.
 * LateFrame then compares position and sizes with those it last recorded, and reports a difference
 * whatever caused it.
 */
#include "Platform/Canvas/ScrollView.h"

#include "Platform/Canvas/Canvas.h"
#include "Platform/Canvas/Layout.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Fields.h"

#include <glm/common.hpp>

#include <cmath>

namespace platform {
namespace {

// In units a second. Decay by a factor never reaches zero, so a slower glide is stopped outright.
constexpr float restingSpeed = 4;
constexpr float longestStep = 0.1f;

/// How far content that is pulled past its end gives way: ever less, and never by more than the view's size.
float Stretch(float pull, float viewSize) {
    // A pull of 100 in a view of 400 gives 1 - 1 / 1.1375 of 400, about 48.
    if (viewSize <= 0) return 0;
    return std::copysign((1 - 1 / (std::abs(pull) * 0.55f / viewSize + 1)) * viewSize, pull);
}

} // namespace

Vec2 ScrollView::NormalizedPosition() const {
    const Rect view = Viewport().LocalRect();
    const Rect bounds = ContentBounds();
    // The pivot stands in for an axis with nothing hidden, where the division below would have no
    // meaning.
    Vec2 position = content_->Pivot();
    for (const int axis : {0, 1}) {
        const float hidden = bounds.Size()[axis] - view.Size()[axis];
        // A view from 0 to 400 over content from -150 to 850 hides 600, so the position is 150 /
        // 600 = 0.25.
        if (hidden > 0.01f) position[axis] = (view.Min()[axis] - bounds.Min()[axis]) / hidden;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    for (const int axis : {0, 1}) SetNormalizedPosition(axis, position[axis]);
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    // Pending layout could still change the sizes that the position is worked out from.
    Layout::RebuildChanged();
    const Rect view = Viewport().LocalRect();
    const Rect bounds = ContentBounds();
    Vec2 place = content_->AnchoredPosition();
    place[axis] += view.Min()[axis] - position * (bounds.Size()[axis] - view.Size()[axis]) - bounds.Min()[axis];
    content_->SetAnchoredPosition(place);
    velocity_[axis] = 0;
}

void ScrollView::OnInitializePotentialDrag(const PointerEvent&) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content_) return;
    // The pointer is tracked in the viewport's space, which does not move along with the content.
    dragging_ = true;
    dragStart_ = Canvas::ScreenToLocal(Viewport().Object(), event.position);
    contentAtDragStart_ = content_->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_) return;
    const Vec2 moved = (Canvas::ScreenToLocal(Viewport().Object(), event.position) - dragStart_) * Axes();
    // Each event starts again from where the drag began, so the stretch is not applied to a place
    // already stretched.
    Vec2 place = contentAtDragStart_ + moved;
    // Overshoot measures from the content's present place, so it is given the difference and not
    // the target itself.
    const Vec2 overshoot = Overshoot(place - content_->AnchoredPosition());
    place -= overshoot;
    if (movement_ == ScrollMovement::Elastic) {
        for (const int axis : {0, 1}) place[axis] += Stretch(overshoot[axis], Viewport().Size()[axis]);
    }
    content_->SetAnchoredPosition(place);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!content_) return;
    Vec2 shift = -event.scroll * wheelStep_;
    // A view that scrolls only sideways takes the vertical wheel too: a scroll of (0, 1) with a
    // step of 90 becomes 90 along x.
    if (!vertical_) shift.x -= shift.y;
    shift *= Axes();
    StopMovement();
    // Taking off the overshoot stops the wheel at the ends, even in an elastic view.
    content_->SetAnchoredPosition(content_->AnchoredPosition() + shift - Overshoot(shift));
}

void ScrollView::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("content", content_);
    fields("viewport", viewport_);
    fields("horizontal", horizontal_);
    fields("vertical", vertical_);
    fields("movement", movement_);
    fields("inertia", inertia_);
    fields("deceleration", deceleration_);
    fields("elasticity", elasticity_);
    fields("wheelStep", wheelStep_);
    fields("onValueChanged", onValueChanged);
}

void ScrollView::Glide(float seconds) {
    const Vec2 overshoot = Overshoot(Vec2(0));
    Vec2 shift(0);
    for (const int axis : {0, 1}) {
        float& speed = velocity_[axis];
        if (movement_ == ScrollMovement::Elastic && std::abs(overshoot[axis]) > 0.1f) {
            // SmoothDamp updates the speed in place and returns the overshoot that should remain;
            // the difference is this frame's shift.
            shift[axis] = SmoothDamp(overshoot[axis], 0, speed, elasticity_, seconds) - overshoot[axis];
        } else {
            // The power makes the decay independent of the frame rate: two steps of 0.05 seconds
            // slow it as much as one of 0.1.
            speed *= std::pow(deceleration_, seconds);
            if (!inertia_ || Axes()[axis] == 0 || std::abs(speed) < restingSpeed) speed = 0;
            shift[axis] = speed * seconds;
        }
    }
    if (movement_ == ScrollMovement::Clamped) {
        const Vec2 beyond = Overshoot(shift);
        shift -= beyond;
        // Only the axis that hit an end loses its speed.
        velocity_ *= Vec2(beyond.x == 0, beyond.y == 0);
    }
    if (shift != Vec2(0)) content_->SetAnchoredPosition(content_->AnchoredPosition() + shift);
}

Rect ScrollView::ContentBounds() const {
    const SceneObject& content = content_->Object();
    const RectTransform& viewport = Viewport();
    // A direct child needs no trip through the world, which stays exact while a popup is scaled to nothing.
    const Vec2 origin = content.Parent() == &viewport.Object() ? content.LocalPosition()
                                                               : viewport.Object().ToLocal(content.Position());
    // Small content counts as filling the view, so the hidden part is never negative and the two
    // ends cannot both overshoot.
    const Vec2 size = glm::max(content_->Size() * Vec2(content.LocalScale()), viewport.Size());
    const Vec2 min = origin - size * content_->Pivot();
    return {min.x, min.y, size.x, size.y};
}

void ScrollView::ShiftContent(Vec2 shift) {
    content_->SetAnchoredPosition(content_->AnchoredPosition() + shift);
    // OnDrag places the content from this start, and would otherwise undo the shift at the next
    // event.
    contentAtDragStart_ += shift;
    // Without this, LateFrame would take the shift for movement of the finger and add it to the
    // speed.
    if (dragging_) lastPosition_ += shift;
}

void ScrollView::WhenDisabled() {
    // Further drag events are ignored until a new drag begins.
    dragging_ = false;
    StopMovement();
}

void ScrollView::LateFrame() {
    if (!content_) return;
    Layout::RebuildChanged();
    const float seconds = std::min(Time::RealDelta(), longestStep);
    if (!dragging_) {
        Glide(seconds);
    } else if (seconds > 0) {
        // Blending evens out jerky samples: at 60 frames a second the speed goes a third of the
        // way to the newest one.
        velocity_ = Lerp(velocity_, (content_->AnchoredPosition() - lastPosition_) / seconds, seconds * 20);
    }

    // Glide can be overridden, so the content is checked again after it.
    if (!content_) return;
    if (lastPosition_ == content_->AnchoredPosition() && lastContentSize_ == content_->Size() &&
        lastViewSize_ == Viewport().Size()) {
        return;
    }
    // Recorded before anyone is told, so that a move made by a listener is noticed in the next
    // frame.
    lastPosition_ = content_->AnchoredPosition();
    lastContentSize_ = content_->Size();
    lastViewSize_ = Viewport().Size();
    WhenScrolled();
    onValueChanged.Raise(NormalizedPosition());
}

/// How far past its ends the content would be after a shift.
Vec2 ScrollView::Overshoot(Vec2 shift) const {
    if (movement_ == ScrollMovement::Unrestricted) return Vec2(0);
    const Rect view = Viewport().LocalRect();
    const Rect bounds = ContentBounds();
    return (glm::max(bounds.Min() + shift - view.Min(), 0.0f) + glm::min(bounds.Max() + shift - view.Max(), 0.0f)) *
           Axes();
}

} // namespace platform
