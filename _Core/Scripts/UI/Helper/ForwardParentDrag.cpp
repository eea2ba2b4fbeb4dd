/*
 * Settles the owner of a drag once, from the movement in its begin event, and keeps that answer in
 * routeToParent until the drag ends. ScrollRectExt passes the begin event in first, then reads the
 * flag to send the rest one way only. The potential drag goes to both sides, as no direction is
 * known yet; it also looks up the parent, so it must come before a drag that is to be handed over.
 */
#include "_Core/Scripts/UI/Helper/ForwardParentDrag.h"

#include <cmath>

namespace kessor {

using platform::PointerEvent;

void ForwardParentDrag::FindAndStoreNestedParent() {
    // Starts above the owner, so that the owner's own drag handler is not taken for its parent.
    for (auto ancestor = transform->Parent(); ancestor && !parentHandler; ancestor = ancestor->Parent()) {
        parentHandler = ancestor->Get<platform::DragHandler>();
    }
    // Set even when nothing was found, so the walk happens once; a later change of parent goes
    // unnoticed.
    cachedParent = true;
}

void ForwardParentDrag::HandOver(const PointerEvent& event) {
    routeToParent = true;
    if (parentHandler) parentHandler->OnBeginDrag(event);
}

void ForwardParentDrag::OnInitializePotentialDrag(const PointerEvent& event) {
    if (!cachedParent) FindAndStoreNestedParent();
    if (parentHandler) parentHandler->OnInitializePotentialDrag(event);
}

void ForwardParentDrag::OnBeginDrag(const PointerEvent& event) {
    const float sideways = std::abs(event.delta.x);
    const float upright = std::abs(event.delta.y);
    routeToParent = false;
    // For a list that keeps only vertical drags, a delta of (8, 3) is handed over and (3, 8) is
    // kept. A tie is kept too.
    if ((!horizontal && sideways > upright) || (!vertical && sideways < upright)) HandOver(event);
}

void ForwardParentDrag::OnDrag(const PointerEvent& event) {
    if (routeToParent && parentHandler) parentHandler->OnDrag(event);
}

void ForwardParentDrag::OnEndDrag(const PointerEvent& event) {
    if (routeToParent && parentHandler) parentHandler->OnEndDrag(event);
    routeToParent = false;
}

void ScrollRectExt::WhenCreated() {
    ScrollView::WhenCreated();
    forwardDrag.emplace(Object());
    // The directions are copied once here, so later changes to the scroll view's own do not reach
    // the routing.
    forwardDrag->SetHorizontal(Horizontal());
    forwardDrag->SetVertical(Vertical());
}

void ScrollRectExt::OnInitializePotentialDrag(const PointerEvent& event) {
    forwardDrag->OnInitializePotentialDrag(event);
    ScrollView::OnInitializePotentialDrag(event);
}

void ScrollRectExt::OnBeginDrag(const PointerEvent& event) {
    forwardDrag->OnBeginDrag(event);
    if (!forwardDrag->RouteToParent()) ScrollView::OnBeginDrag(event);
}

void ScrollRectExt::OnDrag(const PointerEvent& event) {
    if (forwardDrag->RouteToParent()) {
        forwardDrag->OnDrag(event);
    } else {
        ScrollView::OnDrag(event);
    }
}

void ScrollRectExt::OnEndDrag(const PointerEvent& event) {
    // Read before the event is forwarded, because the forwarder's OnEndDrag clears the flag.
    if (forwardDrag->RouteToParent()) {
        forwardDrag->OnEndDrag(event);
    } else {
        ScrollView::OnEndDrag(event);
    }
}

} // namespace kessor
