/*
 * Shows the entries of a reward and opens a tooltip for them. SetData on a UIReward stores the
 * entry in reward_ and then writes the parts; the info button reads reward_ when it is clicked.
 * UIRewardDetail keeps the whole reward and hands its entries to a list of UIReward children.
 */
#include "_Core/Scripts/UI/Rewards/UIReward.h"

#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Navigation/ActionButton.h"
#include "_Core/Scripts/Foundation/StringExt.h"
#include "_Core/Scripts/PlayerData/Tooltip.h"

namespace kessor {

namespace {

// An item has two kinds of tooltip request, and one that is alive is enough. A type without a case
// gives false, which leaves its info button not interactable.
bool HasTooltip(RewardType type) {
    switch (type) {
    case RewardType::Currency: return Tooltip::requestCurrencyTooltip->IsAlive();
    case RewardType::Item:
        return Tooltip::requestItemTooltip->IsAlive() || Tooltip::requestRandomItemTooltip->IsAlive();
    case RewardType::Chest: return Tooltip::requestChestTooltip->IsAlive();
    case RewardType::Stat: return Tooltip::requestStatTooltip->IsAlive();
    default: return false;
    }
}

} // namespace

void UIReward::WhenCreated() {
    // Reads reward_ at the time of the click, so this one handler serves every later SetData.
    if (infoButton) infoButton->onClick.Add(this, [this] { Tooltip::ShowReward(infoButton->Object(), reward_); });
}

void UIReward::SetData(const RewardObject& reward) {
    reward_ = reward;
    // Has to come before uiPrefab is overwritten below, or the previous copy would stay visible
    // beside the new one.
    Elements::Show(uiPrefab, false);
    if (prefabContainer && reward.Template()) {
        Elements::Show(icon, false);
        prefabContainer->SetActive(true);
        uiPrefab = Instantiate(reward.Template(), prefabContainer);
        uiPrefab->SetLocalPosition(Vec3(0));
        uiPrefab->SetLocalScale(1);
    } else if (icon) {
        Elements::Show(prefabContainer, false);
        Elements::Show(icon, reward.Icon() != nullptr);
        icon->SetSprite(reward.Icon());
    }
    // With nameTextForStatOnly set, a currency's name is hidden and a stat's is shown; without it
    // both are shown.
    Elements::Show(nameText, !nameTextForStatOnly || reward.type == RewardType::Stat);
    Elements::SetText(nameText, StringExt::ToLocalized(reward.DisplayName()));
    Elements::SetText(amountText, Prefixed(reward.AmountString()));
    if (infoButton && reward.type != RewardType::None) infoButton->SetInteractable(HasTooltip(reward.type));
}

void UIReward::SetData(const std::shared_ptr<CurrencyReward>& reward) {
    reward_ = RewardObject(reward);
    Elements::SetSprite(icon, reward_.Icon());
    Elements::SetText(nameText, reward_.DisplayName());
    Elements::SetText(amountText, reward_.AmountString());
}

void UIReward::SetData(const std::shared_ptr<ItemReward>& reward) {
    const bool uncertain = platform::Deref(reward).probability < 1;
    reward_ = RewardObject(reward);
    Elements::SetSprite(icon, reward_.Icon());
    Elements::SetText(nameText, StringExt::ToLocalized(reward_.DisplayName()));
    // An amount of 5 with a probability of 0.5 reads "x0 ~ x5" with prefixX and "0 ~ 5" without
    // it. At a probability of 1 it is just "x5" or "5".
    Elements::SetText(amountText, (uncertain ? Prefixed("0 ~ ") : "") + Prefixed(reward_.AmountString()));
}

void UIReward::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("icon", icon);
    fields("prefabContainer", prefabContainer);
    fields("nameText", nameText);
    fields("amountText", amountText);
    fields("infoButton", infoButton);
    fields("prefixX", prefixX);
    fields("nameTextForStatOnly", nameTextForStatOnly);
    fields("uiPrefab", uiPrefab);
}

void UIRewardDetail::SetData(std::shared_ptr<const ::RewardDetail> detail) {
    detail_ = std::move(detail);
    // The parameter has been moved from, so the entries must be read through detail_.
    listContainer.SetList(Object(), platform::Deref(detail_).rewards());
}

void UIRewardDetail::SetData(const std::vector<RewardObject>& rewards) {
    // The qualified name calls this class's own overload, even if a subclass overrides it.
    UIRewardDetail::SetData(std::make_shared<const ::RewardDetail>(rewards));
}

} // namespace kessor
