#pragma once

#include "_Core/Scripts/Definitions/DataObject.h"
#include "_Core/Scripts/Definitions/QuestAsset.h"
#include "_Core/Scripts/PlayerData/SynchronizableTime.h"

namespace kessor {

class IObserver;
class QuestGroup;

/// How far a quest has come, and how far it was before the latest change.
struct Progress {
    void Describe(Fields& fields);

    std::int64_t value = 0;
    std::int64_t lastValue = 0;
};

/// One of the player's quests. It counts one kind of action or several, or follows a stat.
class Quest final : public DataObject<QuestDetail>, public std::enable_shared_from_this<Quest> {
public:
    using DataObject::DataObject;

    int GroupId() const { return Authored().groupId; }
    std::shared_ptr<kessor::QuestGroup> QuestGroup() const;
    /// From the layer that its group was renewed under. Null for a quest without a group.
    const RewardDetail* Reward() const;

    const kessor::ActionRequire& ActionRequire() const { return Authored().require; }
    const kessor::ActionRequires& ActionRequires() const { return Authored().requires_; }
    const StatRequireDetail& StatRequire() const { return Authored().statRequire; }
    bool IsUseMultiRequires() const { return Authored().useMultiActions; }
    bool FollowsStat() const { return !IsUseMultiRequires() && StatRequire().statId != -1; }
    std::int64_t RequireValue() const;
    bool ContainsAction(int actionId) const;
    bool Accepts(const ActionData& action) const;

    /// It may pass the required value.
    kessor::Progress Progress() const { return progress; }
    void AddProgress(std::int64_t amount);
    /// Only ever raises it.
    void UpdateProgress(std::int64_t value);

    /// Whether the requirement is met, claimed or not.
    bool CanClaim() const { return progress.value >= RequireValue(); }
    bool Claimed() const { return claimed; }
    void SetClaimed(bool isClaimed);

    /// The observer is notified at once.
    void Subscibe(IObserver* observer) const;
    /// Takes the observer off every scope of UserQuest.
    void Unsubcribe(IObserver* observer) const;
    void Notify() const;

    void Describe(Fields& fields) override;

private:
    friend class UserQuest;

    const QuestDetail* GetDetail() const override { return QuestAsset::Ins()->Find(detailId); }
    const QuestDetail& Authored() const { return platform::Deref(Detail()); }

    kessor::Progress progress;
    bool claimed = false;

    mutable const RewardDetail* reward = nullptr;
};

/// The points before and after.
using PointUpdateEvent = Event<int, int>;

/// Quests that are renewed together, with the point track that they fill.
class QuestGroup final : public GroupObject<QuestGroupDetail>, public std::enable_shared_from_this<QuestGroup> {
public:
    QuestGroup() = default;
    explicit QuestGroup(const QuestGroupDetail& detail) : GroupObject(detail), refreshTime(detail.id) {}

    bool Completed() const { return completed; }
    bool Removed() const { return removed; }
    bool RemoveOnCompleted() const { return Authored().removeOnCompleted; }
    bool IsRefreshOnCompleted() const { return Authored().refreshConfig.type == QuestRefeshType::OnCompleted; }
    bool IsRefreshOnTime() const { return Authored().refreshConfig.type == QuestRefeshType::OnTime; }
    double LastSeconds() const { return refreshTime.DiffSeconds(); }
    std::string ToString() const { return Authored().name; }

    int Point() const { return point; }
    /// Neither marks the module dirty nor notifies.
    void AddPoint(int value);
    std::vector<int> ClaimedKeys() const { return pointClaimeds; }
    /// Both know only which milestones were claimed: comparing the points and granting the reward are the caller's.
    bool CanClaim(int milestone) const { return std::ranges::count(pointClaimeds, milestone) == 0; }
    void DoClaim(int milestone);

    const RewardDetail* GetReward(const Quest& quest) const;
    void Notify() const;

    void Describe(Fields& fields) override;

    int layerId = -1;
    SynchronizableTime refreshTime;
    PointUpdateEvent onPointUpdated;

private:
    friend class UserQuest;

    const QuestGroupDetail* GetDetail() const override { return QuestAsset::Ins()->FindGroup(id); }
    const QuestGroupDetail& Authored() const { return platform::Deref(Detail()); }
    void Reset();

    int point = 0;
    bool completed = false;
    bool removed = false;
    std::vector<int> pointClaimeds;
    std::vector<int> removedQuests; // outlives renewals

    mutable const QuestGroupLayer* groupLayer = nullptr;
};

} // namespace kessor
