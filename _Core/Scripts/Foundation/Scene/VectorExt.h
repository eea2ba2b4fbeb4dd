#pragma once

#include "_Core/Scripts/Engine.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <string_view>

// Small operations on vectors, rectangles and colours.

namespace Vector4Ext {

inline Vec3 ToXYZ(platform::Vec4 v) {
    return v;
}

} // namespace Vector4Ext

namespace Vector3Ext {

inline float SqrDistance(Vec3 from, Vec3 to) {
    return glm::dot(to - from, to - from);
}

inline float Distance(Vec3 from, Vec3 to) {
    return glm::distance(from, to);
}

/// The heading about the vertical axis in degrees: 0 along z and 90 along x. 0 for points that all but coincide.
inline float AngleY(Vec3 from, Vec3 to) {
    return Distance(from, to) > 1e-5f ? std::atan2(to.x - from.x, to.z - from.z) * platform::DegreesPerRadian : 0;
}

} // namespace Vector3Ext

namespace Vector2Ext {

inline Vec3 ToVector3(Vec2 v, float z = 0) {
    return {v, z};
}

inline float SqrDistance(Vec2 from, Vec2 to) {
    return glm::dot(to - from, to - from);
}

inline float Distance(Vec2 from, Vec2 to) {
    return glm::distance(from, to);
}

/// The heading of the same points in space, so one of 90, -90 and 0.
inline float AngleY(Vec2 from, Vec2 to) {
    return Vector3Ext::AngleY(ToVector3(from), ToVector3(to));
}

} // namespace Vector2Ext

namespace RectExt {

/// The corner at (x, y), which is the top left one where y grows downwards.
inline Vec2 TopLeft(const platform::Rect& rect) {
    return rect.Min();
}

inline Vec2 Center(const platform::Rect& rect) {
    return rect.Center();
}

/// The scale is one factor or a Vec2 of two. The pivot, or else the centre, keeps its place.
template <class Scale>
platform::Rect ScaleSizeBy(const platform::Rect& rect, Scale scale, Vec2 pivotPoint) {
    return platform::Rect::FromCorners(pivotPoint + (rect.Min() - pivotPoint) * Vec2(scale),
                                       pivotPoint + (rect.Max() - pivotPoint) * Vec2(scale));
}

template <class Scale>
platform::Rect ScaleSizeBy(const platform::Rect& rect, Scale scale) {
    return ScaleSizeBy(rect, scale, rect.Center());
}

} // namespace RectExt

namespace ColorExt {

/// A text that is no HTML colour gives clear black.
inline Color Parse(std::string_view htmlColor) {
    return Color::Parse(htmlColor).value_or(Color::Clear());
}

} // namespace ColorExt
