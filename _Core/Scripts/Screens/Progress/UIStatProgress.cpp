/*
 * Shows one milestone of a road as a cell, with its name, required value, unlocks and up to two
 * reward slots. SetData stores the milestone and the claim state and draws them, and UpdateUI can
 * redraw later from what is stored. A claim goes through UserProgress and then redraws the cell.
 */
#include "_Core/Scripts/Screens/Progress/UIStatProgress.h"

#include "Platform/Animation/TweenAnimation.h"
#include "Platform/Canvas/Text.h"
#include "_Core/Scripts/PlayerData/UserData.h"
#include "_Core/Scripts/PlayerData/UserProgress.h"
#include "_Core/Scripts/UI/UIComponents/UIProgress.h"
#include "_Core/Scripts/UI/UserProperty/UIUnlockContent.h"

namespace kessor {

void UIStatProgress::Describe(Fields& fields) {
    CellView::Describe(fields);
    fields("nameText", nameText);
    fields("requireValueText", requireValueText);
    fields("unlockContents", unlockContents);
    fields("reward", reward);
    fields("premiumReward", premiumReward);
    fields("showAnimations", showAnimations);
}

// Connected once per cell and not per milestone, so a cell that is given new data does not claim
// twice.
void UIStatProgress::FirstFrame() {
    if (reward) reward->onClaimClicked.Add(this, &UIStatProgress::DoClaimReward);
    if (premiumReward) premiumReward->onClaimClicked.Add(this, &UIStatProgress::DoClaimPremiumReward);
}

void UIStatProgress::SetData(std::shared_ptr<StatProgressGroup> claims, const ProgressDetail& milestone) {
    group = std::move(claims);
    // Kept as a plain pointer, so the milestone has to outlive its use by this cell.
    detail_ = &milestone;
    UpdateUI();
}

int UIStatProgress::RequireValue() const {
    return Detail().requireValue;
}

void UIStatProgress::UpdateUI() {
    if (!group) return;
    const StatProgressGroupDetail& road = platform::Deref(group->Detail());
    const ProgressDetail& milestone = Detail();
    // The buffered stat takes precedence where the group has one.
    const int value = UserData::Stat(road.bufferedStatId == -1 ? road.statId : road.bufferedStatId).AsInt();
    const bool passed =
        value >= (road.type == StatProgressType::Passive ? milestone.statValue : milestone.requireValue);

    Elements::SetTerm(nameText, milestone.displayName);
    Elements::SetText(requireValueText, std::to_string(milestone.requireValue));
    SetUnlockContents(milestone.UnlockContents());

    // A slot counts as claimed when it is unlocked and nothing can be claimed from it. A premium
    // slot that is passed but not paid for is therefore neither unlocked nor claimed. Before the
    // milestone is passed, all three states are false.
    const auto fill = [&](UIProgressReward& slot, const RewardDetail& content, bool premium) {
        const bool unlocked = passed && (!premium || group->PaidPremium());
        const bool claimable = passed && group->CanClaimReward(milestone, premium);
        slot.SetReward(content);
        slot.SetUnlocked(unlocked);
        slot.SetCanClaim(claimable);
        slot.SetClaimed(unlocked && !claimable);
    };
    if (reward) fill(*reward, platform::Deref(milestone.reward), false);
    if (premiumReward) fill(*premiumReward, platform::Deref(milestone.premiumReward), true);
}

void UIStatProgress::SetUnlockContents(const std::vector<const UnlockContentDetail*>& contents) {
    if (unlockContents) unlockContents->SetData(contents);
}

void UIStatProgress::PlayShowAnimation() {
    Elements::Restart(showAnimations);
}

void UIStatProgress::Claim(bool premium) {
    if (!group) return;
    UserProgress::Ins()->ClaimReward(group->Id(), detail_, premium);
    // Reads the claim state again, so that the slots show the result.
    UpdateUI();
}

} // namespace kessor
