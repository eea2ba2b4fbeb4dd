/*
 * Defines the authored achievements, their groups and the asset that holds both. An achievement
 * names its group by `groupId`, and the asset reads that id to file it. Achievement and group each
 * carry a reward of their own.
 */
#pragma once

#include "_Core/Scripts/Definitions/Actions.h"
#include "_Core/Scripts/Definitions/BaseGroupAsset.h"
#include "_Core/Scripts/Definitions/Rewards.h"

namespace kessor {

/// A reward for bringing a stat to a value.
struct AchievementDetail : BaseData {
    AchievementDetail() = default;
    AchievementDetail(std::string recordName, int achievementGroupId)
        : BaseData(std::move(recordName)), groupId(achievementGroupId), reward(std::make_shared<RewardDetail>("")) {}
    void Describe(Fields& fields) override;

    int groupId = 0;
    int priority = 0;
    std::string description;
    std::shared_ptr<platform::Sprite> icon;
    bool removeOnClaimed = true;
    // Copying the record copies only the pointer, so both copies then share one reward.
    std::shared_ptr<RewardDetail> reward = std::make_shared<RewardDetail>();
    // Left at its defaults, it asks stat -1 for a value of at least 1.
    StatRequireDetail require;
};

/// Achievements that are shown together.
struct AchievementGroupDetail : BaseData {
    using BaseData::BaseData;
    void Describe(Fields& fields) override;

    int priority = 0;
    std::string description;
    std::shared_ptr<platform::Sprite> icon;
    bool removeOnClaimed = true;
    std::shared_ptr<RewardDetail> reward = std::make_shared<RewardDetail>();
};

/// Every achievement, by group.
class AchievementAsset final : public BaseGroupAsset<AchievementAsset, AchievementDetail, AchievementGroupDetail> {
public:
    int GetGroupId(const AchievementDetail& achievement) const override { return achievement.groupId; }
    // The pointers carry no ownership.
    std::vector<const AchievementDetail*> Achievements() const { return Datas(); }
};

} // namespace kessor
