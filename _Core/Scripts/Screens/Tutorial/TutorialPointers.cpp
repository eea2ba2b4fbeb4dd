/*
 * Directs the player to a step's target with a hole that zooms in and an animated hand. For the
 * hole, SetStepConfig comes first, because the focus methods read its settings when they place,
 * resize and paint. The hand either taps in place through Play or is prepared by PlayDrag, after
 * which the drag animation calls OnDragStart to set it moving.
 */
#include "_Core/Scripts/Screens/Tutorial/TutorialPointers.h"

#include "Platform/Animation/Animator.h"
#include "Platform/Canvas/Canvas.h"
#include "Platform/Canvas/Image.h"
#include "_Core/Scripts/Screens/Tutorial/TutorialAsset.h"

namespace kessor {

void UITutorialFocus::SetStepConfig(const TutorialStep* step) {
    // Without a step, the settings of the previous one stay in force.
    if (!step) return;
    zoomIn = !step->skipZoomIn;
    // NonForce must be set before this call and rules out the shade. Otherwise a step with
    // showHandFocus on and showMaskedFocus off gets none, while one without the hand is shaded
    // either way.
    ShowMaskedFocus = !NonForce && (!step->showHandFocus || step->showMaskedFocus);
    // An override of zero is a real padding of zero; without an override, FocusToTarget falls back
    // to the padding field.
    OverridedPadding = step->overridePadding ? std::optional(step->zoomPadding) : std::nullopt;
    PositionOffset = step->overridePosOffset ? Vec3(step->zoomPosOffset, 0) : Vec3(0);
    AnchorPosOffset = step->overrideAnchorPosOffset ? step->zoomAnchorPosOffset : Vec2(0);
}

void UITutorialFocus::FocusToTarget(const RectTransform& target) {
    // The position refers to the pivot, so with different pivots the hole would sit beside its
    // target.
    Rectangle().SetPivot(target.Pivot());
    Object().SetPosition(target.Object().Position() + PositionOffset);
    Object().SetLocalScale(target.Object().LocalScale());
    // The padding is added once to the whole size: a target of 200 by 80 with the default 20 gives
    // 220 by 100, which is 10 on each side if the pivot is central.
    Resize(target.Size() + OverridedPadding.value_or(padding));
    // In NonForce the hole is placed and painted but not switched on here.
    if (!NonForce) SetShown(true);
    PaintMask();
}

void UITutorialFocus::FocusToPosition(Vec2 position, Vec2 size) {
    Rectangle().SetAnchoredPosition(position + AnchorPosOffset);
    // An earlier FocusToTarget may have left its target's scale. The size is used as given,
    // without padding.
    Object().SetLocalScale(1.0f);
    Resize(size);
    SetShown(true);
    PaintMask();
}

void UITutorialFocus::Hide() {
    StopZoom();
    SetShown(false);
}

void UITutorialFocus::Resize(Vec2 size) {
    StopZoom();
    // A zoom starts at the size of the whole canvas and shrinks to the requested one.
    Rectangle().SetSizeDelta(zoomIn ? platform::Canvas::PixelSize() : size);
    if (!zoomIn) return;
    // Blocks touches while the hole is moving. StopZoom lifts this, whether the zoom completes or
    // a new focus or Hide interrupts it.
    lockTouchMask->SetTouchTarget(true);
    zoom_ = platform::Tweens::Size(Rectangle(), size, zoomDuration)
                .SetEase(zoomEase)
                .OnComplete(this, &UITutorialFocus::StopZoom);
}

void UITutorialFocus::StopZoom() {
    zoom_.Kill();
    if (lockTouchMask) lockTouchMask->SetTouchTarget(false);
}

void UITutorialFocus::SetShown(bool shown) {
    unmaskedNode->SetActive(shown);
    Object().SetActive(shown);
}

void UITutorialFocus::PaintMask() {
    for (const auto& image : unmaskedNode->FindAllInChildren<platform::Image>()) {
        // Hiding by alpha keeps the images active, so they can block touches even without a
        // visible shade.
        image->SetAlpha(ShowMaskedFocus ? 1.0f : 0.0f);
        // The node's own image keeps its touch setting; those below it let touches through in
        // NonForce.
        if (unmaskedNode != &image->Object()) image->SetTouchTarget(!NonForce);
    }
}

void UITutorialFocus::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("lockTouchMask", lockTouchMask);
    fields("zoomIn", zoomIn);
    fields("zoomDuration", zoomDuration);
    fields("zoomEase", zoomEase);
    fields("padding", padding);
    fields.Required("unmaskedNode", unmaskedNode);
}

// A drag that completes puts the hand back at its start, so each of these ends it before placing the hand.

void UITutorialHand::Show(const SceneObject& target) {
    Play();
    // This overload works with scene positions and the other with anchored ones, hence the two
    // separate offsets.
    Object().SetPosition(target.Position() + Vec3(positionOffset, 0));
}

void UITutorialHand::Show(Vec2 anchoredPosition) {
    Play();
    Rectangle().SetAnchoredPosition(anchoredPosition + anchorOffset);
}

void UITutorialHand::Play() {
    doMoveTween.Complete();
    SetShown(true);
    animator->SetBool(dragBoolKey, false);
    animator->SetBool(touchBoolKey, true);
}

void UITutorialHand::PlayDrag(Vec2 from, Vec2 to, float duration) {
    doMoveTween.Complete();
    SetShown(true);
    animator->SetBool(dragBoolKey, true);
    dragFrom = from;
    dragTo = to;
    dragDuration = duration;
    // Only puts the hand at the start; the move waits for OnDragStart.
    Rectangle().SetAnchoredPosition(dragFrom + anchorOffset);
}

void UITutorialHand::OnDragStart() {
    // A repeated call from the animation must not restart a move that is still running.
    if (doMoveTween.IsActive()) return;
    doMoveTween =
        platform::Tweens::AnchoredMove(Rectangle(), dragTo + anchorOffset, dragDuration).OnComplete(this, [this] {
            // Back at the start, the hand is ready for the next OnDragStart to repeat the same
            // drag.
            animator->SetTrigger(dragEndTriggerKey);
            Rectangle().SetAnchoredPosition(dragFrom + anchorOffset);
        });
}

void UITutorialHand::Hide() {
    // Completing the move instead would set the drag-end trigger on a hand that is being hidden.
    doMoveTween.Kill();
    animator->SetBool(dragBoolKey, false);
    animator->SetBool(touchBoolKey, false);
    SetShown(false);
}

void UITutorialHand::SetShown(bool shown) {
    Object().SetActive(shown);
    animator->Object().SetActive(shown);
}

void UITutorialHand::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("animator", animator);
    fields("positionOffset", positionOffset);
    fields("anchorOffset", anchorOffset);
    fields("touchBoolKey", touchBoolKey);
    fields("dragBoolKey", dragBoolKey);
    fields("dragEndTriggerKey", dragEndTriggerKey);
    fields.Operation("OnDragStart", this, &UITutorialHand::OnDragStart);
}

} // namespace kessor
