/*
 * Builds movement tweens. Jumps are paths through one or two points set off from the straight
 * line, worked out from the object's position at the call. Scrolling turns a target's place into a
 * clamped local position for the scroll view's content, and the overloads by name and with an
 * offset both end in the one that takes a rectangle.
 */
#include "_Core/Scripts/Foundation/Scene/TweenExt.h"

#include "Platform/Animation/Ease.h"
#include "Platform/Canvas/Layout.h"
#include "Platform/Canvas/ScrollView.h"

namespace TweenExt {

platform::Tween Jump3D(const Ref<SceneObject>& transform, Vec3 target, float jumpPower, float duration) {
    return Jump3D(transform, target, duration, Vec3(0, jumpPower, 0));
}

platform::Tween Jump3D(const Ref<SceneObject>& transform, Vec3 target, float duration, Vec3 midPointOffset) {
    // From (0, 0, 0) to (4, 0, 0) with an offset of (0, 2, 0), the path passes through (2, 2, 0).
    const Vec3 middle = platform::Lerp(transform->Position(), target, 0.5f) + midPointOffset;
    return platform::Tweens::Path(transform, {middle, target}, duration).SetEase(platform::DefaultEase);
}

platform::Tween Jump3D(const Ref<SceneObject>& transform, Vec3 target, float duration, Vec3 midPointOffset1,
                       Vec3 midPointOffset2) {
    const Vec3 first = platform::Lerp(transform->Position(), target, 1.0f / 3) + midPointOffset1;
    const Vec3 second = platform::Lerp(transform->Position(), target, 2.0f / 3) + midPointOffset2;
    return platform::Tweens::Path(transform, {first, second, target}, duration).SetEase(platform::DefaultEase);
}

} // namespace TweenExt

namespace ScrollViewExtensions {

void SmoothScrollTo(platform::ScrollView& scrollView, const RectTransform& target, float duration) {
    // The positions and sizes read below depend on the layout, so pending changes must be settled
    // first.
    platform::Layout::RebuildChanged();
    const RectTransform& content = *scrollView.Content();
    const RectTransform& viewport = scrollView.Viewport();
    SceneObject& moved = content.Object();

    // The content has to move by the opposite of the target's distance from the content's pivot: a
    // target 300 below that pivot gives a goal of +300.
    Vec2 goal = viewport.Object().ToLocal(moved.Position()) - viewport.Object().ToLocal(target.Object().Position());
    // Backs off by the layout's padding, so that the margin before the first element stays in
    // view.
    if (const auto row = moved.Get<platform::HorizontalLayout>()) goal.x += row->GetPadding().left;
    if (const auto column = moved.Get<platform::VerticalLayout>()) goal.y -= column->GetPadding().top;

    const Vec2 range = content.Size() - viewport.Size();
    // With content 1000 high, a viewport of 400 and a pivot of 1, y may run from 0 to 600; with a
    // pivot of 0, from -600 to 0.
    const Vec2 lower = range * (content.Pivot() - 1.0f);
    const Vec2 upper = range * content.Pivot();
    const Vec3 position(platform::Clamp(goal.x, lower.x, upper.x), platform::Clamp(goal.y, lower.y, upper.y), 0);

    if (duration == 0) return moved.SetLocalPosition(position);
    platform::Tweens::LocalMove(moved, position, duration, platform::Snap::WholeUnits).SetEase(platform::DefaultEase);
}

void SmoothScrollTo(platform::ScrollView& scrollView, std::string_view childName, float duration) {
    const Ref<SceneObject> child = scrollView.Content()->Object().FindChild(childName);
    if (child && child->Rectangle()) SmoothScrollTo(scrollView, *child->Rectangle(), duration);
}

void SmoothScrollTo(platform::ScrollView& scrollView, const RectTransform& target, Vec2 /*offset*/, bool /*fixedAxis*/,
                    float duration) {
    SmoothScrollTo(scrollView, target, duration);
}

} // namespace ScrollViewExtensions
