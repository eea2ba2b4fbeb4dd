/*
 * Turns a screen's decisions about one reward into visible nodes and a usable button, and hands
 * clicks back through OnClaimClicked.
 */
#include "_Core/Scripts/Screens/BattlePass/UIBaseRewardNode.h"

#include "Platform/Navigation/ActionButton.h"
#include "_Core/Scripts/UI/Rewards/UIReward.h"

namespace kessor {

void UIBaseRewardNode::WhenCreated() {
    // The call is virtual, so a subclass that overrides OnClaimClicked gets the click instead of
    // the event.
    if (claimButton) claimButton->onClick.Add(this, &UIBaseRewardNode::OnClaimClicked);
}

void UIBaseRewardNode::SetReward(const RewardDetail& detail) {
    // The view gets a shared copy, so the caller's detail need not outlive this call.
    if (reward) reward->SetData(std::make_shared<const RewardDetail>(detail));
}

void UIBaseRewardNode::SetUnlocked(bool unlocked) {
    Elements::Show(lockedNode, !unlocked);
}

void UIBaseRewardNode::SetCanClaim(bool canClaim) {
    Elements::Show(claimNode, canClaim);
    if (claimButton) claimButton->SetInteractable(canClaim);
}

void UIBaseRewardNode::SetClaimed(bool claimed) {
    Elements::Show(claimedNode, claimed);
}

void UIBaseRewardNode::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("reward", reward);
    fields("claimNode", claimNode);
    fields("lockedNode", lockedNode);
    fields("claimedNode", claimedNode);
    fields("claimButton", claimButton);
    fields("onClaimClicked", onClaimClicked);
}

} // namespace kessor
