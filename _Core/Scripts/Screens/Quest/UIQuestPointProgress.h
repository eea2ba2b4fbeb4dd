#pragma once

#include "_Core/Scripts/UI/Helper/UIListContainer.h"

namespace platform {
class ActionButton;
class ProgressBar;
class Text;
} // namespace platform

namespace kessor {

class QuestGroup;
struct PointReward;

/// One milestone of a point bar. Its button only asks for the claim: the game accepts, at once or after a
/// confirmation or an ad, by calling `ClaimReward`, which a scene may also bind to the button.
class UIQuestPointReward : public BaseUIData<std::shared_ptr<PointReward>> {
public:
    Ref<platform::Text> pointText;
    Ref<SceneObject> lockNode;
    Ref<SceneObject> canClaimNode;
    Ref<SceneObject> claimedNode;
    /// Its first two children, a picture and a text, are dimmed unless the reward is waiting.
    Ref<platform::ActionButton> button;
    Ref<SceneObject> notifyObj;

    Handler<UIQuestPointReward&> onClaimed;
    Event<> OnCheckClaimRewardHandle;
    Event<> OnClaimRewardHandle;

    const std::shared_ptr<PointReward>& Reward() const { return reward_; }
    void SetData(const std::shared_ptr<PointReward>& reward) override;
    void SetUnlocked(bool isUnlocked);
    void SetCanClaim(bool canClaim);

    void OnClick() { OnCheckClaimRewardHandle.Raise(); }
    void ClaimReward();

    void Describe(Fields& fields) override;

protected:
    void WhenCreated() override;

private:
    bool IsWaiting() const { return unlocked && canClaimed; }
    void ShowState() const;

    bool unlocked = false;
    bool canClaimed = false;
    std::shared_ptr<PointReward> reward_;
};

/// The points of a quest group as a bar, with its milestones set out along it.
class UIQuestPointProgress : public Component {
public:
    Ref<platform::Text> progressText;
    Ref<platform::ProgressBar> progressor;
    /// As wide as the bar. Its first milestone is the template.
    Ref<RectTransform> rewardContainer;

    const std::shared_ptr<kessor::QuestGroup>& QuestGroup() const { return group_; }
    int MaxRequired() const { return maxRequired_; }

    /// Ignores a group without milestones.
    void SetQuestGroup(const std::shared_ptr<kessor::QuestGroup>& group);
    /// Does nothing until a group is set.
    void SetValue(int point);
    void DoClaimReward(UIQuestPointReward& view, int multiply = 1);

    void Describe(Fields& fields) override;

protected:
    virtual void OnRewardClicked(UIQuestPointReward& view);

private:
    UIListContainer<std::shared_ptr<PointReward>, UIQuestPointReward> listContainer;
    std::shared_ptr<kessor::QuestGroup> group_;
    int maxRequired_ = 0;
};

} // namespace kessor
