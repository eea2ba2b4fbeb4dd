#pragma once

#include "_Core/Scripts/Definitions/ConsumedRewards.h"
#include "_Core/Scripts/UI/Helper/Elements.h"
#include "_Core/Scripts/UI/Helper/UIListContainer.h"

namespace kessor {

/// Shows one thing that a grant gave. Every part is optional.
class UIConsumedReward : public BaseUIData<std::shared_ptr<ConsumedReward>> {
public:
    void SetData(const std::shared_ptr<ConsumedReward>& reward) override;
    const std::shared_ptr<ConsumedReward>& RewardResult() const { return reward_; }
    /// The copy of a reward's template that was made last.
    const Ref<SceneObject>& RewardPrefab() const { return rewardPrefab_; }

    void Describe(Fields& fields) override;

private:
    Ref<platform::Text> nameText;
    Ref<platform::Text> amountText;
    Ref<platform::Image> icon;
    Ref<SceneObject> prefabContainer;

    Ref<SceneObject> rewardPrefab_;
    std::shared_ptr<ConsumedReward> reward_;
};

/// Shows a grant's whole result as one UIConsumedReward child per entry.
class UIConsumedRewards : public Component {
public:
    /// Keeps a copy, since the next grant refills the original.
    void SetData(const ConsumedRewards& results);
    const ConsumedRewards& RewardResults() const { return results_; }
    std::vector<Ref<UIConsumedReward>> UIRewards() const { return Object().FindAllInChildren<UIConsumedReward>(); }

private:
    ConsumedRewards results_;
    UIListContainer<std::shared_ptr<ConsumedReward>, UIConsumedReward> listContainer;
};

} // namespace kessor
