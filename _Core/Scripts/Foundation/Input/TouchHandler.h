#pragma once

#include "Platform/Graphics/Camera.h"
#include "_Core/Scripts/Foundation/SingletonMono.h"

#include <optional>
#include <string>

namespace kessor {

/// One sample of a touch.
struct TouchData {
    /// In screen pixels.
    Vec2 touchPoint{0};
    Vec3 position{0};
    /// The movement in the world since the sample before, times the handler's sensitivity.
    Vec3 deltaTranslation{0};
    platform::Ray ray;
};

/// The thin horizontal square on which drags are measured. It moves to wherever a touch begins, and is on layer 0:
/// give targets another layer, or it shields them from the next touch.
class TouchPlane final : public SingletonMono<TouchPlane> {
private:
    void WhenCreated() override;
};

/// Follows the first finger on one object with a BoxCollider: touch down, drag, release, and a click when there was no
/// drag. A touch that is cancelled, or released where no ray can follow it, ends without an event.
class TouchHandler final : public Component {
public:
    /// Takes a touch down anywhere, not only on the target.
    bool freeTouch = false;
    float sensitive = 1;
    /// Empty means the handler's own object.
    Ref<SceneObject> target;
    /// Measures drags and releases on the TouchPlane instead of the target.
    bool usePlane = false;
    bool useMainCamera = true;
    std::string camera;
    SceneEvent<> clickEvent;
    bool ignorePointerOverUI = false;

    Event<const TouchData&> onTouchBegan;
    Event<const TouchData&> onTouchMoved;
    Event<const TouchData&> onTouchEnded;
    Event<const TouchData&> onClick;

    Ref<platform::Camera> Camera();
    static bool IsPointerOverUI();
    /// The touch in progress has moved.
    bool Drag() const { return drag_; }

    /// One frame of the same gestures from the pointer's button, for a host that drives a disabled handler itself.
    void HandleMouse();

    void Describe(Fields& fields) override;

private:
    void EveryFrame() override;

    void TouchDown(Vec2 point);
    void DragTo(Vec2 point);
    void Release(Vec2 point);
    Ref<SceneObject> Target() const { return target ? target : Ref(Object()); }
    std::optional<TouchData> SampleAt(Vec2 point, float reach);

    bool isTouched = false;
    bool drag_ = false;
    Vec3 touchPosition{0};
    Vec2 touchPoint{0};
    Ref<platform::Camera> _camera;
};

} // namespace kessor
