/*
 * Tracks how far the player's quests have come, and the points and claimed milestones of the
 * groups they belong to. A quest takes its requirement from its authored detail and its reward
 * from its group, which prefers the layer it was renewed under. Notifications for both go through
 * UserQuest, under the quest's or the group's id as text.
 */
#include "_Core/Scripts/PlayerData/Quest.h"

#include "_Core/Scripts/Definitions/LayerAsset.h"
#include "_Core/Scripts/PlayerData/UserQuest.h"

namespace kessor {

void Progress::Describe(Fields& fields) {
    fields("value", value);
    fields("lastValue", lastValue);
}

void Quest::Describe(Fields& fields) {
    DataObject::Describe(fields);
    fields("progress", progress);
    fields("claimed", claimed);
}

std::shared_ptr<QuestGroup> Quest::QuestGroup() const {
    return UserQuest::Ins()->FindGroup(GroupId());
}

const RewardDetail* Quest::Reward() const {
    if (reward) return reward;
    // Without a group the result is null and isn't kept, so a later call looks for the group
    // again.
    if (const auto group = QuestGroup()) reward = group->GetReward(*this);
    return reward;
}

std::int64_t Quest::RequireValue() const {
    // The multi-action flag is tested first and wins even when a stat id is set; the single action
    // is the fallback.
    if (IsUseMultiRequires()) return ActionRequires().count;
    return FollowsStat() ? StatRequire().value : ActionRequire().count;
}

bool Quest::ContainsAction(int actionId) const {
    if (IsUseMultiRequires()) return std::ranges::count(ActionRequires().actions, actionId, &ActionDetail::id) > 0;
    return ActionRequire().action.id == actionId;
}

bool Quest::Accepts(const ActionData& action) const {
    return IsUseMultiRequires() ? ActionRequires().Satify(action) : ActionRequire().Satify(action);
}

void Quest::AddProgress(std::int64_t amount) {
    // Both fields are read before the assignment, so progress 3 plus 2 becomes value 5 with
    // lastValue 3.
    progress = {.value = platform::SaturatingAdd(progress.value, amount), .lastValue = progress.value};
}

void Quest::UpdateProgress(std::int64_t value) {
    if (value > progress.value) progress = {.value = value, .lastValue = progress.value};
}

void Quest::SetClaimed(bool isClaimed) {
    claimed = isClaimed;
    Notify();
}

void Quest::Subscibe(IObserver* observer) const {
    UserQuest::Ins()->Subscribe(observer, platform::ToText(detailId));
}

void Quest::Unsubcribe(IObserver* observer) const {
    // The module may already be gone at quit, when observers are still letting go.
    if (const auto module = UserQuest::Ins()) module->Unsubscribe(observer);
}

void Quest::Notify() const {
    UserQuest::Ins()->Notify(platform::ToText(detailId));
}

void QuestGroup::Describe(Fields& fields) {
    GroupObject::Describe(fields);
    fields("layerId", layerId);
    fields("refreshTime", refreshTime);
    fields("point", point);
    fields("completed", completed);
    fields("removed", removed);
    fields("pointClaimeds", pointClaimeds);
    fields("removedQuests", removedQuests);
}

void QuestGroup::AddPoint(int value) {
    // Adding -8 to 5 points stores 0 and raises the event with 5 and 0.
    const int last = std::exchange(point, std::max(0, platform::SaturatingAdd(point, value)));
    onPointUpdated.Raise(last, point);
}

void QuestGroup::DoClaim(int milestone) {
    if (!CanClaim(milestone)) return;
    pointClaimeds.push_back(milestone);
    UserQuest::Ins()->DirtyAndNotify(platform::ToText(id));
    UserQuest::Ins()->onGroupUpdated.Raise(*this);
}

const RewardDetail* QuestGroup::GetReward(const Quest& quest) const {
    // Looked up once and kept until Reset; a layerId of -1 means no layer, so the quest's own
    // reward applies.
    if (layerId != -1 && !groupLayer) groupLayer = QuestAsset::Ins()->GetQuestGroupLayer(layerId, id);
    const QuestLayer* layered =
        groupLayer ? FindBy(groupLayer->quests, &QuestLayer::questId, quest.DetailId()) : nullptr;
    return layered ? layered->reward.get() : platform::Deref(quest.Detail()).reward.get();
}

void QuestGroup::Notify() const {
    UserQuest::Ins()->Notify(platform::ToText(id));
}

void QuestGroup::Reset() {
    // GetReward searches only while this is null, so it must be cleared together with layerId or
    // the old layer's rewards would stay in use.
    groupLayer = nullptr;
    layerId = -1;
    completed = false;
    point = 0;
    pointClaimeds.clear();
}

} // namespace kessor
