/*
 * Places a popup next to a target and hides it on the next press outside its container. Opening
 * stores the target and its position on the new tooltip before showing it, because the show event
 * computes the placement from them. `current` is set when the show starts and cleared when the
 * hide ends.
 */
#include "_Core/Scripts/UI/Base/BaseTooltip.h"

#include "Platform/Canvas/Canvas.h"
#include "Platform/Core/Clock.h"
#include "Platform/Graphics/Screen.h"
#include "Platform/Input/Input.h"

namespace kessor {

void BaseTooltip::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("offset", offset);
    fields.Operation("Hide", this, &BaseTooltip::Hide);
}

void BaseTooltip::Open(std::string_view name, const Ref<SceneObject>& target, const ScreenParams* params) {
    const Vec3 position = target->Position();
    if (Ins() && Ins()->Target() != target) Ins()->Hide();
    const Ref<platform::Popup> popup = Make("Tooltip", name);
    BaseTooltip& tooltip = *popup->Object().Get<BaseTooltip>();
    tooltip.target_ = target;
    tooltip.targetPosition_ = position;
    if (params) tooltip.SetParams(*params);
    popup->Show();
}

void BaseTooltip::OnShow() {
    *current = this;
    shownInFrame_ = platform::Time::FrameCount();
    PassingPopup::OnShow();

    using platform::Canvas;
    const Vec2 point = Canvas::WorldToScreen(targetPosition_);
    const Vec2 screen = platform::Screen::Size();
    const bool atASide = point.x > 0.66f * screen.x || point.x < 0.33f * screen.x;
    // On a 1000 by 2000 screen, a target at (800, 1500) gives the pivot (0.8, 1), so the container
    // hangs below the point with most of its width to the left. An offset of (20, 30) then becomes
    // the shift (-20, -30).
    const Vec2 pivot(atASide ? point.x / screen.x : 0.5f, point.y > 0.66f * screen.y ? 1 : 0);
    const bool pointsOutwards = (pivot.x > 0.6f && offset.x > 0) || (pivot.x < 0.3f && offset.x < 0);
    const Vec2 shift(pointsOutwards ? -offset.x : offset.x, pivot.y == 1 ? -offset.y : offset.y);

    RectTransform& container = *UIPopup()->Container();
    container.SetPivot(pivot);
    container.SetAnchoredPosition(Canvas::ScreenToLocal(*container.Object().Parent(), point) + shift);
}

void BaseTooltip::EveryFrame() {
    if (Hiding || platform::Time::FrameCount() == shownInFrame_) return;
    const RectTransform& container = *UIPopup()->Container();
    for (const platform::Touch& touch : platform::Input::Touches()) {
        if (touch.phase != platform::TouchPhase::Began) continue;
        if (!platform::Canvas::ContainsScreenPoint(container, touch.position)) {
            Hide();
            return;
        }
    }
}

void BaseTooltip::OnHide() {
    // A tooltip for another target may have taken `current` while this one was still hiding, and
    // must keep it.
    if (Ins() == this) *current = nullptr;
    PassingPopup::OnHide();
}

} // namespace kessor
