#pragma once

#include "Platform/Canvas/CanvasScope.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/Graphics/Drawable.h"
#include "Platform/Scene/RectTransform.h"

#include <string>
#include <string_view>

namespace platform {

/// Gives the graphics below it their place in the draw order; among themselves they follow the hierarchy. A root
/// canvas covers 720 x 1280 world units about the origin, which every screen shows whole; one that fills the screen
/// also covers what a screen of another shape shows beside or above them. A nested one keeps its own rectangle, and
/// sorts with the canvas above it unless it overrides sorting. Disabling a canvas hides what is below it.
class Canvas final : public CanvasScope {
public:
    static constexpr float Width = 720;
    static constexpr float Height = 1280;

    /// The outermost canvas on or above an object, or empty.
    static Ref<Canvas> RootOf(const SceneObject& object);
    bool IsRoot() const { return RootOf(Object()) == this; }

    SortKey Key() const { return key_; }
    const std::string& SortingLayer() const { return SortingLayers::NameOf(key_.layer); }
    /// Raises ArgumentError for an unknown layer.
    void SetSortingLayer(std::string_view name) { key_.SetLayer(name); }
    int SortingOrder() const { return key_.order; }
    void SetSortingOrder(int order) { key_.order = order; }
    bool FillsScreen() const { return fillsScreen_; }
    bool OverridesSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool overrides) { overrideSorting_ = overrides; }

    // Every canvas is seen through the main camera. Screen points are pixels from the lower left.

    static CameraView View() { return Camera::MainView(); }
    /// Pixels to the canvas unit.
    static float ScaleFactor() { return View().PixelsPerUnit(); }
    static Vec2 PixelSize() { return Vec2(Width, Height) * ScaleFactor(); }
    static Vec2 WorldToScreen(Vec3 point) { return View().WorldToScreen(point); }
    /// On the canvas plane, z = 0.
    static Vec3 ScreenToWorld(Vec2 point) { return {Vec2(View().ScreenToWorld(point)), 0}; }
    static Vec2 ScreenToLocal(const SceneObject& space, Vec2 point);
    static bool ContainsScreenPoint(const RectTransform& rectangle, Vec2 point);

    void Affect(Surroundings& surroundings) const override;
    /// "sortingLayer", "sortingOrder", "overrideSorting", "receivesPointer" and "fillScreen".
    void Describe(Fields& fields) override;

private:
    void WhenEnabled() override;
    void WhenParentChanged() override { CoverScreenIfRoot(); }
    /// Follows the screen's shape, for one that fills it.
    void LateFrame() override;
    void CoverScreenIfRoot();

    SortKey key_;
    bool overrideSorting_ = false;
    bool receivesPointer_ = true;
    bool fillsScreen_ = false;
};

} // namespace platform
