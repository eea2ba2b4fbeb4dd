#pragma once

#include "_Core/Scripts/Backend/RemoteData/RemotableUserDataGroup.h"
#include "_Core/Scripts/PlayerData/MirroredModule.h"
#include "_Core/Scripts/PlayerData/Quest.h"

#include <optional>
#include <unordered_map>

namespace kessor {

/// The player's quests, by group. It advances them from game actions and stats, pays claims, and renews or follows up
/// groups. Its scopes are a quest's detail id, a group's id, and "Refresh" followed by a group's id for when it holds
/// other quests.
class UserQuest final
    : public AuthoredIn<QuestAsset, remotedata::RemotableUserDataGroup<FirestoreUserData, Quest, QuestDetail,
                                                                       QuestGroup, QuestGroupDetail>> {
public:
    static Ref<UserQuest> Ins() { return LocalData::Get<UserQuest>(); }

    /// For the core hub, to which games report their actions. With a list, only those quests count the action.
    static void DoAction(ActionData action, std::int64_t value, std::optional<DataList> listQuest = {});
    /// Does nothing for a quest that is unmet, claimed or no longer held. A multiplier of 0 claims without the reward.
    static void DoClaim(const std::shared_ptr<Quest>& quest, int rewardMultiply = 1);

    /// Raises NullReferenceError for a group that the player does not have.
    bool HaveReward(int groupId);
    bool HavePointReward(int groupId) const;
    DataList FindByAction(int actionId) const;

    void UpdateLogin();
    /// Only here is a group that is due renewed.
    Task<> UpdateNewDayLogin(Handler<> onCompleted);
    Task<> ActiveNewGroups(std::vector<int> activeOnCompleteds);
    void ForceRefreshAndActive(int groupId);

    /// By a same-day login, or as a follow-up.
    Event<QuestGroup&> onGroupActived;
    /// Its points, point claims, completion or removed quests changed.
    Event<QuestGroup&> onGroupUpdated;
    Event<QuestGroup&> onGroupRemoved;
    Event<QuestGroup&> onGroupRefreshed;
    Event<QuestGroup&, const DataList&> onGroupActiveNewQuests;
    Event<Quest&> onQuestRemoved;
    Event<const DataList&> onQuestUpdated;

private:
    static std::string RefreshScope(const QuestGroup& group) { return "Refresh" + platform::ToText(group.Id()); }

    void OnLoad() override;
    bool AutoCreateNewGroup(const QuestGroupDetail& detail) override;
    bool ShouldUpdateGroup(const QuestGroup& group) override { return !group.Removed(); }
    bool CanCreateData(const QuestDetail& detail, const QuestGroup& group) override;
    std::shared_ptr<Quest> CreateNew(const QuestDetail& detail) override;

    void RegisterStatHandler(const std::shared_ptr<Quest>& quest);
    void UnregisterStatHandler(const std::shared_ptr<Quest>& quest);
    void UpdateQuestByStat(Quest& quest);

    void Advance(const DataList& candidates, ActionData action, std::int64_t value);
    void Claim(std::shared_ptr<Quest> quest, int rewardMultiply);
    DataList ActiveQuestInGroup(const QuestGroup& group, const std::vector<int>& questIds);
    bool UpdateGroupCompleted(QuestGroup& group);

    std::shared_ptr<QuestGroup> Activate(const QuestGroupDetail& detail);
    void UpdateNewGroup(QuestGroup& group);
    void RemoveQuestsOf(const QuestGroup& group);
    void CreateQuestsInGroup(const QuestGroup& group);
    void DirtyAndNotifyRefreshGroup(QuestGroup& group);
    Task<> UpdateRefreshTimeAndNotify(std::shared_ptr<QuestGroup> group);
    Task<> RefreshGroupByTime(std::shared_ptr<QuestGroup> group);
    void CountLoginDay(const std::vector<int>& groupIds);

    void StartMirror();
    void OnRemoteDataSync(FirestoreUserData& document) override;
    void OnRemoteDataCreated(FirestoreUserData& document) override;
    remotedata::RemoteQuestGroup EntryOf(const QuestGroup& group);
    void CreateRemoteQuestGroup(FirestoreUserData& document, const QuestGroup& group);
    static void OnGroupUpdated(FirestoreUserData& document, const QuestGroup& group);
    void TakeOver(QuestGroup& group, const remotedata::RemoteQuestGroup& entry);
    void TakeOver(const remotedata::RemoteQuest& record);

    std::unordered_map<int, ScopeHandler> statHandlers; // by the quest's own id
};

} // namespace kessor
