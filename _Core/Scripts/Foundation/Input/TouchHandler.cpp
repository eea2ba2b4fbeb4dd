/*
 * Turns the first finger, or the pointer's button, into gesture events. EveryFrame and HandleMouse
 * both feed TouchDown, DragTo and Release, which share the grip flag, the drag flag and the last
 * touch point. TouchDown must accept a press before the other two may run. They find the world
 * point through SampleAt, which measures the movement from `touchPosition`.
 */
#include "_Core/Scripts/Foundation/Input/TouchHandler.h"

#include "Platform/Canvas/Collider.h"
#include "Platform/Canvas/Pointer.h"
#include "Platform/Input/Input.h"
#include "_Core/Scripts/Foundation/Scene/VectorExt.h"

namespace kessor {

namespace Input = platform::Input;
namespace Rays = platform::Rays;
using platform::TouchPhase;

void TouchPlane::WhenCreated() {
    SingletonMono::WhenCreated();
    Object().Add<platform::BoxCollider>()->SetSize({40, 0.1f, 40});
}

Ref<platform::Camera> TouchHandler::Camera() {
    // The camera is looked up only while none is held, so later changes to `useMainCamera` or
    // `camera` do not replace it.
    if (!_camera)
        _camera = useMainCamera || camera.empty() ? platform::Camera::Main() : platform::Camera::Named(camera);
    return _camera;
}

bool TouchHandler::IsPointerOverUI() {
    if (platform::Pointer::IsOverUI()) return true;
    if (Input::TouchCount() == 0) return false;
    const platform::Touch& first = Input::GetTouch(0);
    return first.phase == TouchPhase::Began && platform::Pointer::IsOverUI(first.fingerId);
}

void TouchHandler::HandleMouse() {
    const Vec2 point = Input::PointerPosition();
    if (Input::PointerDown()) {
        TouchDown(point);
    } else if (isTouched && Input::PointerUp()) {
        Release(point);
    } else if (isTouched && Input::PointerHeld()) {
        DragTo(point);
    }
}

void TouchHandler::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("freeTouch", freeTouch);
    fields("sensitive", sensitive);
    fields("target", target);
    fields("usePlane", usePlane);
    fields("useMainCamera", useMainCamera);
    fields("camera", camera);
    fields("clickEvent", clickEvent);
    fields("ignorePointerOverUI", ignorePointerOverUI);
}

void TouchHandler::EveryFrame() {
    if (Input::TouchCount() == 0) return;
    const platform::Touch touch = Input::GetTouch(0);
    // However the touch before ended, a new one must not inherit its grip.
    if (touch.phase == TouchPhase::Began) isTouched = false;

    if (ignorePointerOverUI || !IsPointerOverUI()) {
        if (touch.phase == TouchPhase::Began) TouchDown(touch.position);
        if (isTouched && touch.phase == TouchPhase::Moved) DragTo(touch.position);
        if (isTouched && touch.phase == TouchPhase::Ended) Release(touch.position);
    }
    // This runs even when the interface check skipped the block above, so a finger lifted there
    // loses its grip without an end event.
    if (touch.IsOver()) isTouched = false;
}

void TouchHandler::TouchDown(Vec2 point) {
    const platform::Ray ray = Camera()->ScreenPointToRay(point);
    const Ref<SceneObject> object = Target();
    // The mask admits only the target's layer: layer 8 gives 1 << 8 = 256.
    const auto hit = Rays::Cast(ray, Rays::Unlimited, 1U << static_cast<unsigned>(object->Layer()));
    const bool onTarget = hit && hit->object == object;
    if (!freeTouch && !onTarget) return;

    drag_ = false;
    touchPoint = point;
    // The first drag is measured from here. A free touch starts at the object's position, even if
    // the ray hit it.
    touchPosition = onTarget && !freeTouch ? hit->point : object->Position();
    isTouched = true;
    onTouchBegan.Raise({point, object->Position(), Vec3(0), ray});
    TouchPlane::Ins()->Object().SetPosition(touchPosition);
}

void TouchHandler::DragTo(Vec2 point) {
    if (Vector2Ext::Distance(point, touchPoint) < 1e-5f) return;
    touchPoint = point;
    // Set before the ray is tried, so a movement that misses the surface still rules out a click.
    drag_ = true;
    const auto data = SampleAt(point, 400);
    if (!data) return;
    // Moving the reference makes each delta a single step: from x = 1 to 1.5 with `sensitive` 2
    // gives 1, and the next step counts from 1.5.
    touchPosition = data->position;
    onTouchMoved.Raise(*data);
}

void TouchHandler::Release(Vec2 point) {
    isTouched = false;
    const auto data = SampleAt(point, 200);
    if (!data) return;
    onTouchEnded.Raise(*data);
    if (drag_) return;
    onClick.Raise(*data);
    clickEvent.Raise();
}

std::optional<TouchData> TouchHandler::SampleAt(Vec2 point, float reach) {
    const platform::Ray ray = Camera()->ScreenPointToRay(point);
    const Ref<SceneObject> surface = usePlane ? Ref(TouchPlane::Ins()->Object()) : Target();
    // Walks through the hits until the surface turns up, so other colliders along the ray do not
    // hide it.
    for (const platform::RayHit& hit : Rays::CastAll(ray, reach)) {
        if (hit.object == surface) return TouchData{point, hit.point, (hit.point - touchPosition) * sensitive, ray};
    }
    return std::nullopt;
}

} // namespace kessor
