#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Scene/SceneEvent.h"
#include "Platform/Scene/SceneObject.h"

namespace platform {

/// One finger, or the mouse as finger 0. Positions are screen pixels from the lower left.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};
    /// The last step. When a drag begins, the whole way from the press.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// Wheel notches; y is positive away from the player.
    Vec2 scroll{0};
    bool dragging = false;
    /// The frontmost touch target under the pointer, now and when it was pressed.
    Ref<SceneObject> hit;
    Ref<SceneObject> pressHit;
};

// A component takes pointer events by deriving from these. An event goes to the nearest object, from the one that was
// hit upwards, that has a live handler for it. Enter and exit reach all of those objects.

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to whoever took the press: at the release, or as soon as another object begins to drag.
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

struct ScrollHandler {
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// Receives the four events of a drag. One whose object is deactivated on the way gets no more of them, not even the
/// end.
struct DragHandler {
    virtual ~DragHandler() = default;

    /// A press that may become a drag.
    virtual void OnInitializePotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// Turns touches into events for graphics and flat colliders, the frontmost in the draw order first.
namespace Pointer {

/// How far a press moves, in canvas units, before it is a drag.
inline constexpr float DragThreshold = 10;

/// The frontmost touch target at a screen point, or empty.
Ref<SceneObject> HitAt(Vec2 screenPoint);
/// Whether that finger is on a touch target. It still holds in the frame of the release.
bool IsOverUI(int pointerId = 0);

/// A press selects the nearest Selectable on or above what it hits, or nothing.
Ref<SceneObject> Selected();
void SetSelected(const Ref<SceneObject>& object);

/// While switched off, no events are delivered and gestures under way are cancelled.
bool IsEnabled();
void SetEnabled(bool enabled);

/// The nearest object, from this one upwards, with a live component that is a T.
template <class T>
Ref<SceneObject> FindHandler(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsLive() && dynamic_cast<T*>(component.get())) return object;
        }
    }
    return {};
}

/// For the frame loop.
void Dispatch();

} // namespace Pointer

/// Offers its object's presses and clicks as events, to code and to bindings.
class PointerTrigger final : public Component,
                             public PointerDownHandler,
                             public PointerUpHandler,
                             public PointerClickHandler {
public:
    SceneEvent<const PointerEvent&> onPointerDown;
    SceneEvent<const PointerEvent&> onPointerUp;
    SceneEvent<const PointerEvent&> onPointerClick;

    void OnPointerDown(const PointerEvent& event) override { onPointerDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { onPointerUp.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { onPointerClick.Raise(event); }
    void Describe(Fields& fields) override;
};

} // namespace platform
