/*
 * Turns pointer input on a dragon's collider into game events and moves the dragon along with the
 * finger. A drag stores the finger's offset, places the dragon directly for the first ten updates
 * and then starts a short move per update. These moves are kept in a ring, so that they can be
 * finished together when the drag ends or the app loses focus or pauses.
 */
#include "_Game/Scripts/Gameplay/PetTouchHandler.h"

#include "Platform/Graphics/Camera.h"
#include "_Game/Scripts/Gameplay/GameEvent.h"
#include "_Game/Scripts/Gameplay/PetObject.h"

void PetTouchHandler::WhenCreated() {
    mainCam = platform::Camera::Main();
    Object().Add<platform::PointerTrigger>()->onPointerDown.Add(this, &PetTouchHandler::OnPointerClick);
}

PetObject& PetTouchHandler::Pet() {
    // Looked up on first use and then kept.
    if (!petObject) petObject = Object().FindInParents<PetObject>();
    return *petObject;
}

void PetTouchHandler::OnPointerClick(const platform::PointerEvent& /*eventData*/) {
    (*GameEvent::onTouchPet)(Pet());
}

void PetTouchHandler::OnBeginDrag(const platform::PointerEvent& eventData) {
    // Running moves are finished first, because the offset below is measured from the position
    // they lead to.
    ClearAllDragAndMoveTween();
    const Vec3 offset = mainCam->ScreenToWorld(eventData.position) - Object().Position();
    deltaX = offset.x;
    deltaY = offset.y;
    (*GameEvent::onBeginDragPet)(Pet());
}

void PetTouchHandler::OnDrag(const platform::PointerEvent& eventData) {
    constexpr int exactUpdates = 10;
    const Vec3 finger = mainCam->ScreenToWorld(eventData.position);
    // The finger may leave the field; the dragon stays on it.
    const Vec3 target = Pet().KeptOnField(Vec3(finger.x - deltaX, finger.y - deltaY, 0));
    if (++dragFrameCount <= exactUpdates) {
        Pet().Object().SetPosition(target);
        return;
    }
    // With 50 slots and moves of half a second, a slot comes round again only after its move has
    // ended, up to 100 updates a second.
    dragMoveTweenPool[dragStep] =
        platform::Tweens::Move(Pet().Object(), target, 0.5f).SetEase(platform::Ease::OutBack, 5);
    dragStep = (dragStep + 1) % RingSize;
}

void PetTouchHandler::OnEndDrag(const platform::PointerEvent& /*eventData*/) {
    // Finished before the event goes out, so that listeners find the dragon where the drag left
    // it.
    ClearAllDragAndMoveTween(true);
    (*GameEvent::onEndDragPet)(Pet());
}

void PetTouchHandler::ClearAllDragAndMoveTween(bool exceptLast) {
    // Goes from the oldest slot to the newest, so the latest target is applied last and wins. With
    // dragStep at 3 the full order is 3 to 49, then 0 to 2.
    for (int age = exceptLast ? 1 : 0; age < RingSize; ++age) dragMoveTweenPool[(dragStep + age) % RingSize].Complete();
    dragStep = 0;
    // The next ten updates follow the finger exactly again, even if the same drag goes on.
    dragFrameCount = 0;
}

void PetTouchHandler::WhenFocused(bool focused) {
    if (!focused) ClearAllDragAndMoveTween();
}

void PetTouchHandler::WhenPaused(bool paused) {
    if (paused) ClearAllDragAndMoveTween();
}
