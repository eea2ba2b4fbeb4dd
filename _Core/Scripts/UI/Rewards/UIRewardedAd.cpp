/*
 * Shows offers that pay a reward for watched ads, and settles them. A rewarded ad first only
 * raises the number on screen; after a delay, Settle takes off the required ads, grants the reward
 * and stores what is left in UserRewards. UIRewardedAdGroup subscribes to UserRewards under its
 * group's id and sets its list of offers whenever it is notified.
 */
#include "_Core/Scripts/UI/Rewards/UIRewardedAd.h"

#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Navigation/ActionButton.h"
#include "_Core/Scripts/Monetization/Ads/UI/UIRewardAdsButton.h"
#include "_Core/Scripts/PlayerData/RewardConsumer.h"
#include "_Core/Scripts/PlayerData/UserRewards.h"
#include "_Core/Scripts/UI/Rewards/UIReward.h"

namespace kessor {

namespace {

// Lets the player see the full count before it is spent.
constexpr float kSettleSeconds = 0.5f;

/// Grants at most one reward, stores the ads that are left over, and returns their number. The reward and the count
/// are one write: a crash between them would let the same ads pay again.
int Settle(const RewardedAdData& offer, int count) {
    // With watchRequire 3, a count of 4 grants once and leaves 1, while a count of 2 grants
    // nothing and is stored as 2. A count of 7 also grants once and leaves 4 for the next
    // settlement.
    const RewardedAdConfig& config = platform::Deref(offer.Detail());
    const Ref<UserRewards> offers = UserRewards::Ins();
    // The lambda lowers `count` by reference, so the returned number relies on SaveClaim running
    // it before it returns.
    offers->SaveClaim([&] {
        if (count >= config.watchRequire) {
            count -= config.watchRequire;
            RewardConsumer::ConsumeReward(*config.reward, 1);
        }
        offers->UpdateWatchAdCount(offer.DetailId(), count);
    });
    return count;
}

} // namespace

void UIRewardedAd::SetData(const std::shared_ptr<RewardedAdData>& offer) {
    rewardedAdData = offer;
    // The offer and its detail are required, unlike the parts of the view.
    const RewardedAdConfig& config = platform::Deref(platform::Deref(offer).Detail());
    Elements::SetSprite(icon, config.icon);
    Elements::SetText(nameText, config.name);
    Elements::SetText(displayNameText, config.displayName);
    ShowCount(offer->WatchAdCount());
    Elements::SetText(watchRequireText, std::to_string(config.watchRequire));
    if (rewards) rewards->SetData(config.reward);
    if (uIRewardAdsButton) uIRewardAdsButton->action = config.context;
}

void UIRewardedAd::WhenEnabled() {
    if (!uIRewardAdsButton) return;
    uIRewardAdsButton->onAdsCanceled.Add(this, &UIRewardedAd::OnAdsCanceled);
    uIRewardAdsButton->onAdsRewarded.Add(this, &UIRewardedAd::OnAdsRewarded);
}

void UIRewardedAd::WhenDisabled() {
    if (!uIRewardAdsButton) return;
    uIRewardAdsButton->onAdsCanceled.Clear();
    uIRewardAdsButton->onAdsRewarded.Clear();
}

void UIRewardedAd::OnAdsCanceled() {
    Log::Info("Ad--- Canceled");
}

void UIRewardedAd::OnAdsRewarded() {
    Log::Info("Ad--- Rewarded");
    // The new count is not stored until Settle runs. The button is disabled meanwhile, so that a
    // second ad does not start from the same stored count. With 2 stored, 1 per ad and 3 required,
    // the view shows 3 and then 0.
    const int count = platform::Deref(rewardedAdData).WatchAdCount() + valueWatchAds;
    const Ref<platform::ActionButton> button = uIRewardAdsButton->button;
    button->SetEnabled(false);
    ShowCount(count);
    // The callback has no owner and carries its own offer and count, so it does not need the view.
    // The view and the button may be gone by then and are tested before use.
    CallAfter(RealSeconds(kSettleSeconds), NoOwner,
              [view = Ref<UIRewardedAd>(this), offer = rewardedAdData, button, count] {
                  const int left = Settle(*offer, count);
                  // SetData may have given the view another offer during the delay, and that
                  // offer's count must not be overwritten.
                  if (view && view->rewardedAdData == offer) view->ShowCount(left);
                  if (button) button->SetEnabled(true);
              });
}

void UIRewardedAd::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("icon", icon);
    fields("nameText", nameText);
    fields("displayNameText", displayNameText);
    fields("watchCountText", watchCountText);
    fields("watchRequireText", watchRequireText);
    fields("rewards", rewards);
    fields("uIRewardAdsButton", uIRewardAdsButton);
    fields("valueWatchAds", valueWatchAds);
}

void UIRewardedAdGroup::WhenEnabled() {
    // An id of -1 means that no group is set: no title, no subscription and so no list.
    if (groupId == -1) return;
    if (const auto* group = RewardedAdAsset::Ins()->FindGroup(groupId)) Elements::SetText(textTitleGroup, group->name);
    UserRewards::Ins()->Subscribe(this, groupId.ToString());
}

void UIRewardedAdGroup::WhenDisabled() {
    if (groupId != -1) UserRewards::Ins()->Unsubscribe(this);
}

// Ignores what changed and looks up the group's offers afresh.
void UIRewardedAdGroup::OnNotify(IObservable&, const Scopes&) {
    listContainer.SetList(containerItem ? containerItem : Ref<SceneObject>(Object()),
                          UserRewards::Ins()->FindByGroup(groupId));
}

void UIRewardedAdGroup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("groupId", groupId);
    fields("textTitleGroup", textTitleGroup);
    fields("containerItem", containerItem);
}

} // namespace kessor
