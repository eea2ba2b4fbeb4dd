#pragma once

#include "_Core/Scripts/Foundation/ObserverProvider.h"
#include "_Core/Scripts/UI/Helper/UIListContainer.h"

namespace platform {
class ActionButton;
class Text;
} // namespace platform

namespace kessor {

class OnlineReward;
class UICountDownTime;
class UIReward;

/// One step in the list of the day's online rewards.
class UIOnlineReward : public BaseUIData<std::shared_ptr<kessor::OnlineReward>> {
public:
    Ref<platform::ActionButton> button;
    Ref<SceneObject> receivedNode;
    Ref<SceneObject> highlightNode;
    /// With LocalizedParameters beside it, it gets the parameter "minute" in place of a text.
    Ref<platform::Text> minuteText;
    Ref<UIReward> reward;
    Ref<UICountDownTime> countDownTime;

    Event<UIOnlineReward&> OnClick;

    const std::shared_ptr<kessor::OnlineReward>& OnlineReward() const { return onlineReward_; }
    void SetData(const std::shared_ptr<kessor::OnlineReward>& onlineReward) override;
    void SetHighlight(bool highlighted);
    void SetRemainingTime(float seconds);
    void SetCanClaim(bool canClaim);

    void Describe(Fields& fields) override;

protected:
    void FirstFrame() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void HandleEndCountdown();

    std::shared_ptr<kessor::OnlineReward> onlineReward_;
};

/// A button for the HUD that counts down to the next online reward and then claims it. It hides itself after the
/// day's last one, until something activates it again.
class UIOnlineRewardButton : public Component, public IObserver {
public:
    Ref<platform::ActionButton> button;
    Ref<UICountDownTime> countDownTime;
    Ref<UIReward> reward;
    Ref<SceneObject> highlightNode;

    /// The whole wait for the next reward.
    int MaxSeconds() const { return maxSeconds_; }
    void OnNotify(IObservable& data, const Scopes& scopes) override;
    void OnClick();

    void Describe(Fields& fields) override;

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    /// A click that claims nothing: one that comes too early, or the day's first on a ready reward. A game's own
    /// button would open the list here.
    virtual void HandleOnClick() {}

private:
    void LateFrame() override;
    bool IsCounting() const;
    void ShowReady(bool ready) const;

    int maxSeconds_ = 0;
    std::shared_ptr<OnlineReward> nextOnlineReward;
};

/// The day's online rewards as rows below its own object, the first being the template. What a click on a row leads
/// to is up to the screen that holds it.
class UIOnlineRewardController : public Component, public IObserver {
public:
    Ref<UICountDownTime> refreshTime;

    Event<UIOnlineReward&> OnOnlineRewardClicked;

    void OnNotify(IObservable& data, const Scopes& scopes) override;
    void HandleOnlineRewardClicked(UIOnlineReward& row) { OnOnlineRewardClicked.Raise(row); }

    void Describe(Fields& fields) override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    UIListContainer<std::shared_ptr<OnlineReward>, UIOnlineReward> onlineRewardContainer;
};

} // namespace kessor
