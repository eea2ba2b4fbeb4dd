#pragma once

#include "_Core/Scripts/Engine.h"

namespace platform {
class ActionButton;
}

namespace kessor::ads {

/// A button that asks for an ad, with one look for when an ad is ready and another for when none is.
class BaseAdsButton : public Component {
public:
    /// The one on the same object unless another is given.
    Ref<platform::ActionButton> button;
    Ref<SceneObject> readyNode;
    Ref<SceneObject> notAvailableNode;
    /// With whether the ad was seen or, where there is a reward, whether it was earned.
    SceneEvent<bool> showAdsCompleted;

    void Describe(Fields& fields) override;

protected:
    /// Runs at a click, when the button has been made non-interactable.
    virtual void RequestAd() = 0;
    void ShowAvailability(bool available);

    void WhenCreated() override;
    void FirstFrame() override;
};

} // namespace kessor::ads
