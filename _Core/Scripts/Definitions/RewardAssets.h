#pragma once

#include "_Core/Scripts/Definitions/BaseGroupAsset.h"
#include "_Core/Scripts/Definitions/LayeredTable.h"
#include "_Core/Scripts/Definitions/Rewards.h"
#include "_Core/Scripts/Definitions/ValueConfigs.h"

// The rewards for time spent online, for watching ads and for inviting friends.
namespace kessor {

/// One step of the online-time track.
struct OnlineRewardDetail : BaseData {
    using BaseData::BaseData;

    int Seconds() const;
    std::string ToString() const override { return std::to_string(minutes) + " minutes"; }
    void Describe(Fields& fields) override;

    int minutes = 0;
    int serverId = 0;
    Records<RewardDetail> rewards;
};

/// The online-time track.
class OnlineRewardAsset final : public SingletonScriptObject<OnlineRewardAsset>, public LayeredTable {
public:
    const OnlineRewardDetail* Find(int onlineRewardId) const { return FindById(onlineRewards, onlineRewardId); }
    const RewardDetail* FindReward(int onlineRewardId, int rewardId) const;
    /// Raises NullReferenceError for a null layer.
    const RewardDetail* FindReward(const LayerDetail* layer, int onlineRewardId, int rewardId) const;
    void Describe(Fields& fields) override;

    Records<OnlineRewardDetail> onlineRewards;
};

/// A reward for watching a number of ads.
struct RewardedAdConfig : BaseData {
    using BaseData::BaseData;
    void Describe(Fields& fields) override;

    int groupId = 0;
    std::shared_ptr<platform::Sprite> icon;
    std::string displayName;
    int watchRequire = 0;
    std::string context = "default"; // the action name that its ad button reports
    std::shared_ptr<RewardDetail> reward = std::make_shared<RewardDetail>();
};

/// Ad offers that are refreshed together.
struct RewardedAdGroup : BaseData {
    using BaseData::BaseData;
    void Describe(Fields& fields) override;

    RefreshConfig refreshConfig;
};

/// Every ad offer, by group.
class RewardedAdAsset final : public BaseGroupAsset<RewardedAdAsset, RewardedAdConfig, RewardedAdGroup> {
public:
    int GetGroupId(const RewardedAdConfig& offer) const override { return offer.groupId; }
};

/// A reward for inviting `require` friends. That number is also the key of the player's claim.
struct InviteReward : Cloneable {
    void Describe(Fields& fields) override;

    int require = 0;
    std::shared_ptr<RewardDetail> rewardDetail = std::make_shared<RewardDetail>();
};

/// The rewards for inviting friends.
class RewardAsset final : public SingletonScriptObject<RewardAsset> {
public:
    void Describe(Fields& fields) override;

    bool testInviteReward = false;
    Records<InviteReward> inviteRewards;
};

} // namespace kessor
