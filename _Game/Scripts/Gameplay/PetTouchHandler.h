#pragma once

#include "Platform/Animation/Tween.h"
#include "Platform/Canvas/Pointer.h"
#include "_Core/Scripts/Engine.h"

#include <array>

namespace platform {
class Camera;
}

class PetObject;

/// Sits on a dragon's collider: reports presses and drags, and lets the dragon follow the finger. It follows exactly
/// at first, and then on a spring.
class PetTouchHandler : public Component, public platform::DragHandler {
public:
    /// Runs when the finger comes down.
    void OnPointerClick(const platform::PointerEvent& eventData);
    void OnDrag(const platform::PointerEvent& eventData) override;
    void OnBeginDrag(const platform::PointerEvent& eventData) override;
    void OnEndDrag(const platform::PointerEvent& eventData) override;

    /// Finishes the running moves, which leaves the dragon where the finger last was.
    void ClearAllDragAndMoveTween(bool exceptLast = false);

protected:
    void WhenCreated() override;
    void WhenFocused(bool focused) override;
    void WhenPaused(bool paused) override;

private:
    static constexpr int RingSize = 50;

    PetObject& Pet();

    Ref<PetObject> petObject;
    std::array<platform::Tween, RingSize> dragMoveTweenPool;
    /// The slot for the next move, and so the one that holds the oldest.
    int dragStep = 0;
    int dragFrameCount = 0;
    Ref<platform::Camera> mainCam;
    /// From this object to the finger, when the drag began.
    float deltaX = 0;
    float deltaY = 0;
};
