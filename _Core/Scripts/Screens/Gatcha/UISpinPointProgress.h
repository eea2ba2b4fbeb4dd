#pragma once

#include "_Core/Scripts/UI/Helper/Elements.h"
#include "_Core/Scripts/UI/Helper/UIListContainer.h"

namespace platform {
class ActionButton;
class ProgressBar;
} // namespace platform

namespace kessor {

class Spin;
class UIRewardDetail;
struct PointReward;

/// One milestone on the wheel's point bar: locked, then claimable, then claimed.
class UISpinPointReward : public BaseUIData<std::shared_ptr<PointReward>> {
public:
    Ref<platform::Text> pointText;
    Ref<UIRewardDetail> reward;
    Ref<SceneObject> lockNode;
    Ref<SceneObject> canClaimNode;
    Ref<SceneObject> claimedNode;
    Ref<platform::ActionButton> button;
    Handler<UISpinPointReward&> onClaimed;

    const std::shared_ptr<PointReward>& Reward() const { return milestone_; }
    void SetData(const std::shared_ptr<PointReward>& milestone) override;
    void SetUnlocked(bool reached);
    void SetCanClaim(bool unclaimed);

    void Describe(Fields& fields) override;

protected:
    void FirstFrame() override;

private:
    void ShowClaimState();

    std::shared_ptr<PointReward> milestone_;
    bool unlocked = false;
    bool canClaimed = false;
};

/// The bar of the points that turns of the wheel earn, with a marker at each milestone.
class UISpinPointProgress : public Component {
public:
    Ref<platform::ProgressBar> progressor;
    /// The markers' parent, whose width they are spread over.
    Ref<SceneObject> rewardContainer;

    const std::shared_ptr<kessor::Spin>& Spin() const { return spin_; }
    int MaxRequired() const { return maxRequired_; }

    /// Ignores a wheel without point rewards.
    void SetSpin(const std::shared_ptr<kessor::Spin>& spin);
    void SetValue(int point);
    virtual void OnRewardClicked(UISpinPointReward& marker);
    void DoClaimReward(UISpinPointReward& marker, int multiply = 1);

    void Describe(Fields& fields) override;

private:
    UIListContainer<std::shared_ptr<PointReward>, UISpinPointReward> listContainer;
    std::shared_ptr<kessor::Spin> spin_;
    int maxRequired_ = 0;
};

} // namespace kessor
