#pragma once

#include "_Core/Scripts/Foundation/ObserverProvider.h"

namespace platform {
class ActionButton;
} // namespace platform

namespace kessor {

class UICountDownTime;

/// The way in to the games of chance. It shows which of them the player has; the scene decides what a click opens.
class UIGatchaButton : public Component, public IObserver {
public:
    /// The one on the same object unless another is given.
    Ref<platform::ActionButton> button;
    Ref<UICountDownTime> countDownTime;
    Ref<SceneObject> spinNode;
    Ref<SceneObject> luckyBoxesNode;
    SceneEvent<> onSpinClick;
    /// Raised only when the player has no wheel.
    SceneEvent<> onLuckyBoxClick;

    void HandleClick();
    void OnNotify(IObservable& data, const Scopes& scopes) override;

    void Describe(Fields& fields) override;

protected:
    void FirstFrame() override;
};

} // namespace kessor
