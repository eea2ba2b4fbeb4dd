#pragma once

#include "_Core/Scripts/Definitions/Rewards.h"
#include "_Core/Scripts/UI/Helper/Elements.h"
#include "_Core/Scripts/UI/Helper/UIListContainer.h"

namespace platform {
class ActionButton;
}

namespace kessor {

/// Shows one entry of a reward, by its own template if it has one and else by its icon.
class UIReward : public BaseUIData<RewardObject> {
public:
    void SetData(const RewardObject& reward) override;
    virtual void SetData(const std::shared_ptr<CurrencyReward>& reward);
    virtual void SetData(const std::shared_ptr<ItemReward>& reward);
    const RewardObject& Reward() const { return reward_; }

    void Describe(Fields& fields) override;

protected:
    void WhenCreated() override;

private:
    std::string Prefixed(const std::string& amount) const { return prefixX ? "x" + amount : amount; }

    Ref<platform::Image> icon;
    Ref<SceneObject> prefabContainer;
    Ref<platform::Text> nameText;
    Ref<platform::Text> amountText;
    Ref<platform::ActionButton> infoButton;
    bool prefixX = false;
    bool nameTextForStatOnly = false;
    Ref<SceneObject> uiPrefab;
    RewardObject reward_;
};

/// Shows a whole reward as one UIReward child per entry.
class UIRewardDetail : public Component {
public:
    virtual void SetData(std::shared_ptr<const ::RewardDetail> detail);
    virtual void SetData(const std::vector<RewardObject>& rewards);
    const std::shared_ptr<const ::RewardDetail>& RewardDetail() const { return detail_; }
    std::vector<Ref<UIReward>> UIRewards() const {
        return Object().FindAllInChildren<UIReward>(platform::Inactive::Include);
    }

private:
    std::shared_ptr<const ::RewardDetail> detail_;
    UIListContainer<RewardObject, UIReward> listContainer;
};

} // namespace kessor
