#pragma once

#include "_Core/Scripts/Definitions/BaseGroupAsset.h"
#include "_Core/Scripts/Definitions/UserPropertyAsset.h"

#include <optional>

namespace kessor {

class ItemDetail;
struct FeatureConfig;

/// A value that one of the player's stats must reach.
struct UnlockConditionDetail : BaseData {
    static constexpr const char* noConditionName = "No Condition";

    using BaseData::BaseData;
    /// Whether the player has reached it now.
    bool Satify() const;
    void Describe(Fields& fields) override;

    std::string displayName;
    int groupId = 0;
    int statId = 0;
    int requireValue = 0;
};

/// The conditions on one stat.
struct UnlockConditionGroup : StatGroup {
    using StatGroup::StatGroup;
};

enum class UnlockContentType { None = -1, Item, Feature };
ENUM_NAMES(UnlockContentType, None, Item, Feature)

/// An item or a feature that a condition opens, and how to show it. Every type but `Item` names a feature.
class UnlockContentDetail : public BaseData {
public:
    using BaseData::BaseData;

    const UnlockConditionDetail* UnlockCondition() const;
    /// Leaves `conditionId` as it is.
    void SetUnlockCondition(const UnlockConditionDetail* condition) { _condition = condition; }
    std::string UnlockConditionName() const;
    std::string UnlockConditionDisplayName() const;

    /// The authored `icon`, or else the content's own.
    std::shared_ptr<platform::Sprite> Icon() const;
    Ref<SceneObject> Template() const;
    /// Remembers its first answer, also an empty one.
    const std::string& DisplayName() const;

    void Describe(Fields& fields) override;

    UnlockContentType type = UnlockContentType::Item;
    std::shared_ptr<platform::Sprite> icon;
    int conditionId = -1;
    int itemDefinitionId = -1;
    int contentId = -1;

private:
    const ItemDetail* AsItem() const;
    const FeatureConfig* AsFeature() const;

    mutable const UnlockConditionDetail* _condition = nullptr;
    mutable std::optional<std::string> _displayName;
};

/// The unlock conditions, grouped by stat, and the contents that they open.
class UnlockContentAsset final
    : public BaseGroupAsset<UnlockContentAsset, UnlockConditionDetail, UnlockConditionGroup> {
public:
    int GetGroupId(const UnlockConditionDetail& condition) const override { return condition.groupId; }

    /// The stats to watch: those that have a condition.
    std::vector<int> StatIds() const;
    const UnlockConditionDetail* FindCondition(int unlockConditionId) const { return Find(unlockConditionId); }
    /// Asking about a stat does not make it one to watch.
    std::vector<const UnlockConditionDetail*> FindConditions(int statId) const { return groupMap.GetOr(statId); }
    const UnlockContentDetail* FindContent(int unlockContentId) const {
        return unlockContentMap.GetOr(unlockContentId);
    }

    /// Raises DuplicateKeyError, and adds nothing, when the id is taken.
    void AddContent(std::shared_ptr<UnlockContentDetail> content);
    void RemoveContent(int unlockContentId);
    /// For authoring: lists the content at the milestone where its condition is met, and at no other of that road.
    void UpdateLinkedProgress(const UnlockContentDetail& content) const;

    void Init() override;
    void Describe(Fields& fields) override;

    Records<UnlockContentDetail> unlockContents;

private:
    OrderedMap<int, const UnlockContentDetail*> unlockContentMap;
};

} // namespace kessor
