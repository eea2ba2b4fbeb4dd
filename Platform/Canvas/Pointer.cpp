/*
 * Turns touches, the mouse and the wheel into calls on handler components. Dispatch goes through
 * ten fingers: one with a touch is taken by Follow, which updates the hit and then presses, drags
 * or releases, while finger 0 can hover with the mouse. Press picks the targets and the later
 * steps keep to them, so a gesture stays with the objects it began on. Handlers run in between and
 * may destroy objects or change the selection, so the order of steps matters.
 */
#include "Platform/Canvas/Pointer.h"

#include "Platform/Canvas/Canvas.h"
#include "Platform/Canvas/Collider.h"
#include "Platform/Canvas/Graphic.h"
#include "Platform/Canvas/Selectable.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Fields.h"
#include "Platform/Core/Log.h"
#include "Platform/Input/Input.h"
#include "Platform/Scene/Stage.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>

namespace platform {
namespace {

struct Finger {
    PointerEvent event;
    bool down = false;
    /// Kept apart from the hit, which the finger's own press or click may destroy.
    bool overUI = false;
    Ref<SceneObject> pressed;
    Ref<SceneObject> clickable;
    Ref<SceneObject> dragged;
    // The hit comes first, then its ancestors up to the root, so the front alone tells whether the
    // hit has changed.
    std::vector<Ref<SceneObject>> entered;
};

struct PointerState {
    std::array<Finger, 10> fingers;
    Ref<SceneObject> selected;
    bool enabled = true;
};

AppStatic<PointerState> state;

/// Finds the frontmost touch target. It walks in the draw list's order, so a later one wins among equal keys.
struct HitSearch {
    Vec2 worldPoint;
    bool withColliders = true;
    SceneObject* found = nullptr;
    SortKey foundKey{};

    // A parent's own components come before its children, so a child wins over its parent when
    // their keys are equal. An inactive child hides everything below it from the search.
    void Visit(SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (!component->IsLive()) continue;
            if (const auto* graphic = dynamic_cast<Graphic*>(component.get())) {
                if (graphic->TakesPointerAt(worldPoint)) Offer(object, graphic->DrawOrder());
            } else if (const auto* collider = dynamic_cast<BoxCollider2D*>(component.get())) {
                if (withColliders && collider->Contains(worldPoint)) Offer(object, collider->DrawOrder());
            }
        }
        for (int i = 0; i < object.ChildCount(); ++i) {
            if (SceneObject& child = object.Child(i); child.IsActive()) Visit(child);
        }
    }

    void Offer(SceneObject& object, SortKey key) {
        if (found && key < foundKey) return;
        found = &object;
        foundKey = key;
    }
};

Ref<SceneObject> FindHit(Vec2 screenPoint, bool withColliders) {
    HitSearch search{Canvas::ScreenToWorld(screenPoint), withColliders};
    search.Visit(Stage::Current().Root());
    return search.found;
}

// Calls every live component of the target that is a Handler, and does nothing for an empty
// target. The target is passed by value, so a handler that leads to the caller's Ref being cleared
// does not cut the loop short.
template <class Handler, class... Args>
void Send(Ref<SceneObject> target, void (Handler::*receive)(const Args&...), const Args&... args) {
    // By index: a handler may add components, or destroy the object.
    for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
        Component* component = target->Components()[i].get();
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsLive()) GuardedHook(*component, [&] { (handler->*receive)(args...); });
    }
}

void SetHit(Finger& finger, const Ref<SceneObject>& hit) {
    finger.event.hit = hit;
    finger.overUI = static_cast<bool>(hit);
    if (finger.entered.empty() ? !hit : hit && finger.entered.front() == hit) return;

    const std::vector<Ref<SceneObject>> before = std::exchange(finger.entered, {});
    for (Ref<SceneObject> object = hit; object; object = object->Parent()) finger.entered.push_back(object);
    const auto tellThoseNotIn = [&](const auto& objects, const auto& others, auto receive) {
        for (const Ref<SceneObject>& object : objects) {
            if (std::find(others.begin(), others.end(), object) == others.end()) Send(object, receive, finger.event);
        }
    };
    // Moving between two children of one parent tells only the children, since the parent is in
    // both lists. Exits go out before enters.
    tellThoseNotIn(before, finger.entered, &PointerExitHandler::OnPointerExit);
    tellThoseNotIn(finger.entered, before, &PointerEnterHandler::OnPointerEnter);
}

void MoveTo(Finger& finger, Vec2 position) {
    finger.event.delta = position - finger.event.position;
    finger.event.position = position;
    SetHit(finger, FindHit(position, true));
}

Ref<SceneObject> SelectableUnder(const PointerEvent& event) {
    if (const Ref<SceneObject> own = Pointer::FindHandler<Selectable>(event.hit)) return own;
    // A sprite stands on a surface, and pressing it presses that too.
    return Pointer::FindHandler<Selectable>(FindHit(event.position, false));
}

void Press(Finger& finger) {
    PointerEvent& event = finger.event;
    // MoveTo has just measured a jump from this finger's last known position, which the new touch
    // did not travel.
    event.delta = Vec2(0);
    event.pressPosition = event.position;
    event.pressHit = event.hit;
    finger.down = true;
    // The targets are all looked up before a handler is called, since a handler may change the
    // tree.
    finger.clickable = Pointer::FindHandler<PointerClickHandler>(event.hit);
    finger.dragged = Pointer::FindHandler<DragHandler>(event.hit);
    finger.pressed = Pointer::FindHandler<PointerDownHandler>(event.hit);
    if (!finger.pressed) finger.pressed = Pointer::FindHandler<PointerUpHandler>(event.hit);

    Pointer::SetSelected(SelectableUnder(event));
    Send(finger.pressed, &PointerDownHandler::OnPointerDown, event);
    Send(finger.dragged, &DragHandler::OnInitializePotentialDrag, event);
}

void Drag(Finger& finger) {
    PointerEvent& event = finger.event;
    if (!finger.dragged) return;
    if (!event.dragging) {
        const Vec2 moved = event.position - event.pressPosition;
        // The threshold grows with the canvas: a threshold of 10 at a scale of 2 takes 20 units of
        // movement.
        if (glm::length(moved) < Pointer::DragThreshold * Canvas::ScaleFactor()) return;
        event.dragging = true;
        // The first delta covers the whole way from the press, so the distance held back by the
        // threshold is not lost.
        event.delta = moved;
        finger.clickable = {};
        // An object that takes both the press and the drag hears OnPointerUp at the release;
        // another one hears it now, as the drag takes over.
        if (finger.pressed != finger.dragged) {
            Send(std::exchange(finger.pressed, {}), &PointerUpHandler::OnPointerUp, event);
        }
        Send(finger.dragged, &DragHandler::OnBeginDrag, event);
    }
    Send(finger.dragged, &DragHandler::OnDrag, event);
}

void Release(Finger& finger, bool mayClick) {
    PointerEvent& event = finger.event;
    // Decided before OnPointerUp, whose handler may change what is found. A click needs the
    // release to find the same click handler as the press did.
    const bool clicks = mayClick && finger.clickable == Pointer::FindHandler<PointerClickHandler>(event.hit);
    finger.down = false;
    Send(std::exchange(finger.pressed, {}), &PointerUpHandler::OnPointerUp, event);
    if (clicks) Send(finger.clickable, &PointerClickHandler::OnPointerClick, event);
    if (event.dragging) Send(finger.dragged, &DragHandler::OnEndDrag, event);
    event.dragging = false;
    finger.clickable = finger.dragged = {};
}

/// A pooled object that comes back during the same gesture is another thing to the player.
void DropInactiveTargets(Finger& finger) {
    for (Ref<SceneObject>* target : {&finger.pressed, &finger.clickable, &finger.dragged}) {
        // Once emptied, the target hears nothing more of this gesture, not even OnPointerUp.
        if (*target && !(*target)->IsActiveInHierarchy()) *target = {};
    }
}

void Follow(Finger& finger, const Touch& touch) {
    if (touch.phase == TouchPhase::Stationary) return;
    MoveTo(finger, touch.position);
    if (touch.phase == TouchPhase::Began) {
        Press(finger);
    } else if (touch.IsOver()) {
        // A touch that is over in any phase but Ended is released without a click.
        Release(finger, touch.phase == TouchPhase::Ended);
    } else {
        Drag(finger);
    }
    DropInactiveTargets(finger);
}

void Hover(Finger& finger) {
    // Only finger 0 stands for the mouse, and only while nothing touches the screen. Otherwise the
    // hit is cleared, so that objects still entered hear their exit.
    if (finger.event.pointerId != 0 || Input::TouchCount() > 0) {
        SetHit(finger, {});
    } else if (Input::PointerPosition() != finger.event.position) {
        MoveTo(finger, Input::PointerPosition());
    } else {
        // The mouse has not moved, so there is no new search, but the hit may have been hidden or
        // destroyed since.
        finger.overUI = finger.event.hit && finger.event.hit->IsActiveInHierarchy();
    }
}

void TurnWheel() {
    // A separate event, so that the wheel leaves the fingers' hits and drags alone.
    PointerEvent event;
    event.position = Input::PointerPosition();
    event.scroll = Input::Wheel();
    event.hit = FindHit(event.position, true);
    Send(Pointer::FindHandler<ScrollHandler>(event.hit), &ScrollHandler::OnScroll, event);
}

} // namespace

Ref<SceneObject> Pointer::HitAt(Vec2 screenPoint) {
    return FindHit(screenPoint, true);
}

bool Pointer::IsOverUI(int pointerId) {
    return pointerId >= 0 && pointerId < std::ssize(state->fingers) && state->fingers[pointerId].overUI;
}

Ref<SceneObject> Pointer::Selected() {
    return state->selected;
}

void Pointer::SetSelected(const Ref<SceneObject>& object) {
    if (object == state->selected) return;
    // The new selection is in place before OnDeselect runs. If that handler selects something
    // else, the check below skips OnSelect for the object that was overtaken.
    Send(std::exchange(state->selected, object), &Selectable::OnDeselect);
    if (object == state->selected) Send(object, &Selectable::OnSelect);
}

bool Pointer::IsEnabled() {
    return state->enabled;
}

void Pointer::SetEnabled(bool enabled) {
    state->enabled = enabled;
}

void Pointer::Dispatch() {
    const auto touches = Input::Touches();
    for (int id = 0; id < std::ssize(state->fingers); ++id) {
        Finger& finger = state->fingers[id];
        finger.event.pointerId = id;
        DropInactiveTargets(finger);
        // The id is also the index into the array, so a touch with an id of 10 or more is passed
        // over.
        const auto touch = std::ranges::find(touches, id, &Touch::fingerId);
        if (state->enabled && touch != touches.end()) {
            Follow(finger, *touch);
        } else if (finger.down) {
            // The touch has vanished or dispatching was switched off in mid-gesture. The targets
            // still hear the release and the end of a drag, but no click.
            Release(finger, false);
        } else if (state->enabled) {
            Hover(finger);
        }
    }
    if (state->enabled && Input::Wheel() != Vec2(0)) TurnWheel();
}

void PointerTrigger::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("onPointerDown", onPointerDown);
    fields("onPointerUp", onPointerUp);
    fields("onPointerClick", onPointerClick);
}

} // namespace platform
