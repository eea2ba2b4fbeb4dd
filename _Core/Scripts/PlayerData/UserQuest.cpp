/*
 * Progress reaches the quests by two paths: an action goes through Advance, which batches its
 * notifications, and a stat goes through the quest's handler in statHandlers. A claim is one
 * chain, from marking the quest through follow-ups, removal, points and reward to the completion
 * check, which may renew or remove the whole group. Renewal and activation meet in UpdateNewGroup,
 * which resets the group and replaces its quests. Code that takes a quest out also has to
 * unregister its stat handler. The events raised on the way feed the remote mirror, which relies
 * on their order.
 */
#include "_Core/Scripts/PlayerData/UserQuest.h"

#include "_Core/Scripts/PlayerData/CoreHandler.h"
#include "_Core/Scripts/PlayerData/OfferDraws.h"
#include "_Core/Scripts/PlayerData/RewardConsumer.h"
#include "_Core/Scripts/PlayerData/UserData.h"

namespace kessor {
namespace {

using platform::ToText;

bool RenewsOnTime(const QuestGroupDetail& detail) {
    return detail.refreshConfig.type == QuestRefeshType::OnTime;
}

template <class T>
void AddOnce(std::vector<T>& list, T element) {
    if (std::ranges::count(list, element) == 0) list.push_back(std::move(element));
}

} // namespace

// Loading

void UserQuest::OnLoad() {
    AuthoredIn::OnLoad();
    // Quests read from the save still need their stat handlers; one that CreateNew has already
    // registered is skipped.
    for (const auto& quest : datas.Values()) RegisterStatHandler(quest);
    StartMirror();
}

// Groups that renew on time are left to UpdateLogin, which also starts their timer and counts the
// login day for them.
bool UserQuest::AutoCreateNewGroup(const QuestGroupDetail& detail) {
    return detail.activeOnLoad && !RenewsOnTime(detail);
}

// A quest with removeOnClaimed is listed in removedQuests once claimed, so it is not made again
// while its group lists it.
bool UserQuest::CanCreateData(const QuestDetail& detail, const QuestGroup& group) {
    return detail.activeOnLoad && std::ranges::count(group.removedQuests, detail.id) == 0;
}

std::shared_ptr<Quest> UserQuest::CreateNew(const QuestDetail& detail) {
    auto quest = AuthoredIn::CreateNew(detail);
    RegisterStatHandler(quest);
    return quest;
}

// Look-ups

bool UserQuest::HaveReward(int groupId) {
    return std::ranges::any_of(FindByGroup(groupId),
                               [](const auto& quest) { return quest->CanClaim() && !quest->Claimed(); });
}

bool UserQuest::HavePointReward(int groupId) const {
    const auto group = FindGroup(groupId);
    if (!group || !group->Authored().pointEnabled) return false;
    // With 30 points and milestones at 20 and 50, only the one at 20 is asked whether it can still
    // be claimed.
    return std::ranges::any_of(group->Authored().pointRewards, [&](const auto& milestone) {
        return milestone->point <= group->Point() && group->CanClaim(milestone->point);
    });
}

// Includes claimed quests; DoAction filters them out itself.
UserQuest::DataList UserQuest::FindByAction(int actionId) const {
    DataList found;
    for (const auto& [detailId, quest] : datas) {
        if (quest->ContainsAction(actionId)) found.push_back(quest);
    }
    return found;
}

// Progress

void UserQuest::RegisterStatHandler(const std::shared_ptr<Quest>& quest) {
    // One handler per quest id: emplace would not store a second one, so it could not be
    // unsubscribed later.
    if (!quest->FollowsStat() || statHandlers.contains(quest->Id())) return;
    // The handler shares ownership of the quest, so a quest removed without UnregisterStatHandler
    // would stay alive and keep following the stat.
    const ScopeHandler handler(this, [this, quest] { UpdateQuestByStat(*quest); });
    statHandlers.emplace(quest->Id(), handler);
    UserData::Ins()->Subscribe(ToText(quest->StatRequire().statId), handler, true);
}

// Accepts null so that callers can pass the result of Find directly. Taking the entry out of the
// map is also the test for it, so a second call, or a quest without a stat, does nothing.
void UserQuest::UnregisterStatHandler(const std::shared_ptr<Quest>& quest) {
    if (!quest) return;
    if (const auto entry = statHandlers.extract(quest->Id())) {
        UserData::Ins()->Unsubscribe(ToText(quest->StatRequire().statId), entry.mapped());
    }
}

// Nothing is marked dirty, because every load reads the stat again.
void UserQuest::UpdateQuestByStat(Quest& quest) {
    const int value = UserData::Stat(quest.StatRequire().statId).AsInt();
    quest.UpdateProgress(value);
    quest.Notify();
    // The group's scope hears of a stat only while its value meets the requirement; lesser
    // progress reaches just the quest's own listeners.
    if (quest.StatRequire().Satify(value)) Notify(ToText(quest.GroupId()));
}

// A missing list means all unclaimed quests that contain the action. An empty list is not the
// same: it is used as given and advances nothing.
void UserQuest::DoAction(ActionData action, std::int64_t value, std::optional<DataList> listQuest) {
    const Ref<UserQuest> module = Ins();
    if (!listQuest) {
        listQuest = module->FindByAction(action.id);
        std::erase_if(*listQuest, [](const auto& quest) { return quest->Claimed(); });
    }
    module->Advance(*listQuest, action, value);
}

// Quests notify one by one, but scopes and events wait for the end of the loop, when the whole
// batch has advanced. Three quests of one group therefore notify that group's scope once.
void UserQuest::Advance(const DataList& candidates, ActionData action, std::int64_t value) {
    DataList updated;
    std::vector<std::shared_ptr<QuestGroup>> autoClaimed;
    Scopes touched;
    for (const auto& quest : candidates) {
        dirty = true;
        if (!quest->Accepts(action)) continue;
        quest->AddProgress(value);

        // An automatic claim gives only the points: no reward, no action and no follow-up.
        const auto group = quest->QuestGroup();
        if (group && group->Authored().pointAutoClaimed && quest->Authored().pointEnabled && quest->CanClaim() &&
            !quest->Claimed()) {
            quest->SetClaimed(true);
            group->AddPoint(quest->Authored().point);
            // Two quests worth 10 and 5 points in the same group raise onGroupUpdated once, after
            // all 15 have been added.
            AddOnce(autoClaimed, group);
        }
        quest->Notify();
        updated.push_back(quest);
        AddOnce(touched, ToText(quest->GroupId()));
    }
    Notify(touched);
    for (const auto& group : autoClaimed) onGroupUpdated.Raise(*group);
    if (!updated.empty()) onQuestUpdated.Raise(updated);
}

// Claims

void UserQuest::DoClaim(const std::shared_ptr<Quest>& quest, int rewardMultiply) {
    // A screen may still hold a quest that a renewal has replaced; claiming it would count against its successor.
    if (Ins()->Find(platform::Deref(quest).DetailId()) != quest) return;
    // The only check of these two conditions on the way to a reward, as Claim does not repeat
    // them.
    if (!quest->CanClaim() || quest->Claimed()) return;
    const auto quests = Ins();
    quests->SaveClaim([&] { quests->Claim(quest, rewardMultiply); });
}

// Holds its own pointer to the quest, because Remove drops the module's reference while the last
// event still needs the object.
void UserQuest::Claim(std::shared_ptr<Quest> quest, int rewardMultiply) {
    const QuestDetail& detail = quest->Authored();
    QuestGroup& group = platform::Deref(quest->QuestGroup());
    const QuestGroupDetail& groupDetail = group.Authored();

    // Marked before the action goes out, so that DoAction leaves this quest out if the hub passes
    // the action back here.
    quest->SetClaimed(true);
    CoreHandler::DoAction(ActionDefinition::CompleteQuestAction(group.Id()));
    // Follow-ups are made before the completion check, so an unclaimed one in the same group keeps
    // that group from completing.
    const DataList followUps = ActiveQuestInGroup(group, detail.activeOnCompleteds);
    if (detail.removeOnClaimed) {
        group.removedQuests.push_back(detail.id);
        UnregisterStatHandler(Find(detail.id));
        Remove(quest);
        Notify(RefreshScope(group));
    }
    onQuestUpdated.Raise({quest});

    if (groupDetail.pointEnabled) group.AddPoint(detail.point);
    // pointRewardOnly counts only together with pointEnabled: a group that has the flag but no
    // points still pays the reward.
    if (rewardMultiply > 0 && !(groupDetail.pointEnabled && groupDetail.pointRewardOnly)) {
        RewardConsumer::ConsumeReward(platform::Deref(quest->Reward()), rewardMultiply);
    }
    if (UpdateGroupCompleted(group)) ActiveNewGroups(groupDetail.activeOnCompleteds);

    dirty = true;
    // For a group that its completion removed, onGroupRemoved was the last event.
    if (group.Removed()) return;
    if (!followUps.empty()) onGroupActiveNewQuests.Raise(group, followUps);
    if (groupDetail.pointEnabled || detail.removeOnClaimed) onGroupUpdated.Raise(group);
    if (detail.removeOnClaimed) onQuestRemoved.Raise(*quest);
}

UserQuest::DataList UserQuest::ActiveQuestInGroup(const QuestGroup& group, const std::vector<int>& questIds) {
    DataList made;
    for (const int questId : questIds) {
        const QuestDetail* detail = FindDetail(questId);
        if (!detail) continue;
        // A quest may already be held under this id. Its handler has to go while Find still
        // returns it, before the new quest takes its place.
        UnregisterStatHandler(Find(questId));
        made.push_back(CreateNew(*detail));
        Add(made.back());
    }
    if (!made.empty()) Notify(RefreshScope(group));
    return made;
}

bool UserQuest::UpdateGroupCompleted(QuestGroup& group) {
    // A group without quests counts as completed, so claiming the last quest of a group completes
    // it even when the claim removes that quest.
    group.completed = std::ranges::all_of(FindByGroup(group.Id()), &Quest::Claimed);
    if (group.completed) {
        // Raised before the branches below, so that listeners get the final points and claims
        // before a renewal resets them or a removal clears them.
        onGroupUpdated.Raise(group);
        group.Notify();
        if (group.IsRefreshOnCompleted()) {
            UpdateNewGroup(group);
            DirtyAndNotifyRefreshGroup(group);
        } else if (group.RemoveOnCompleted()) {
            // The group is only marked and stays in the module, so ActiveNewGroups still finds it
            // and does not activate it a second time.
            group.removed = true;
            group.pointClaimeds.clear();
            RemoveQuestsOf(group);
            onGroupRemoved.Raise(group);
        }
        dirty = true;
    }
    group.Notify();
    return group.completed;
}

// Activation and renewal

Task<> UserQuest::ActiveNewGroups(std::vector<int> activeOnCompleteds) {
    if (activeOnCompleteds.empty()) co_return;
    std::vector<int> activated;
    for (const int groupId : activeOnCompleteds) {
        const QuestGroupDetail* detail = FindGroupDetail(groupId);
        if (!detail) {
            Log::Error("Can not active quest group id {0} because group id not exists!", groupId);
        } else if (groups.Contains(groupId)) {
            Log::Error("Can not active quest group id {0} because group already active!", groupId);
        } else {
            const auto group = Activate(*detail);
            // Activate leaves the timer alone; this renews the group and starts its next period if
            // the stored time has passed.
            if (group->IsRefreshOnTime()) co_await RefreshGroupByTime(group);
            activated.push_back(groupId);
        }
    }
    // Counted after the waits, since RefreshGroupByTime may replace the quests that Activate made,
    // and their progress with them.
    CountLoginDay(activated);
}

// A timed group that is already held only has its time read here, even when it is due. A missing
// one is activated, its timer is started without waiting, and its login quests are counted at the
// end.
void UserQuest::UpdateLogin() {
    std::vector<int> activated;
    for (const QuestGroupDetail* detail : GroupDetails()) {
        if (!RenewsOnTime(*detail)) continue;
        if (const auto group = FindGroup(detail->id)) {
            group->refreshTime.GetTime(UserData::UserId()); // brings the copy of a server timer up to date
        } else if (detail->activeOnLoad) {
            UpdateRefreshTimeAndNotify(Activate(*detail));
            activated.push_back(detail->id);
        }
    }
    CountLoginDay(activated);
}

// Handles the groups one after another and calls onCompleted last, so what the callback counts
// lands on the renewed quests. Groups that began as follow-ups take part too, once they are held.
Task<> UserQuest::UpdateNewDayLogin(Handler<> onCompleted) {
    for (const QuestGroupDetail* detail : GroupDetails()) {
        if (RenewsOnTime(*detail) && (detail->activeOnLoad || groups.Contains(detail->id))) {
            co_await RefreshGroupByTime(GetOrCreateGroup(*detail));
        }
    }
    onCompleted();
}

void UserQuest::ForceRefreshAndActive(int groupId) {
    const auto group = FindGroup(groupId);
    // Replacing the timer discards the old due time, so the group starts a new period whether or
    // not the last one had ended.
    platform::Deref(group).refreshTime = SynchronizableTime(groupId);
    UpdateNewGroup(*group);
    UpdateRefreshTimeAndNotify(group);
    CountLoginDay({groupId});
}

// For groups that come after the hub has issued today's login.
void UserQuest::CountLoginDay(const std::vector<int>& groupIds) {
    // Going through Advance with a list confines the login to these groups; DoAction without one
    // would count it again for the others.
    DataList loginQuests;
    for (const int groupId : groupIds) {
        for (const auto& quest : FindByGroup(groupId)) {
            if (quest->ActionRequire().action.id == ActionDefinition::kLoginDay) loginQuests.push_back(quest);
        }
    }
    Advance(loginQuests, ActionDefinition::LoginDayAction(), 1);
}

// Raises its event after the quests exist, so the mirrored entry includes them. Starting the timer
// is left to the caller.
std::shared_ptr<QuestGroup> UserQuest::Activate(const QuestGroupDetail& detail) {
    auto group = GetOrCreateGroup(detail);
    UpdateNewGroup(*group);
    dirty = true;
    onGroupActived.Raise(*group);
    return group;
}

// Neither marks the module dirty nor notifies; each caller does that afterwards. The old quests go
// before the new ones are made, because removal works on the whole group.
void UserQuest::UpdateNewGroup(QuestGroup& group) {
    group.Reset();
    group.layerId = QuestAsset::Ins()->ActiveLayerId();
    RemoveQuestsOf(group);
    CreateQuestsInGroup(group);
}

// Handlers go first, since the group's list no longer leads to the quests once they are removed.
void UserQuest::RemoveQuestsOf(const QuestGroup& group) {
    for (const auto& quest : FindByGroup(group.Id())) UnregisterStatHandler(quest);
    RemoveByGroup(group.Id());
}

// A renewing Slot group and a renewing group with a maxQuest have their quests drawn by
// OfferDraws, without CanCreateData. With 8 details and a maxQuest of 3, Limited gets both; with a
// maxQuest of 0, the last branch takes every detail that CanCreateData allows.
void UserQuest::CreateQuestsInGroup(const QuestGroup& group) {
    const QuestRefreshConfig& refresh = group.Authored().refreshConfig;
    auto details = FindDetailsByGroup(group.Id());
    if (refresh.Enabled() && group.Authored().type == QuestGroupType::Slot) {
        details = OfferDraws::OnePerSlot(details);
    } else if (refresh.Enabled() && refresh.maxQuest > 0) {
        details = OfferDraws::Limited(details, refresh.maxQuest);
    } else {
        std::erase_if(details, [&](const QuestDetail* detail) { return !CanCreateData(*detail, group); });
    }
    for (const QuestDetail* detail : details) Add(CreateNew(*detail));
}

void UserQuest::DirtyAndNotifyRefreshGroup(QuestGroup& group) {
    DirtyAndNotify(ToText(group.Id()), RefreshScope(group));
    onGroupRefreshed.Raise(group);
}

Task<> UserQuest::UpdateRefreshTimeAndNotify(std::shared_ptr<QuestGroup> group) {
    // Comes before the wait, so that listeners see the new quests without waiting for the timer.
    DirtyAndNotifyRefreshGroup(*group);
    co_await group->refreshTime.UpdateTime(UserData::UserId(), group->Authored().refreshConfig.period);
    // The entry queued above has the time that was due, which would renew the group again after a sync.
    if (auto* document = MirroredDocument()) CreateRemoteQuestGroup(*document, *group);
    DirtyAndNotify(ToText(group->Id()));
}

// A due time still ahead only notifies the group; one that has passed replaces its quests and
// starts the next period. A removed group is left as it is.
Task<> UserQuest::RefreshGroupByTime(std::shared_ptr<QuestGroup> group) {
    if (group->Removed()) co_return;
    const DateTime due = co_await group->refreshTime.GetTime(UserData::UserId());
    if (due > DateTime::Now()) co_return group->Notify();
    UpdateNewGroup(*group);
    UpdateRefreshTimeAndNotify(group);
}

} // namespace kessor
