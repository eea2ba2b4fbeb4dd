#pragma once

#include "_Core/Scripts/Definitions/Rewards.h"
#include "_Core/Scripts/Definitions/UserPropertyAsset.h"

#include <optional>

namespace kessor {

class StatProgressGroupDetail;
class UnlockContentDetail;
struct UnlockConditionDetail;

enum class StatProgressLoopType { Restart, Incremental };
ENUM_NAMES(StatProgressLoopType, Restart, Incremental)

/// A milestone: the level `statValue`, reached when the progress stat attains `requireValue`.
class ProgressDetail : public BaseData {
public:
    using ContentList = std::vector<const UnlockContentDetail*>;

    using BaseData::BaseData;

    const StatProgressGroupDetail* Group() const;
    /// Null after the last.
    const ProgressDetail* Next() const;
    /// The progress from here to the next milestone; 0 after the last.
    float StepToNext() const;

    /// One entry for each of `unlockContentIds`, null where the id names nothing.
    const ContentList& UnlockContents() const;
    /// With none, the list is looked up again.
    void SetUnlockContents(std::optional<ContentList> contents) { _unlockContents = std::move(contents); }

    const UnlockConditionDetail* UnlockCondition() const;
    void SetUnlockCondition(const UnlockConditionDetail* condition);
    std::string UnlockConditionName() const;

    std::string ToString() const override;
    void Describe(Fields& fields) override;

    std::string displayName;
    std::shared_ptr<platform::Sprite> icon;
    int groupId = 0;
    int statValue = 0;
    bool downgradable = true; // the level falls when an accumulated total does
    int requireValue = 0;
    bool unlockContent = false;
    Ref<SceneObject> customTemplate;
    int unlockConditionId = -1;
    std::vector<int> unlockContentIds;
    std::shared_ptr<RewardDetail> reward = std::make_shared<RewardDetail>();
    std::shared_ptr<RewardDetail> premiumReward = std::make_shared<RewardDetail>();

private:
    mutable const StatProgressGroupDetail* _group = nullptr;
    mutable std::optional<const ProgressDetail*> _next;
    mutable std::optional<ContentList> _unlockContents;
    mutable const UnlockConditionDetail* _unlockCondition = nullptr;
};

/// How the level stat `statId` grows with the progress stat `progressId`, as milestones in ascending order.
class StatProgressGroupDetail : public StatGroup {
public:
    StatProgressGroupDetail() = default;
    explicit StatProgressGroupDetail(const ::StatDefinition& stat) : StatGroup(stat), type(stat.progressType) {}

    virtual const ProgressDetail* Find(int progressDetailId) const { return FindById(progresses, progressDetailId); }
    virtual const ProgressDetail* FindByStatValue(int statValue) const;
    /// The milestone that a progress total reaches.
    virtual const ProgressDetail* FindByRequireValue(int requireValue) const;

    /// The progress bar of one level; 0 to 0 when no milestone stands for it.
    Range GetRange(int statValue) const;
    /// The loop step that contains the value.
    Range GetLoopRange(int statValue) const;

    /// The progression of this one's progress stat, if `linkedProgress` is set.
    const StatProgressGroupDetail* LinkedGroup() const;
    /// The linked group's milestones that lie within one level. None for an active group, an unknown level or a group
    /// without a link.
    std::optional<std::vector<const ProgressDetail*>> FindLinkedProgresses(int statValue) const;
    /// The milestone after that one, or null.
    const ProgressDetail* After(const ProgressDetail& milestone) const;

    void SetType(StatProgressType progressType) { type = progressType; }
    void Describe(Fields& fields) override;

    StatProgressType type = StatProgressType::Passive;
    int stepValue = 1;
    int bufferedStatId = -1; // the level that screens show before they catch up
    int progressId = -1;
    int bufferedProgressId = -1;
    bool accumulatable = false; // the progress stat keeps its total instead of being spent on each level
    bool loopProgress = false;
    StatProgressLoopType loopProgressType = StatProgressLoopType::Restart;
    bool premiumReward = true;
    int premiumStatId = -1;
    bool linkedProgress = false;
    int linkedStatId = -1;
    Records<ProgressDetail> progresses;

private:
    mutable const StatProgressGroupDetail* _linkedGroup = nullptr;
};

/// The progressions of the player's stats, at most one for each.
class StatProgressAsset final : public SingletonScriptObject<StatProgressAsset> {
public:
    std::vector<int> StatIds() const;
    const StatProgressGroupDetail* FindGroup(int groupId) const { return FindById(groups, groupId); }
    const StatProgressGroupDetail* FindGroupByStat(int statId) const;
    const StatProgressGroupDetail* FindGroupByProgress(int progressId) const;

    /// Each raises ArgumentError for a stat without a progression.
    Range GetRange(int statId, int statValue) const;
    const ProgressDetail* Find(int statId, int statValue) const;
    const ProgressDetail* FindByRequire(int statId, int requireValue) const;

    /// The stat's progression, made if it has none. Null for a null stat.
    StatProgressGroupDetail* CreateGroup(const StatDefinition* stat);
    void DeleteGroup(const StatDefinition& stat);
    void UpdateProgressType(const StatDefinition& stat);

    void Describe(Fields& fields) override;

    Records<StatProgressGroupDetail> groups;
    Event<> onGroupChanged;

private:
    const StatProgressGroupDetail& GroupOf(int statId) const;
    StatProgressGroupDetail* EditableGroup(int statId);
};

} // namespace kessor
