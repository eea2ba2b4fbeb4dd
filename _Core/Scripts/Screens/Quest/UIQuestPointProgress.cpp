/*
 * Draws a group's points as a bar and places a view for each milestone along it. `SetQuestGroup`
 * fixes the scale and the layout, after which `SetValue` moves the bar and sets the state of each
 * milestone. A click only raises an event; `ClaimReward` then passes through `onClaimed` to the
 * bar, which asks the group again before it grants anything.
 */
#include "_Core/Scripts/Screens/Quest/UIQuestPointProgress.h"

#include "Platform/Animation/TweenAnimation.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Navigation/ActionButton.h"
#include "Platform/Navigation/ProgressBar.h"
#include "_Core/Scripts/PlayerData/Quest.h"
#include "_Core/Scripts/PlayerData/RewardConsumer.h"
#include "_Core/Scripts/PlayerData/UserQuest.h"
#include "_Core/Scripts/UI/Helper/Elements.h"

namespace kessor {

void UIQuestPointReward::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("pointText", pointText);
    fields("lockNode", lockNode);
    fields("canClaimNode", canClaimNode);
    fields("claimedNode", claimedNode);
    fields.Required("button", button);
    fields("notifyObj", notifyObj);
    fields.Operation("ClaimReward", this, &UIQuestPointReward::ClaimReward);
}

void UIQuestPointReward::WhenCreated() {
    button->onClick.Add(this, &UIQuestPointReward::OnClick);
}

void UIQuestPointReward::SetData(const std::shared_ptr<PointReward>& reward) {
    reward_ = reward;
    Elements::SetText(pointText, platform::ToText(platform::Deref(reward).point));
}

void UIQuestPointReward::SetUnlocked(bool isUnlocked) {
    unlocked = isUnlocked;
    Elements::Show(lockNode, !unlocked);
    ShowState();
}

// Also fades the button's face, so `SetValue` calls it after `SetUnlocked`, when both flags are up
// to date.
void UIQuestPointReward::SetCanClaim(bool canClaim) {
    canClaimed = canClaim;
    ShowState();
    const SceneObject& face = button->Object();
    for (int i = 0; i < std::min(2, face.ChildCount()); ++i) {
        platform::Tweens::Fade(face.Child(i), IsWaiting() ? 1.0f : 0.5f, 0.1f);
    }
}

void UIQuestPointReward::ShowState() const {
    Elements::Show(canClaimNode, IsWaiting());
    // Reached but not claimable is taken to mean already claimed. At 50 points, a milestone at 30
    // that the group refuses shows as claimed, while one at 80 shows its lock.
    Elements::Show(claimedNode, unlocked && !canClaimed);
    button->SetInteractable(IsWaiting());
    if (const auto btnAnim = button->Object().Get<platform::TweenAnimation>()) {
        IsWaiting() ? btnAnim->Play() : btnAnim->Rewind();
    }
}

void UIQuestPointReward::ClaimReward() {
    onClaimed(*this);
    OnClaimRewardHandle.Raise();
    Elements::Show(notifyObj, false);
}

void UIQuestPointProgress::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("progressText", progressText);
    fields.Required("progressor", progressor);
    fields.Required("rewardContainer", rewardContainer);
}

void UIQuestPointProgress::SetQuestGroup(const std::shared_ptr<kessor::QuestGroup>& group) {
    if (!group || group->Detail()->pointRewards.empty()) return;
    const auto& milestones = group->Detail()->pointRewards;
    group_ = group;
    // Takes the highest milestone rather than the last, so their order does not matter.
    maxRequired_ = std::ranges::max(milestones, {}, &PointReward::point)->point;
    progressor->SetMin(0);
    progressor->SetMax(static_cast<float>(maxRequired_));

    const platform::Rect track = rewardContainer->LocalRect();
    listContainer.SetList(rewardContainer->Object(), milestones, [&](UIQuestPointReward& view) {
        // The callback reads `Reward()`, so it relies on the list having called `SetData` on the
        // view first. The lower limit of 1 avoids a division by zero when every milestone is at 0.
        const float along = static_cast<float>(view.Reward()->point) / static_cast<float>(std::max(1, maxRequired_));
        // On a track that starts at -200 and is 400 wide, milestone 50 of 200 lies a quarter
        // along, at -100.
        view.Rectangle().SetAnchoredPosition({track.x + along * track.width, 0});
        view.onClaimed = {this, &UIQuestPointProgress::OnRewardClicked};
    });
}

void UIQuestPointProgress::SetValue(int point) {
    if (!group_) return;
    Elements::SetText(progressText, fmt::format("{}/{}", point, maxRequired_));
    progressor->SetValue(static_cast<float>(point));
    for (const auto& view : listContainer.UIList) {
        if (!view || !view->Reward()) continue;
        view->SetUnlocked(point >= view->Reward()->point);
        view->SetCanClaim(group_->CanClaim(view->Reward()->point));
    }
}

void UIQuestPointProgress::OnRewardClicked(UIQuestPointReward& view) {
    // The group decides, not the flags in the view, which date from the last `SetValue`.
    if (group_->CanClaim(view.Reward()->point)) DoClaimReward(view, 1);
}

void UIQuestPointProgress::DoClaimReward(UIQuestPointReward& view, int multiply) {
    // A copy of the pointer, which keeps the milestone alive even if the claim gives the view
    // other data.
    const auto milestone = view.Reward();
    if (!group_ || !milestone) return;
    // The reward and the mark that it was claimed belong in the same `SaveClaim`, so that they are
    // stored together.
    UserQuest::Ins()->SaveClaim([&] {
        RewardConsumer::ConsumeReward(*milestone->reward, multiply);
        group_->DoClaim(milestone->point);
    });
    // Turns the view to its claimed state at once, without waiting for the next `SetValue`.
    view.SetCanClaim(false);
}

} // namespace kessor
