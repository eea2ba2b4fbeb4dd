/*
 * Converts between world and screen points without perspective, and keeps the enabled cameras in
 * one shared list. Enabling a camera appends it and disabling it takes it out, so a search returns
 * the earliest enabled match. Both conversions work from the screen's centre with a scale computed
 * anew from the current screen size, so a view holds no pixel sizes of its own.
 */
#include "Platform/Graphics/Camera.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Fields.h"
#include "Platform/Graphics/Screen.h"
#include "Platform/Scene/SceneObject.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace platform {
namespace {

AppStatic<std::vector<Ref<Camera>>> liveCameras;

// An axis scaled to nothing has no direction, and dividing by its length would give NaN.
Vec3 DirectionOf(Vec3 axis, Vec3 fallback) {
    const float length = glm::length(axis);
    return length > 0 ? axis / length : fallback;
}

} // namespace

float CameraView::PixelsPerUnit() const {
    return PixelsPerUnitFor(Screen::Size());
}

float CameraView::PixelsPerUnitFor(Vec2 pixels) const {
    // The smaller scale wins so that both extents fit: 1280 x 720 units on a screen of 1080 x 2400
    // pixels give min(1.875, 1.5) = 1.5, and 1600 units show from bottom to top.
    return std::min(pixels.y / height, pixels.x / FittedWidth());
}

Vec2 CameraView::Size() const {
    return Screen::Size() / PixelsPerUnit();
}

Vec2 CameraView::WorldToScreen(Vec3 point) const {
    const Vec3 offset = point - position;
    return Screen::Size() / 2.0f + Vec2(glm::dot(offset, right), glm::dot(offset, up)) * PixelsPerUnit();
}

Vec3 CameraView::ScreenToWorld(Vec2 point, float depth) const {
    const Vec2 offset = (point - Screen::Size() / 2.0f) / PixelsPerUnit();
    return position + right * offset.x + up * offset.y + forward * depth;
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : *liveCameras) {
        if (camera && camera->main_) return camera;
    }
    return {};
}

Ref<Camera> Camera::Named(std::string_view name) {
    for (const Ref<Camera>& camera : *liveCameras) {
        if (camera && camera->Object().Name() == name) return camera;
    }
    return {};
}

CameraView Camera::MainView() {
    const Ref<Camera> camera = Main();
    return camera ? camera->View() : CameraView();
}

CameraView Camera::View() const {
    const glm::mat4& placement = Object().LocalToWorld();
    CameraView view;
    view.position = placement[3];
    // The first three columns are the object's axes; normalising them keeps its scale out of the
    // conversions.
    view.right = DirectionOf(placement[0], view.right);
    view.up = DirectionOf(placement[1], view.up);
    view.forward = DirectionOf(placement[2], view.forward);
    view.height = height_;
    view.width = width_;
    view.background = background_;
    return view;
}

void Camera::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("main", main_);
    fields("height", height_);
    fields("width", width_);
    fields("background", background_);
    // Written as a negation so that a NaN is refused too.
    if (fields.IsReading() && !(height_ > 0)) fields.Fail("the height must be above 0");
    if (fields.IsReading() && !(width_ >= 0)) fields.Fail("the width must not be below 0");
}

void Camera::WhenEnabled() {
    liveCameras->emplace_back(this);
}

void Camera::WhenDisabled() {
    std::erase(*liveCameras, Ref(this));
}

} // namespace platform
