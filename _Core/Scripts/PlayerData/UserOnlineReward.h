#pragma once

#include "_Core/Scripts/Definitions/RewardAssets.h"
#include "_Core/Scripts/PlayerData/MirroredModule.h"
#include "_Core/Scripts/PlayerData/SynchronizableTime.h"

namespace kessor {

/// One step of the day's online rewards, with the reward rolled for it.
class OnlineReward final {
public:
    OnlineReward() = default;
    OnlineReward(int stepId, int rolledRewardId) : id(stepId), rewardId(rolledRewardId) {}

    int Id() const { return id; }
    const OnlineRewardDetail* Detail() const { return OnlineRewardAsset::Ins()->Find(id); }
    int RewardId() const { return rewardId; }
    /// Null when the reward is no longer authored.
    const RewardDetail* Reward() const { return reward; }
    void SetReward(const RewardDetail* rolled) { reward = rolled; }
    bool Claimed() const { return claimed; }
    void SetClaimed(bool isClaimed) { claimed = isClaimed; }
    std::string ToString() const { return platform::ToText(platform::Deref(Detail()).minutes) + " Minutes"; }

    void Describe(Fields& fields);

private:
    int id = 0;
    int rewardId = 0;
    bool claimed = false;

    const RewardDetail* reward = nullptr;
};

/// The day's rewards for time spent in the game. They are claimed in order, and each counts its minutes from the claim
/// before it. Time in the background counts too. It notifies without a scope.
class UserOnlineReward final : public RemotableUserData<FirestoreUserData> {
public:
    static constexpr int kOnlineRewardTime = 99999999;

    static Ref<UserOnlineReward> Ins() { return LocalData::Get<UserOnlineReward>(); }

    /// In ascending order of their minutes.
    std::vector<std::shared_ptr<OnlineReward>> Rewards() const;
    /// The first that is unclaimed, or null.
    std::shared_ptr<OnlineReward> CurrentReward() const;
    /// Does nothing until the current reward's time has been reached.
    void ClaimReward();

    /// Seconds towards the current reward, as of the latest UpdateOnlineDuration.
    float OnlineDuration() const { return onlineDuration; }
    void UpdateOnlineDuration();
    /// Sends the count to the cloud without waiting for the next tick.
    void SyncOnlineDuration() const;
    void Logout();

    /// True each day, until a screen says that it has shown the rewards.
    bool FirstTimeReceive() const { return firstTimeReceive; }
    void DisableFirstTime();

    /// Until the next day's rewards.
    double LastSeconds() const { return refreshTime.DiffSeconds(); }
    void UpdateLogin();
    Task<> UpdateNewDayLogin();
    void UpdateNewDay();

    void Describe(Fields& fields) override;

    Event<> onRefreshed;
    Event<OnlineReward&> onRewardClaimed;

private:
    void OnLoad() override;
    void OnPause() override { UpdateOnlineDuration(); }
    void OnQuit() override { Logout(); }
    const Records<RewardDetail>& CandidatesOf(const OnlineRewardDetail& step) const;
    OnlineReward& AddStep(const OnlineRewardDetail& step, int rewardId);

    void OnRemoteDataSync(FirestoreUserData& document) override;
    void OnRemoteDataCreated(FirestoreUserData& document) override;

    bool firstTimeReceive = true;
    float onlineDuration = 0;
    int layerId = -1;
    SynchronizableTime refreshTime{kOnlineRewardTime};
    OrderedMap<int, std::shared_ptr<OnlineReward>> onlineRewards;

    DateTime onlineTime; // the start of the time that is not yet in `onlineDuration`
};

} // namespace kessor
