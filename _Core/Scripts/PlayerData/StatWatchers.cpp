/*
 * Subscribes to the player's stats and turns their values into active layers, unlocked features
 * and items, and progress milestones. A passive group derives a level, kept in statId, from a
 * total, kept in progressId, and then updates its linked group; an active group reads its
 * milestone straight from statId. Premium tracks have a watcher of their own on a separate stat.
 * Because the updates set stats themselves, they can be entered again before they return, so the
 * order of their writes matters.
 */
#include "_Core/Scripts/PlayerData/StatWatchers.h"

#include "_Core/Scripts/Definitions/GameDefinitionAsset.h"
#include "_Core/Scripts/Definitions/LayerAsset.h"
#include "_Core/Scripts/Definitions/StatProgressAsset.h"
#include "_Core/Scripts/Definitions/UnlockContentAsset.h"
#include "_Core/Scripts/PlayerData/UserData.h"
#include "_Core/Scripts/PlayerData/UserInventory.h"
#include "_Core/Scripts/PlayerData/UserProgress.h"

#include <functional>

namespace kessor {
namespace {

int ValueOf(int statId) {
    return UserData::Stat(statId).AsInt();
}

void UpdateUnlockCondition(int statId) {
    auto met = UnlockContentAsset::Ins()->FindConditions(statId);
    // A condition is met when the stat equals its requireValue: with a stat of 5, conditions for 3
    // and 5 stay and one for 8 goes.
    std::erase_if(met, [value = ValueOf(statId)](const auto* condition) { return condition->requireValue > value; });

    for (const auto& feature : UserData::Ins()->Features()) {
        const int conditionId = feature->Config()->unlockConditionId;
        if (feature->Locked() && std::ranges::count(met, conditionId, &UnlockConditionDetail::id) > 0)
            feature->Unlock();
    }

    // Gathers the items of the met conditions first, so that one event carries them together and
    // none is raised when nothing was unlocked.
    UserInventory::List<> unlocked;
    for (const UnlockConditionDetail* condition : met) {
        std::ranges::move(UserInventory::UnlockItems(condition), std::back_inserter(unlocked));
    }
    if (!unlocked.empty()) UserInventory::Ins()->onItemsUnlocked.Raise(unlocked);
}

void UpdateActive(const StatProgressGroupDetail& group) {
    UserProgress::Ins()->UnlockProgress(group.id, group.FindByRequireValue(ValueOf(group.statId)));
}

// Opens a premium track with all that was reached before, and says whether it was locked until now.
bool OpenPremium(const StatProgressGroupDetail& group, int ProgressDetail::* threshold, int reached) {
    // Ends here if the track was already open, so the earlier milestones are filled in only by the
    // call that opens it.
    if (!UserProgress::Ins()->UnlockPremium(group.id)) return false;
    const auto isReached = [&](const ProgressDetail& milestone) { return milestone.*threshold <= reached; };
    UserProgress::Ins()->UnlockProgresses(group.id, RecordsWhere(group.progresses, isReached), true);
    return true;
}

// Only a premium stat of exactly 1 opens the track; other values change nothing and do not close
// it. An active group measures its milestones by requireValue, a passive one by its level against
// statValue: at level 3 the milestones for 1, 2 and 3 open. The linked group is opened only
// together with its passive group, and is measured by the total.
void UpdatePremium(const StatProgressGroupDetail& group) {
    if (UserData::Stat(group.premiumStatId) != StatValue(1)) return;
    if (group.type == StatProgressType::Active) {
        OpenPremium(group, &ProgressDetail::requireValue, ValueOf(group.statId));
    } else if (OpenPremium(group, &ProgressDetail::statValue, ValueOf(group.statId)) && group.LinkedGroup()) {
        OpenPremium(*group.LinkedGroup(), &ProgressDetail::requireValue, ValueOf(group.progressId));
    }
}

// Setting a stat runs its watchers again at once, which is how one gain carries a level through several milestones.

void FollowTotal(const StatProgressGroupDetail& group) {
    const ProgressDetail* reached = group.FindByRequireValue(ValueOf(group.progressId));
    if (!reached) return;

    const int level = ValueOf(group.statId);
    const ProgressDetail* current = group.FindByStatValue(level);
    // Level 3 may require 300 while a reduced total of 250 only reaches level 2. If level 3 is not
    // downgradable, the total is lifted back to 300; otherwise the level drops to 2.
    if (level > reached->statValue && current && !current->downgradable) {
        UserData::SetStat(group.progressId, current->requireValue);
    } else if (level != reached->statValue) {
        UserData::SetStat(group.statId, reached->statValue);
    }
    UserProgress::Ins()->UnlockProgress(group.id, reached);
}

void SpendTotal(const StatProgressGroupDetail& group) {
    const int nextLevel = platform::SaturatingAdd(ValueOf(group.statId), 1);
    const int total = ValueOf(group.progressId);
    const ProgressDetail* next = group.FindByStatValue(nextLevel);
    if (!next || total <= next->requireValue) return;
    // The level must go up before the total is reduced, because writing the total runs this
    // watcher again. With 100 required and a total of 250, the nested run then finds the raised
    // level and 150 left; in the other order it would charge for the same level twice.
    UserData::SetStat(group.statId, nextLevel);
    UserData::SetStat(group.progressId, StatValue(total) - next->requireValue);
}

void UpdatePassive(const StatProgressGroupDetail& group) {
    if (group.accumulatable) {
        FollowTotal(group);
    } else {
        SpendTotal(group);
    }
    if (const StatProgressGroupDetail* linked = group.LinkedGroup()) UpdateActive(*linked);
}

} // namespace

void StartStatWatchers(platform::Owner owner) {
    const auto watch = [owner](int statId, std::function<void()> update) {
        UserData::Ins()->Subscribe(platform::ToText(statId), {owner, std::move(update)}, true);
    };

    for (const auto& group : LayerAsset::Ins()->Groups()) {
        watch(group->statId, [statId = group->statId] { LayerHelper::UpdateActiveLayer(statId); });
    }
    for (const int statId : UnlockContentAsset::Ins()->StatIds()) {
        watch(statId, [statId] { UpdateUnlockCondition(statId); });
    }
    for (const auto& group : StatProgressAsset::Ins()->groups) {
        if (group->type == StatProgressType::Passive) {
            // Watches the total rather than the level, so setting the level does not by itself run
            // this update again.
            watch(group->progressId, [group] { UpdatePassive(*group); });
        } else if (group->type == StatProgressType::Active) {
            watch(group->statId, [group] { UpdateActive(*group); });
        } else {
            // Groups of other types get no watcher, not even for their premium stat.
            continue;
        }
        if (group->premiumStatId != -1) watch(group->premiumStatId, [group] { UpdatePremium(*group); });
    }
}

} // namespace kessor
