#pragma once

#include "_Core/Scripts/Definitions/AchievementAsset.h"
#include "_Core/Scripts/Definitions/BaseUserDataGroup.h"
#include "_Core/Scripts/PlayerData/LocalData.h"

struct ConsumedRewards;

namespace kessor {

/// One of the player's achievements. Its progress is read from a stat, whose changes do not notify its observers.
class Achievement final : public DataObject<AchievementDetail> {
public:
    using DataObject::DataObject;

    const StatRequireDetail& Require() const { return platform::Deref(Detail()).require; }
    int GroupId() const { return platform::Deref(Detail()).groupId; }
    /// Raises InvalidCastError for a Float stat.
    int Progress() const;
    /// Whether the requirement is met, claimed or not.
    bool CanClaim() const { return Require().Satify(Progress()); }

    bool Active() const { return active; }
    void SetActive(bool isActive);
    bool Hide() const { return hide; }
    bool Claimed() const { return claimed; }
    void SetClaimed(bool isClaimed);

    /// The observer is notified at once.
    void Subscibe(IObserver* observer) const;
    /// Takes the observer off every scope of UserAchievement.
    void Unsubcribe(IObserver* observer) const;
    void Notify() const;

    void Describe(Fields& fields) override;

private:
    const AchievementDetail* GetDetail() const override { return AchievementAsset::Ins()->Find(detailId); }

    bool active = true;
    bool hide = false;
    bool claimed = false;
};

/// Achievements that are shown together.
class AchievementGroup final : public GroupObject<AchievementGroupDetail> {
public:
    using GroupObject::GroupObject;

private:
    const AchievementGroupDetail* GetDetail() const override { return AchievementAsset::Ins()->FindGroup(id); }
};

/// The player's achievements, kept on the device only. Its scopes are an achievement's detail id and a group's id.
class UserAchievement final
    : public AuthoredIn<AchievementAsset,
                        BaseUserDataGroup<Achievement, AchievementDetail, AchievementGroup, AchievementGroupDetail>> {
public:
    static Ref<UserAchievement> Ins() { return LocalData::Get<UserAchievement>(); }

    /// Raises NullReferenceError for an unknown group.
    bool HaveAchievementReward(int achievementGroupId);
    /// Does nothing for an achievement that is null, unmet or claimed.
    void Claim(std::shared_ptr<Achievement> achievement);

    void Describe(Fields& fields) override;

    /// For a game to raise.
    Event<Achievement&> onAchievementAdded;
    Event<Achievement&> onAchievementRemoved;
    Event<Achievement&, const ConsumedRewards&> onAchievementClaimed;

private:
    bool CanCreateData(const AchievementDetail& detail, const AchievementGroup& group) override;

    std::vector<int> removedAchievements; // claimed and taken out; loading must not offer them again
};

} // namespace kessor
