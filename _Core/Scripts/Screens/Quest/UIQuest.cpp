/*
 * Binds one row of UI to a quest and redraws it whenever the quest notifies its observers. The
 * quest comes either from a list through `SetData` or, for a row with its own `questId`, from
 * `UserQuest` each time the row is enabled. The subscription lasts only while the row is enabled,
 * but the quest itself is kept in between. Claiming first tells the listener and then, if the row
 * is set to do so, performs the claim.
 */
#include "_Core/Scripts/Screens/Quest/UIQuest.h"

#include "Platform/Canvas/Text.h"
#include "Platform/Navigation/ActionButton.h"
#include "Platform/Navigation/ProgressBar.h"
#include "_Core/Scripts/PlayerData/UserQuest.h"
#include "_Core/Scripts/UI/Navigation/NavigationHandler.h"
#include "_Core/Scripts/UI/Rewards/UIReward.h"
#include "_Core/Scripts/UI/UIComponents/UIProgress.h"

namespace kessor {

void UIQuest::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("questId", questId);
    fields("nameText", nameText);
    fields("descriptionText", descriptionText);
    fields("pointRewardText", pointRewardText);
    fields("progressor", progressor);
    fields("rewardsContainer", rewardsContainer);
    fields("claimButton", claimButton);
    fields("navigationButton", navigationButton);
    fields("hideClaimButtonWhenInProgress", hideClaimButtonWhenInProgress);
    fields("hideClaimButtonWhenClaimed", hideClaimButtonWhenClaimed);
    fields("claimedNode", claimedNode);
    fields("inProgressNode", inProgressNode);
    fields("progress", progress);
}

std::shared_ptr<QuestGroup> UIQuest::QuestGroup() const {
    return quest_ ? quest_->QuestGroup() : nullptr;
}

void UIQuest::SetData(const std::shared_ptr<kessor::Quest>& quest) {
    // Without this, a reused row would go on redrawing for the quest it showed before.
    if (quest_) quest_->Unsubcribe(this);
    quest_ = quest;
    if (quest_) quest_->Subscibe(this);
}

void UIQuest::FirstFrame() {
    if (claimButton) claimButton->onClick.Add(this, &UIQuest::DoClaim);
    if (navigationButton) navigationButton->onClick.Add(this, &UIQuest::DoNavigation);
}

void UIQuest::WhenEnabled() {
    // A row without an id passes its own quest back in, which renews the subscription that
    // `WhenDisabled` ended.
    SetData(questId.id == -1 ? quest_ : UserQuest::Ins()->Find(questId.id));
}

void UIQuest::WhenDisabled() {
    if (quest_) quest_->Unsubcribe(this);
}

void UIQuest::UpdateUI() {
    if (!quest_) return;
    const QuestDetail& detail = platform::Deref(quest_->Detail());
    Elements::SetTerm(nameText, detail.displayName);
    Elements::SetTerm(descriptionText, detail.description);

    const std::int64_t value = quest_->Progress().value;
    if (progressor) {
        progressor->SetMin(0);
        progressor->SetMax(static_cast<float>(quest_->RequireValue()));
        progressor->SetValue(static_cast<float>(value));
    }
    if (progress) progress->SetProgress(value, quest_->RequireValue(), 0);
    if (detail.pointEnabled) Elements::SetText(pointRewardText, platform::ToText(detail.point));
    if (rewardsContainer && quest_->Reward()) rewardsContainer->SetData(quest_->Reward()->rewards());

    const bool met = quest_->CanClaim();
    const bool claimed = quest_->Claimed();
    if (claimButton) claimButton->SetInteractable(met && !claimed);
    // Each flag hides the button in one state only. With both set, it shows just while the quest
    // can be claimed and has not been; with both clear, it always shows, and `SetInteractable`
    // alone tells the states apart.
    Elements::Show(claimButton, (met || !hideClaimButtonWhenInProgress) && !(claimed && hideClaimButtonWhenClaimed));
    Elements::Show(claimedNode, claimed);
    Elements::Show(inProgressNode, !met);
    if (navigationButton) navigationButton->SetInteractable(detail.isNavigation && !met);
}

void UIQuest::DoClaim() {
    const auto quest = quest_; // a claim may rebuild the list, and give this row another quest
    if (!quest || !quest->CanClaim() || quest->Claimed()) return;
    // Raised before the claim, so `UIQuestGroup` already holds this row if the claim changes the
    // group's points.
    onQuestClaimed(*this);
    if (AutoConsumeReward) UserQuest::DoClaim(quest, 1);
}

void UIQuest::DoNavigation() {
    if (quest_ && quest_->Detail()->isNavigation) NavigationHandler::Ins()->DoNavigate(quest_->Detail()->navigationId);
}

} // namespace kessor
