#pragma once

#include "Platform/Animation/Tween.h"
#include "_Core/Scripts/Engine.h"

#include <optional>
#include <string>

namespace platform {
class Animator;
class Image;
} // namespace platform

namespace kessor {

struct TutorialStep;

/// The hole that frames a step's target. Its own rectangle is the hole; the images below `unmaskedNode` shade and block
/// the screen around it.
class UITutorialFocus final : public Component {
public:
    void SetStepConfig(const TutorialStep* step);
    void FocusToTarget(const RectTransform& target);
    void FocusToPosition(Vec2 position, Vec2 size);
    void Hide();

    void Describe(Fields& fields) override;

    bool NonForce = false;
    bool ShowMaskedFocus = true;
    std::optional<Vec2> OverridedPadding;
    Vec3 PositionOffset{0};
    Vec2 AnchorPosOffset{0};

private:
    void Resize(Vec2 size);
    void StopZoom();
    void SetShown(bool shown);
    void PaintMask();

    Ref<platform::Image> lockTouchMask;
    bool zoomIn = true;
    float zoomDuration = 0.5f;
    platform::Ease zoomEase = platform::Ease::InQuad;
    Vec2 padding{20};
    Ref<SceneObject> unmaskedNode;
    platform::Tween zoom_;
};

/// The hand that taps on a target or shows a drag.
class UITutorialHand final : public Component {
public:
    void Show(const SceneObject& target);
    void Show(Vec2 anchoredPosition);
    void Play();
    void PlayDrag(Vec2 from, Vec2 to, float duration);
    /// The drag animation calls it whenever the finger is down.
    void OnDragStart();
    void Hide();

    void Describe(Fields& fields) override;

private:
    void SetShown(bool shown);

    Ref<platform::Animator> animator;
    Vec2 positionOffset{0};
    Vec2 anchorOffset{0};
    std::string touchBoolKey = "Touch";
    std::string dragBoolKey = "Drag";
    std::string dragEndTriggerKey = "DragEnd";
    Vec2 dragFrom{0};
    Vec2 dragTo{0};
    float dragDuration = 0;
    platform::Tween doMoveTween;
};

} // namespace kessor
