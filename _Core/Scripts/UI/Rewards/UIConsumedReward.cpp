/*
 * Fills the view of one granted reward, and builds the list of such views for a whole grant.
 */
#include "_Core/Scripts/UI/Rewards/UIConsumedReward.h"

#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Text.h"
#include "_Core/Scripts/Foundation/NumberExt.h"

namespace kessor {

void UIConsumedReward::SetData(const std::shared_ptr<ConsumedReward>& reward) {
    reward_ = reward;
    const ConsumedReward& granted = platform::Deref(reward);
    Elements::SetText(nameText, granted.Name());
    Elements::SetText(amountText, "x" + NumberExt::ToShortString(granted.Amount(), 6));
    Elements::SetSprite(icon, granted.Icon());
    if (!prefabContainer) return;
    // Clearing comes before the template test, so a view reused for a reward without a template
    // does not keep showing the last one. It removes all children of the container, whatever put
    // them there.
    for (const Ref<SceneObject>& child : prefabContainer->Children()) child->Destroy();
    if (!granted.Template()) return;
    rewardPrefab_ = Instantiate(granted.Template(), prefabContainer);
    if (const auto rectangle = rewardPrefab_->Rectangle()) rectangle->SetAnchoredPosition(Vec2(0));
}

void UIConsumedReward::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("nameText", nameText);
    fields("amountText", amountText);
    fields("icon", icon);
    fields("prefabContainer", prefabContainer);
}

void UIConsumedRewards::SetData(const ConsumedRewards& results) {
    results_ = results;
    // Reads the kept copy and not the argument, so the list and RewardResults agree.
    listContainer.SetList(Object(), results_.list);
}

} // namespace kessor
