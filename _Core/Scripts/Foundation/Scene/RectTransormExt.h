#pragma once

#include "_Core/Scripts/Engine.h"

namespace platform {
class Camera;
}

/// The usual placements of a layout rectangle in its parent.
namespace RectTransormExt {

/// Puts the pivot and both anchors on one point: `TopLeft(rect, size, anchorPosition)`.
struct CornerPreset {
    Vec2 point;

    void operator()(RectTransform& rect, Vec2 size = Vec2(0), Vec2 anchorPosition = Vec2(0)) const;
};

inline constexpr CornerPreset TopLeft{{0, 1}};
inline constexpr CornerPreset TopCenter{{0.5f, 1}};
inline constexpr CornerPreset TopRight{{1, 1}};
inline constexpr CornerPreset MidLeft{{0, 0.5f}};
inline constexpr CornerPreset MidCenter{{0.5f, 0.5f}};
inline constexpr CornerPreset MidRight{{1, 0.5f}};
inline constexpr CornerPreset BottomLeft{{0, 0}};
inline constexpr CornerPreset BottomCenter{{0.5f, 0}};
inline constexpr CornerPreset BottomRight{{1, 0}};

// These also reset the scale.

void FitParent(RectTransform& rect, Vec2 size = Vec2(0), Vec2 anchorPosition = Vec2(0));
void MidStretch(RectTransform& rect, float height = 10, float posY = 0);
void TopStretch(RectTransform& rect, float height = 10, float posY = 0);
void BottomStretch(RectTransform& rect, float height = 10, float posY = 0);
/// Along the parent's left edge, from which it reaches to the right.
void RightStretch(RectTransform& rect, float width = 30, float posX = 0);

/// The point of `target`'s own space that shows where `rect` does. An empty camera means the main one. Gives (0, 0)
/// when the target is seen edge-on or lies behind its camera.
Vec2 ConvertToPositionOfTarget(const RectTransform& rect, const Ref<platform::Camera>& camera,
                               const RectTransform& target, const Ref<platform::Camera>& targetCamera);

} // namespace RectTransormExt
