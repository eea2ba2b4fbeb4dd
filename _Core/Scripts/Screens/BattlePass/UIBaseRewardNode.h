#pragma once

#include "_Core/Scripts/Engine.h"

class RewardDetail;

namespace platform {
class ActionButton;
}

namespace kessor {

class UIRewardDetail;

/// A reward slot that is locked, waits to be claimed or has been claimed. It holds no state: its screen sets the look
/// and does the granting. Every part is optional.
class UIBaseRewardNode : public Component {
public:
    void SetReward(const RewardDetail& detail);
    void SetUnlocked(bool unlocked);
    void SetCanClaim(bool canClaim);
    void SetClaimed(bool claimed);

    void Describe(Fields& fields) override;

    SceneEvent<> onClaimClicked;

protected:
    void WhenCreated() override;
    virtual void OnClaimClicked() { onClaimClicked.Raise(); }

private:
    Ref<UIRewardDetail> reward;
    Ref<SceneObject> claimNode;
    Ref<SceneObject> lockedNode;
    Ref<SceneObject> claimedNode;
    Ref<platform::ActionButton> claimButton;
};

} // namespace kessor
