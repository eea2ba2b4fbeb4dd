/*
 * Turns stat values into places on a ladder of milestones: which level a progress total reaches,
 * how far its bar runs and what it unlocks. The asset picks a group by the id of its level stat,
 * and the group then searches its own milestones. Records refer to one another by id and look the
 * target up through the singleton assets on first use, keeping a raw pointer in a mutable cache.
 * The searches by total and by range rely on the milestones standing in ascending order of
 * requireValue.
 */
#include "_Core/Scripts/Definitions/StatProgressAsset.h"

#include "Platform/Graphics/Sprite.h"
#include "_Core/Scripts/Definitions/UnlockContentAsset.h"

#include <fmt/core.h>

namespace kessor {

const StatProgressGroupDetail* ProgressDetail::Group() const {
    if (!_group) _group = StatProgressAsset::Ins()->FindGroup(groupId);
    return _group;
}

const ProgressDetail* ProgressDetail::Next() const {
    // The optional tells "not looked up yet" from "looked up, and this is the last", so a null
    // answer is kept as well.
    if (!_next) _next = platform::Deref(Group()).After(*this);
    return *_next;
}

// Subtracts in 64 bits because the gap between two ints may not fit in an int. Milestones at 100
// and 250 give 150.
float ProgressDetail::StepToNext() const {
    return Next() ? static_cast<float>(std::int64_t{Next()->requireValue} - requireValue) : 0;
}

const ProgressDetail::ContentList& ProgressDetail::UnlockContents() const {
    if (!_unlockContents) {
        // Fills a local list first, so that a look-up that throws leaves no half-built list in the
        // cache.
        ContentList contents;
        for (const int contentId : unlockContentIds)
            contents.push_back(UnlockContentAsset::Ins()->FindContent(contentId));
        _unlockContents = std::move(contents);
    }
    return *_unlockContents;
}

const UnlockConditionDetail* ProgressDetail::UnlockCondition() const {
    // An id of -1 stands for no condition and is not looked up. A condition that is not found
    // stays null, so the next call searches again.
    if (!_unlockCondition && unlockConditionId != -1) {
        _unlockCondition = UnlockContentAsset::Ins()->FindCondition(unlockConditionId);
    }
    return _unlockCondition;
}

// Sets the pointer and the id together. For a null condition the id must become -1, or
// UnlockCondition() would look the old one up again.
void ProgressDetail::SetUnlockCondition(const UnlockConditionDetail* condition) {
    _unlockCondition = condition;
    unlockConditionId = condition ? condition->id : -1;
}

std::string ProgressDetail::UnlockConditionName() const {
    return UnlockCondition() ? UnlockCondition()->name : UnlockConditionDetail::noConditionName;
}

std::string ProgressDetail::ToString() const {
    return fmt::format("({},{})", statValue, requireValue);
}

// The cached pointers are left out, since they are found again from the ids and from the place in
// the list.
void ProgressDetail::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("displayName", displayName);
    fields("icon", icon);
    fields("groupId", groupId);
    fields("statValue", statValue);
    fields("downgradable", downgradable);
    fields("requireValue", requireValue);
    fields("unlockContent", unlockContent);
    fields("customTemplate", customTemplate);
    fields("unlockConditionId", unlockConditionId);
    fields("unlockContentIds", unlockContentIds);
    fields("reward", reward);
    fields("premiumReward", premiumReward);
}

const ProgressDetail* StatProgressGroupDetail::FindByStatValue(int statValue) const {
    return FindBy(progresses, &ProgressDetail::statValue, statValue);
}

// Keeps the last milestone whose requirement is not above the total. With requirements 0, 100 and
// 250, a total of 120 gives the one at 100, and -5 gives null.
const ProgressDetail* StatProgressGroupDetail::FindByRequireValue(int requireValue) const {
    const ProgressDetail* reached = nullptr;
    for (const auto& milestone : progresses) {
        if (milestone->requireValue <= requireValue) reached = milestone.get();
    }
    return reached;
}

Range StatProgressGroupDetail::GetRange(int statValue) const {
    const ProgressDetail* current = FindByStatValue(statValue);
    if (!current) return {0, 0};
    // Looks for a strictly greater requirement, so milestones that share the current one are
    // skipped and the bar does not end where it began.
    const auto next = std::ranges::find_if(
        progresses, [&](const auto& milestone) { return milestone->requireValue > current->requireValue; });
    // Only a passive group that keeps its total starts the bar at the level's own requirement.
    // With requirements 100 and 250, the level at 100 runs from 100 to 250 there, and from 0 to
    // 250 otherwise. The last level ends at its own requirement.
    const int start = type == StatProgressType::Passive && accumulatable ? current->requireValue : 0;
    const int end = next == progresses.end() ? current->requireValue : (*next)->requireValue;
    return {static_cast<float>(start), static_cast<float>(end)};
}

// Integer division finds the start of the step: with a step of 10, 27 gives 20 to 30, and 30 gives
// 30 to 40. A step of 0 gives 0 to 0 instead of dividing by zero. 64 bits keep start + step from
// overflowing near the limit of int.
Range StatProgressGroupDetail::GetLoopRange(int statValue) const {
    const std::int64_t step = stepValue;
    const std::int64_t start = step == 0 ? 0 : step * (statValue / step);
    return {static_cast<float>(start), static_cast<float>(start + step)};
}

const StatProgressGroupDetail* StatProgressGroupDetail::LinkedGroup() const {
    // Tested before the cache, so clearing linkedProgress takes effect even after the group has
    // been found.
    if (!linkedProgress) return nullptr;
    if (!_linkedGroup) _linkedGroup = StatProgressAsset::Ins()->FindGroupByStat(progressId);
    return _linkedGroup;
}

std::optional<std::vector<const ProgressDetail*>> StatProgressGroupDetail::FindLinkedProgresses(int statValue) const {
    const ProgressDetail* from = FindByStatValue(statValue);
    if (type == StatProgressType::Active || !from || !LinkedGroup()) return std::nullopt;
    const ProgressDetail* to = After(*from);
    // The last level, or a next one that requires -1, has no upper bound. Otherwise the range is
    // half open: with requirements 100 and 250, a linked milestone at 100 belongs to this level
    // and one at 250 to the next.
    const bool bounded = to && to->requireValue != -1;
    return RecordsWhere(LinkedGroup()->progresses, [&](const ProgressDetail& milestone) {
        return milestone.requireValue >= from->requireValue && (!bounded || milestone.requireValue < to->requireValue);
    });
}

// Compares addresses, not ids or values, so the argument must be the record held in this list; a
// copy gives null. Starting at 1 makes an empty list fall straight through.
const ProgressDetail* StatProgressGroupDetail::After(const ProgressDetail& milestone) const {
    for (std::size_t i = 1; i < progresses.size(); ++i) {
        if (progresses[i - 1].get() == &milestone) return progresses[i].get();
    }
    return nullptr;
}

void StatProgressGroupDetail::Describe(Fields& fields) {
    BaseData::Describe(fields); // unlike the other stat groups, the stat id follows the step
    fields("type", type);
    fields("stepValue", stepValue);
    fields("statId", statId);
    fields("bufferedStatId", bufferedStatId);
    fields("progressId", progressId);
    fields("bufferedProgressId", bufferedProgressId);
    fields("accumulatable", accumulatable);
    fields("loopProgress", loopProgress);
    fields("loopProgressType", loopProgressType);
    fields("premiumReward", premiumReward);
    fields("premiumStatId", premiumStatId);
    fields("linkedProgress", linkedProgress);
    fields("linkedStatId", linkedStatId);
    fields("progresses", progresses);
}

std::vector<int> StatProgressAsset::StatIds() const {
    std::vector<int> ids;
    ids.reserve(groups.size());
    for (const auto& group : groups) ids.push_back(group->statId);
    return ids;
}

const StatProgressGroupDetail* StatProgressAsset::FindGroupByStat(int statId) const {
    return FindBy(groups, &StatProgressGroupDetail::statId, statId);
}

const StatProgressGroupDetail* StatProgressAsset::FindGroupByProgress(int progressId) const {
    return FindBy(groups, &StatProgressGroupDetail::progressId, progressId);
}

Range StatProgressAsset::GetRange(int statId, int statValue) const {
    return GroupOf(statId).GetRange(statValue);
}

const ProgressDetail* StatProgressAsset::Find(int statId, int statValue) const {
    return GroupOf(statId).FindByStatValue(statValue);
}

const ProgressDetail* StatProgressAsset::FindByRequire(int statId, int requireValue) const {
    return GroupOf(statId).FindByRequireValue(requireValue);
}

// An existing group is returned as it is, without raising the event. A new one is looked up again
// after the event, since a listener may have changed the list.
StatProgressGroupDetail* StatProgressAsset::CreateGroup(const StatDefinition* stat) {
    if (!stat) return nullptr;
    if (auto* existing = EditableGroup(stat->id)) return existing;
    groups.push_back(std::make_shared<StatProgressGroupDetail>(*stat));
    onGroupChanged.Raise();
    return EditableGroup(stat->id);
}

// Raises the event after the erasure, so that listeners see the list without the group.
void StatProgressAsset::DeleteGroup(const StatDefinition& stat) {
    EraseRecord(groups, FindGroupByStat(stat.id));
    onGroupChanged.Raise();
}

void StatProgressAsset::UpdateProgressType(const StatDefinition& stat) {
    if (auto* group = EditableGroup(stat.id)) group->SetType(stat.progressType);
}

void StatProgressAsset::Describe(Fields& fields) {
    fields("groups", groups);
}

// The range and milestone queries above go through here, so a null milestone from them means that
// the group has no such milestone, not that the stat has no group.
const StatProgressGroupDetail& StatProgressAsset::GroupOf(int statId) const {
    const StatProgressGroupDetail* group = FindGroupByStat(statId);
    if (!group) throw platform::ArgumentError("Group by stat id does not exists!");
    return *group;
}

// Searches the list itself because FindGroupByStat hands out only const pointers.
StatProgressGroupDetail* StatProgressAsset::EditableGroup(int statId) {
    const auto found = std::ranges::find(groups, statId, &StatProgressGroupDetail::statId);
    return found == groups.end() ? nullptr : found->get();
}

} // namespace kessor
