/*
 * Drives alpha and scale together from one tween, from 0 to 1 on Show and back on Hide.
 */
#include "_Game/Scripts/CommonPopup/BasePopup.h"

#include "Platform/Animation/Tween.h"
#include "Platform/Canvas/CanvasGroup.h"

void BasePopup::Hide() {
    if (Object().IsActive()) Animate(1, 0, 0.2f, [this] { Object().SetActive(false); });
}

void BasePopup::Show() {
    Object().SetActive(true);
    Animate(0, 1, 0.1f, [this] { Object().Get<platform::CanvasGroup>()->SetBlocksPointer(true); });
}

void BasePopup::Animate(float from, float to, float seconds, std::function<void()> done) {
    const auto group = Object().GetOrAdd<platform::CanvasGroup>();
    // Only Show's completion lifts this block, so a popup that has been hidden stays blocked until
    // it is next shown.
    group->SetBlocksPointer(false);
    platform::Tweens::Value(this, from, to, seconds, [this, group](float value) {
        group->SetAlpha(value);
        Object().SetLocalScale(value);
    }).OnComplete(this, std::move(done));
}
