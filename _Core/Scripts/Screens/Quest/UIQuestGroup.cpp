/*
 * Fills a list with the quests of one group and keeps its order, refresh time and point bar up to
 * date. Two subscriptions on `UserQuest` drive it: the refresh one finds the group and rebuilds
 * the rows, the other updates what is already there. The second does nothing until the first has
 * found a group. A claimed row is remembered, so that the points it earns can be shown flying from
 * it to the bar.
 */
#include "_Core/Scripts/Screens/Quest/UIQuestGroup.h"

#include "Platform/Animation/Tween.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Text.h"
#include "_Core/Scripts/Foundation/ListExt.h"
#include "_Core/Scripts/Foundation/PoolSystem.h"
#include "_Core/Scripts/PlayerData/UserQuest.h"
#include "_Core/Scripts/Screens/Quest/UIQuestPointProgress.h"
#include "_Core/Scripts/UI/UIComponents/UICountDownTime.h"

namespace kessor {

namespace {

constexpr float flightSeconds = 0.6f;
constexpr float secondsBetweenMarks = 0.1f;

float RatioOf(const Ref<UIQuest>& row) {
    const Quest& quest = *row->Quest();
    // A goal of 0 with no progress counts as complete. Dividing 0 by 0 would give NaN, which has
    // no place in an ordering and would upset the sort.
    if (quest.Progress().value == 0 && quest.RequireValue() == 0) return 1;
    return static_cast<float>(quest.Progress().value) / static_cast<float>(quest.RequireValue());
}

enum class Status { Claimable, InProgress, Claimed };

Status StatusOf(const Quest& quest) {
    // Tested first, so a claimed quest goes last whatever `CanClaim` says.
    if (quest.Claimed()) return Status::Claimed;
    return quest.CanClaim() ? Status::Claimable : Status::InProgress;
}

} // namespace

void UIQuestGroup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("groupId", groupId);
    fields("questContainer", questContainer);
    fields("refeshTimeText", refeshTimeText);
    fields("statusSorting", statusSorting);
    fields("autoConsumeReward", autoConsumeReward);
    fields("pointProgress", pointProgress);
    fields("pointImage", pointImage);
    fields("pointSfx", pointSfx);
    fields("destroyRedundant", destroyRedundant);
}

void UIQuestGroup::WhenEnabled() {
    if (groupId.groupId == -1) return;
    // Group 3 listens to "Refresh3" for a new set of quests and to "3" for changes within it.
    // `WhenDisabled` has to build the same two names to undo this.
    UserQuest::Ins()->Subscribe("Refresh" + Scope(), {this, &UIQuestGroup::OnGroupRefeshed}, true);
    UserQuest::Ins()->Subscribe(Scope(), {this, &UIQuestGroup::OnGroupUpdated}, true);
}

void UIQuestGroup::WhenDisabled() {
    if (groupId.groupId == -1 || !UserQuest::Ins()) return;
    UserQuest::Ins()->Unsubscribe("Refresh" + Scope(), {this, &UIQuestGroup::OnGroupRefeshed});
    UserQuest::Ins()->Unsubscribe(Scope(), {this, &UIQuestGroup::OnGroupUpdated});
}

void UIQuestGroup::OnGroupRefeshed(BaseUserData&) {
    group_ = UserQuest::Ins()->FindGroup(groupId.groupId);
    if (group_) {
        // This runs on every refresh. Without clearing, the handler would pile up and each gain of
        // points would launch its marks several times.
        group_->onPointUpdated.Clear();
        group_->onPointUpdated.Add(this, &UIQuestGroup::OnPointUpdated);
    }
    if (!questContainer) return;

    UserQuest::DataList quests;
    // Without a group the list is still set, but empty, which removes rows left from an earlier
    // group.
    if (group_) quests = UserQuest::Ins()->FindByGroup(groupId.groupId);
    listContainer.destroyRedundant = destroyRedundant;
    listContainer.SetList(questContainer, std::move(quests), [this](UIQuest& row) {
        row.AutoConsumeReward = autoConsumeReward;
        row.onQuestClaimed = {this, &UIQuestGroup::OnQuestClaimed};
    });
    ShowRefreshTime();
    SortRows(); // a renewal reports its new quests last, with no update to follow
}

void UIQuestGroup::OnGroupUpdated(BaseUserData&) {
    if (!group_) return;
    if (pointProgress) {
        // The group goes first, because `SetValue` needs its milestones and their highest point.
        pointProgress->SetQuestGroup(group_);
        pointProgress->SetValue(group_->Point());
    }
    ShowRefreshTime(); // a renewed group learns its next time only after its quests
    SortRows();
}

void UIQuestGroup::ShowRefreshTime() const {
    const bool timed = group_ && group_->IsRefreshOnTime();
    Elements::Show(refeshTimeText, timed);
    if (refeshTimeText && timed) refeshTimeText->StartWithDuration(static_cast<float>(group_->LastSeconds()));
}

void UIQuestGroup::SortRows() const {
    if (!statusSorting) return;
    std::vector<Ref<UIQuest>> rows = listContainer.UIList;
    // There can be more views than quests, since surplus ones may be kept for reuse. They are cut
    // off here so that they take no place in the order.
    rows.resize(std::min(rows.size(), listContainer.List().size()));
    std::erase_if(rows, [](const Ref<UIQuest>& row) { return !row || !row->Quest(); });
    // The sort by ratio comes first, and the three passes below keep that order within each
    // status. Rows at 0.2 and 0.75 in progress, one claimable and one claimed end up as claimable
    // 0, 0.75 at 1, 0.2 at 2, claimed 3.
    ListExt::SortDesc(rows, &RatioOf);
    int index = 0;
    for (const Status status : {Status::Claimable, Status::InProgress, Status::Claimed}) {
        for (const Ref<UIQuest>& row : rows) {
            if (StatusOf(*row->Quest()) == status) row->Object().SetSiblingIndex(index++);
        }
    }
}

void UIQuestGroup::OnQuestClaimed(UIQuest& row) {
    onQuestClaimed.Raise(row);
    questClaimed = &row;
}

void UIQuestGroup::OnPointUpdated(int lastPoint, int currentPoint) {
    // Without a row claimed from this list, the marks have no place to start from.
    if (!pointProgress || !pointImage || !questClaimed || !questClaimed->pointRewardText) return;
    // One mark per point gained, none if the points fell. From 20 to 23, three marks leave at 0,
    // 0.1 and 0.2 seconds and land at 0.6, 0.7 and 0.8.
    for (int k = 0; k < currentPoint - lastPoint; ++k) {
        const Ref<SceneObject> mark = PoolSystem::RequireObject(pointImage)->Object();
        mark->SetParent(Object());
        mark->SetLocalScale(pointImage->Object().LocalScale() * 0.5f);
        mark->SetPosition(questClaimed->pointRewardText->Object().Position());
        platform::Tweens::Move(mark, pointImage->Object().Position(), flightSeconds)
            .SetDelay(secondsBetweenMarks * static_cast<float>(k))
            .OnComplete(this, [this, mark] {
                // Only deactivated, not destroyed, because it came from the pool.
                mark->SetActive(false);
                if (pointSfx && pointSfx->IsLive()) pointSfx->Play();
            });
    }
}

} // namespace kessor
