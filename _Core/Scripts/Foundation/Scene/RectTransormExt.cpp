#include "_Core/Scripts/Foundation/Scene/RectTransormExt.h"

#include "Platform/Graphics/Camera.h"

#include <glm/geometric.hpp>

namespace RectTransormExt {
namespace {

void Place(RectTransform& rect, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size) {
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

void Stretch(RectTransform& rect, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size) {
    rect.Object().SetLocalScale(1);
    Place(rect, anchorMin, anchorMax, pivot, position, size);
}

platform::CameraView ViewOf(const Ref<platform::Camera>& camera) {
    return camera ? camera->View() : platform::Camera::MainView();
}

} // namespace

void CornerPreset::operator()(RectTransform& rect, Vec2 size, Vec2 anchorPosition) const {
    Place(rect, point, point, point, anchorPosition, size);
}

void FitParent(RectTransform& rect, Vec2 size, Vec2 anchorPosition) {
    Stretch(rect, {0, 0}, {1, 1}, rect.Pivot(), anchorPosition, glm::dot(size, size) < 1e-10f ? Vec2(0) : size);
}

void MidStretch(RectTransform& rect, float height, float posY) {
    Stretch(rect, {0, 0.5f}, {1, 0.5f}, rect.Pivot(), {0, posY}, {0, height});
}

void TopStretch(RectTransform& rect, float height, float posY) {
    Stretch(rect, {0, 1}, {1, 1}, {0.5f, 1}, {0, posY}, {0, height});
}

void BottomStretch(RectTransform& rect, float height, float posY) {
    Stretch(rect, {0, 0}, {1, 0}, {0.5f, 0}, {0, posY}, {0, height});
}

void RightStretch(RectTransform& rect, float width, float posX) {
    Stretch(rect, {0, 0}, {0, 1}, {0, 0.5f}, {posX, 0}, {width, 0});
}

Vec2 ConvertToPositionOfTarget(const RectTransform& rect, const Ref<platform::Camera>& camera,
                               const RectTransform& target, const Ref<platform::Camera>& targetCamera) {
    const Vec2 screenPoint = ViewOf(camera).WorldToScreen(rect.Object().Position());
    const platform::Ray ray = ViewOf(targetCamera).ScreenPointToRay(screenPoint);
    const SceneObject& plane = target.Object();
    const Vec3 normal = glm::normalize(glm::cross(Vec3(plane.LocalToWorld()[0]), Vec3(plane.LocalToWorld()[1])));
    const float approach = glm::dot(ray.direction, normal);
    if (!(std::abs(approach) > 1e-6f)) return Vec2(0);
    const float distance = glm::dot(plane.Position() - ray.origin, normal) / approach;
    return distance < 0 ? Vec2(0) : Vec2(plane.ToLocal(ray.PointAt(distance)));
}

} // namespace RectTransormExt
