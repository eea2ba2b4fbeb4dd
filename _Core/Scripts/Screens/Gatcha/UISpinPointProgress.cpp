/*
 * Shows the points earned on a wheel as a bar with a claimable marker at each milestone. SetSpin
 * builds and places the markers for a wheel and has to come before SetValue, which moves the bar
 * and sets each marker's state. A click on a marker travels through its onClaimed handler to
 * OnRewardClicked, which asks the wheel again before DoClaimReward grants the prize and records
 * the claim.
 */
#include "_Core/Scripts/Screens/Gatcha/UISpinPointProgress.h"

#include "Platform/Canvas/Text.h"
#include "Platform/Navigation/ActionButton.h"
#include "Platform/Navigation/ProgressBar.h"
#include "_Core/Scripts/PlayerData/RewardConsumer.h"
#include "_Core/Scripts/PlayerData/UserGatcha.h"
#include "_Core/Scripts/UI/Rewards/UIReward.h"

namespace kessor {

void UISpinPointReward::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("pointText", pointText);
    fields("reward", reward);
    fields("lockNode", lockNode);
    fields("canClaimNode", canClaimNode);
    fields("claimedNode", claimedNode);
    fields("button", button);
}

void UISpinPointReward::FirstFrame() {
    // onClaimed is read at the click, not here, so SetSpin may assign it before or after this
    // runs.
    if (button) button->onClick.Add(this, [this] { onClaimed(*this); });
}

void UISpinPointReward::SetData(const std::shared_ptr<PointReward>& milestone) {
    milestone_ = milestone;
    Elements::SetText(pointText, platform::ToText(milestone->point));
    if (reward) reward->SetData(milestone->reward);
}

void UISpinPointReward::SetUnlocked(bool reached) {
    unlocked = reached;
    Elements::Show(lockNode, !unlocked);
    ShowClaimState();
}

void UISpinPointReward::SetCanClaim(bool unclaimed) {
    canClaimed = unclaimed;
    ShowClaimState();
}

// Unlocked and unclaimed shows the claim node and enables the button, unlocked and claimed shows
// the claimed node, and a locked marker shows neither. Both setters end here, so their order does
// not matter.
void UISpinPointReward::ShowClaimState() {
    Elements::Show(canClaimNode, unlocked && canClaimed);
    Elements::Show(claimedNode, unlocked && !canClaimed);
    if (button) button->SetInteractable(unlocked && canClaimed);
}

void UISpinPointProgress::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("progressor", progressor);
    fields("rewardContainer", rewardContainer);
}

void UISpinPointProgress::SetSpin(const std::shared_ptr<kessor::Spin>& spin) {
    const Records<PointReward>& milestones = spin->Detail()->pointRewards;
    // std::ranges::max below needs at least one element.
    if (milestones.empty()) return;
    spin_ = spin;
    // The highest milestone is searched for, so the list need not be sorted.
    maxRequired_ = std::ranges::max(milestones, {}, &PointReward::point)->point;
    if (progressor) {
        progressor->SetMin(0);
        progressor->SetMax(static_cast<float>(maxRequired_));
    }
    listContainer.SetList(rewardContainer, milestones, [this](UISpinPointReward& marker) {
        const platform::Rect area = rewardContainer->Rectangle()->LocalRect();
        // With a maximum of 200 and a width of 400, a milestone at 50 stands 100 from the left
        // edge. The lower bound of 1 avoids a division by zero when every milestone is at 0.
        const float share = static_cast<float>(marker.Reward()->point) / static_cast<float>(std::max(1, maxRequired_));
        marker.Rectangle().SetAnchoredPosition({area.x + share * area.width, 0});
        marker.onClaimed = {this, &UISpinPointProgress::OnRewardClicked};
    });
}

void UISpinPointProgress::SetValue(int point) {
    if (!spin_) return;
    if (progressor) progressor->SetValue(static_cast<float>(point));
    for (const auto& marker : listContainer.UIList) {
        if (!marker->Reward()) continue;
        marker->SetUnlocked(point >= marker->Reward()->point);
        marker->SetCanClaim(spin_->CanClaim(marker->Reward()->point));
    }
}

void UISpinPointProgress::OnRewardClicked(UISpinPointReward& marker) {
    if (spin_ && spin_->CanClaim(marker.Reward()->point)) DoClaimReward(marker);
}

// Does not check CanClaim itself, so a direct caller must. Reward and claim share one SaveClaim,
// to be saved together.
void UISpinPointProgress::DoClaimReward(UISpinPointReward& marker, int multiply) {
    UserGatcha::Ins()->SaveClaim([&] {
        RewardConsumer::ConsumeReward(*marker.Reward()->reward, multiply);
        spin_->DoClaim(marker.Reward()->point);
    });
    // Switches the marker to claimed at once, without waiting for the next SetValue.
    marker.SetCanClaim(false);
}

} // namespace kessor
