#pragma once

#include "_Core/Scripts/Definitions/BaseDataGroup.h"
#include "_Core/Scripts/Definitions/RewardAssets.h"
#include "_Core/Scripts/PlayerData/MirroredModule.h"
#include "_Core/Scripts/PlayerData/SynchronizableTime.h"

namespace kessor {

/// The ads watched towards one offer and not yet spent on its reward.
class RewardedAdData final : public DataObject<RewardedAdConfig> {
public:
    using DataObject::DataObject;

    int WatchAdCount() const { return watchAdCount; }
    /// Does not save; UserRewards::UpdateWatchAdCount does.
    void UpdateWatchAdCount(int count) { watchAdCount = count; }

    void Describe(Fields& fields) override;

private:
    const RewardedAdConfig* GetDetail() const override { return RewardedAdAsset::Ins()->Find(detailId); }

    int watchAdCount = 0;
};

/// A group of ad offers. Its timer is only stored: the module never moves it.
class RewardedAdDataGroup final : public GroupObject<RewardedAdGroup> {
public:
    RewardedAdDataGroup() = default;
    explicit RewardedAdDataGroup(const RewardedAdGroup& detail) : GroupObject(detail), refreshTime(detail.id) {}

    bool Refreshable() const { return platform::Deref(Detail()).refreshConfig.enabled; }
    double LastSeconds() const { return refreshTime.DiffSeconds(); }
    static bool UnifyProductId() { return GlobalConfig::Ins()->unifyProductId; }
    std::string ToString() const { return Detail() ? Detail()->name : ""; }

    void Describe(Fields& fields) override;

    SynchronizableTime refreshTime;

private:
    const RewardedAdGroup* GetDetail() const override { return RewardedAdAsset::Ins()->FindGroup(id); }
};

/// The player's state for every ad offer, by group.
class RewardedAdSaveData final
    : public AuthoredIn<RewardedAdAsset,
                        BaseDataGroup<RewardedAdData, RewardedAdConfig, RewardedAdDataGroup, RewardedAdGroup>> {};

/// Counts the ads that the player has watched towards each offer. It notifies no one, and mirrors nothing.
class UserRewards final : public RemotableUserData<FirestoreUserData> {
public:
    static Ref<UserRewards> Ins() { return LocalData::Get<UserRewards>(); }

    /// Raises NullReferenceError for an unknown group.
    const RewardedAdSaveData::DataList& FindByGroup(int groupId) { return rewardedAd.FindByGroup(groupId); }
    /// Saves at once, so that a crash never costs a watched ad.
    void UpdateWatchAdCount(int detailId, int watchAdCount);

    void Describe(Fields& fields) override;

    RewardedAdSaveData rewardedAd;

private:
    void OnLoad() override { rewardedAd.OnLoad(); }
    void OnRemoteDataSync(FirestoreUserData&) override {}
    void OnRemoteDataCreated(FirestoreUserData&) override {}
};

} // namespace kessor
