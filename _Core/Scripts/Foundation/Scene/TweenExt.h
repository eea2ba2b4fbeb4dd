#pragma once

#include "Platform/Animation/Tween.h"
#include "_Core/Scripts/Engine.h"

#include <string_view>

namespace platform {
class ScrollView;
}

/// Jumps along a curve from where an object is to a point of the world.
namespace TweenExt {

/// Through the midpoint, raised by `jumpPower`.
platform::Tween Jump3D(const Ref<SceneObject>& transform, Vec3 target, float jumpPower, float duration);
platform::Tween Jump3D(const Ref<SceneObject>& transform, Vec3 target, float duration, Vec3 midPointOffset);
/// The offsets are from the points one third and two thirds of the way.
platform::Tween Jump3D(const Ref<SceneObject>& transform, Vec3 target, float duration, Vec3 midPointOffset1,
                       Vec3 midPointOffset2);

} // namespace TweenExt

/// Brings an element's pivot to the viewport's origin, as far as the content can scroll. The viewport must have the
/// content's pivot, as in "ui/ScrollList". A duration of 0 acts at once.
namespace ScrollViewExtensions {

void SmoothScrollTo(platform::ScrollView& scrollView, const RectTransform& target, float duration = 0.5f);
/// Does nothing unless the content has such a child with a rectangle.
void SmoothScrollTo(platform::ScrollView& scrollView, std::string_view childName, float duration = 0.5f);
/// `offset` and `fixedAxis` have no effect.
void SmoothScrollTo(platform::ScrollView& scrollView, const RectTransform& target, Vec2 offset, bool fixedAxis,
                    float duration);

} // namespace ScrollViewExtensions
