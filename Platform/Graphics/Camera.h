#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"

#include <string_view>

namespace platform {

struct Ray {
    Vec3 origin{0};
    /// Of length 1.
    Vec3 direction{0};

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// How the world maps onto the screen, without perspective. Screen points are pixels from the lower left. The default
/// shows 720 x 1280 units about the origin on a portrait screen, and serves wherever a scene has no camera.
struct CameraView {
    Vec3 position{0, 0, -10};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    /// The world units between the bottom and the top of a screen that is no wider than `height` x `width`.
    float height = 1280;
    /// The world units across, 0 being those of a 9:16 portrait. Height x width is always seen whole; a screen of
    /// another shape shows more beside or above it.
    float width = 0;
    Color background = Color::Black();

    float FittedWidth() const { return width > 0 ? width : height * 9 / 16; }
    float PixelsPerUnit() const;
    /// On a picture of that many pixels.
    float PixelsPerUnitFor(Vec2 pixels) const;
    /// The width and height of what is seen, in world units.
    Vec2 Size() const;

    Vec2 WorldToScreen(Vec3 point) const;
    /// The point under a pixel, `depth` units in front of the camera.
    Vec3 ScreenToWorld(Vec2 point, float depth = 0) const;
    Ray ScreenPointToRay(Vec2 point) const { return {ScreenToWorld(point), forward}; }
};

/// Looks along its object's z axis. The main camera decides what is drawn; others serve to convert points and cast
/// rays, or to fill a render target.
class Camera final : public Component {
public:
    /// The first live camera that is marked as main, or empty.
    static Ref<Camera> Main();
    /// The first live camera on an object of that name, or empty.
    static Ref<Camera> Named(std::string_view name);
    /// The main camera's view, or the default one.
    static CameraView MainView();

    CameraView View() const;
    Vec2 WorldToScreen(Vec3 point) const { return View().WorldToScreen(point); }
    Vec3 ScreenToWorld(Vec2 point, float depth = 0) const { return View().ScreenToWorld(point, depth); }
    Ray ScreenPointToRay(Vec2 point) const { return View().ScreenPointToRay(point); }

    /// "main" (true unless given), "height", "width" and "background".
    void Describe(Fields& fields) override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    bool main_ = true;
    float height_ = CameraView().height;
    float width_ = CameraView().width;
    Color background_ = Color::Black();
};

} // namespace platform
