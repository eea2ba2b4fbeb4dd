/*
 * Shows achievements as rows that follow their data. A row subscribes to its achievement in
 * SetData and redraws all its parts in OnNotify, while its button passes the claim to
 * UserAchievement. The group matches its number of rows to the achievements once, at creation, and
 * then hands each row its own.
 */
#include "_Core/Scripts/Screens/Achievement/UIAchievement.h"

#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Navigation/ActionButton.h"
#include "_Core/Scripts/PlayerData/UserAchievement.h"
#include "_Core/Scripts/UI/Rewards/UIReward.h"
#include "_Core/Scripts/UI/UIComponents/UIProgress.h"

namespace kessor {

void UIAchievement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("titleText", titleText);
    fields("descriptionText", descriptionText);
    fields("claimedText", claimedText);
    fields("icon", icon);
    fields("progress", progress);
    fields("rewardContainer", rewardContainer);
    fields("claimButton", claimButton);
}

void UIAchievement::WhenCreated() {
    // The handler reads the achievement at the time of the click, so SetData can change it without
    // wiring the button again.
    if (claimButton) claimButton->onClick.Add(this, [this] { UserAchievement::Ins()->Claim(achievement_); });
}

void UIAchievement::WhenDisabled() {
    // The achievement itself is kept, so that WhenEnabled can subscribe to it again.
    if (achievement_) achievement_->Unsubcribe(this);
}

void UIAchievement::SetData(const std::shared_ptr<kessor::Achievement>& achievement) {
    // Leaves the old achievement first, so the row never follows two. WhenEnabled passes the row's
    // own achievement, which is thereby dropped and subscribed anew.
    if (achievement_) achievement_->Unsubcribe(this);
    achievement_ = achievement;
    if (achievement_) achievement_->Subscibe(this);
}

void UIAchievement::OnNotify(IObservable&, const Scopes&) {
    if (!achievement_) return;
    const AchievementDetail& detail = platform::Deref(achievement_->Detail());
    Elements::SetText(titleText, detail.name);
    Elements::SetText(descriptionText, detail.description);
    Elements::SetSprite(icon, detail.icon);
    if (progress) progress->SetProgress(achievement_->Progress(), detail.require.value, 0);
    if (rewardContainer) rewardContainer->SetData(detail.reward);
    if (achievement_->Claimed()) Elements::SetText(claimedText, "Claimed");
    if (claimButton) claimButton->SetInteractable(achievement_->CanClaim() && !achievement_->Claimed());
}

void UIAchievementGroup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("groupId", groupId);
}

void UIAchievementGroup::WhenCreated() {
    rows_ = Object().FindAllInChildren<UIAchievement>();
    if (rows_.empty()) return Log::Error("UIAchievementGroup: {} has no row to copy", Object().Path());
    const auto module = UserAchievement::Ins();
    // Stays empty for a group that is not found, and then every row is destroyed below, the one to
    // copy included.
    UserAchievement::DataList achievements;
    if (module->FindGroup(groupId.groupId)) achievements = module->FindByGroup(groupId.groupId);

    // All copies are made before any row is filled, or they would inherit the first one's "Claimed".
    while (rows_.size() < achievements.size()) {
        // The first row is the template: one row and four achievements make three copies.
        rows_.push_back(Instantiate(Ref(rows_[0]->Object()), Object())->Get<UIAchievement>());
    }
    // Spare rows are removed from the end, so five rows for three achievements lose the last two.
    // Both lists then have the same length, which the indexing below relies on.
    for (; rows_.size() > achievements.size(); rows_.pop_back()) rows_.back()->Object().Destroy();
    for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i]->SetData(achievements[i]);
}

} // namespace kessor
