#pragma once

#include "_Core/Scripts/Base/BaseData.h"
#include "_Core/Scripts/Definitions/PropertyDetails.h"
#include "_Core/Scripts/Foundation/Range.h"

#include <optional>

enum class RewardType { None, Currency, Item, Chest, Stat };
ENUM_NAMES(RewardType, None, Currency, Item, Chest, Stat)

enum class ItemRewardType { Specific, Random };
ENUM_NAMES(ItemRewardType, Specific, Random)

enum class ApplyType { Override, Addition };
ENUM_NAMES(ApplyType, Override, Addition)

/// One entry of a reward. A `contentId` that names nothing gives no icon and an empty name.
class BaseReward : public kessor::Cloneable {
public:
    /// The authored `icon`, or else the content's own.
    std::shared_ptr<platform::Sprite> Icon() const;
    virtual std::string DisplayName() const = 0;
    std::string AmountString() const;

    int contentId = -1;
    std::shared_ptr<platform::Sprite> icon;
    kessor::Range amount{1, 1};
    bool useRange = false; // show both bounds of the amount

protected:
    /// Authors must state the amount, unless the kind has no use for it.
    enum class AmountField { Required, Optional };
    void DescribeEntry(Fields& fields, AmountField amountField);

    virtual std::shared_ptr<platform::Sprite> ContentIcon() const = 0;

private:
    mutable std::shared_ptr<platform::Sprite> _icon;
};

/// An amount of the currency `contentId`.
class CurrencyReward final : public BaseReward {
public:
    std::string DisplayName() const override;
    void Describe(Fields& fields) override;

private:
    std::shared_ptr<platform::Sprite> ContentIcon() const override;
};

/// An amount of the item `contentId`, or of an item drawn from the random table `contentId`.
class ItemReward final : public BaseReward {
public:
    std::string DisplayName() const override;
    /// A specific item's screen instance.
    Ref<SceneObject> Template() const;
    /// Draws whether the item is given this time.
    bool RandomAbilityAdd() const { return Random::Fraction() < probability; }
    void Describe(Fields& fields) override;

    ItemRewardType type = ItemRewardType::Specific;
    int definitionId = -1;
    std::vector<kessor::DistinctStat> stats;
    float probability = 1;

private:
    std::shared_ptr<platform::Sprite> ContentIcon() const override;
};

/// The contents of the chest `contentId`, or keys to it.
class ChestReward final : public BaseReward {
public:
    std::string DisplayName() const override;
    void Describe(Fields& fields) override;

    bool useKey = false;

private:
    std::shared_ptr<platform::Sprite> ContentIcon() const override;
};

/// Sets the player's stat `contentId` to `value`, or adds `value` to it.
class StatReward final : public BaseReward {
public:
    std::string DisplayName() const override { return displayName; }
    void Describe(Fields& fields) override;

    std::string displayName;
    int value = 0;
    ApplyType applyType = ApplyType::Override;

private:
    std::shared_ptr<platform::Sprite> ContentIcon() const override;
};

/// One entry of a reward, whatever its kind. It shares the entry with its bundle.
struct RewardObject {
    RewardObject() = default;
    explicit RewardObject(std::shared_ptr<ChestReward> entry) : type(RewardType::Chest), chest(std::move(entry)) {}
    explicit RewardObject(std::shared_ptr<CurrencyReward> entry)
        : type(RewardType::Currency), currency(std::move(entry)) {}
    explicit RewardObject(std::shared_ptr<ItemReward> entry) : type(RewardType::Item), item(std::move(entry)) {}
    explicit RewardObject(std::shared_ptr<StatReward> entry) : type(RewardType::Stat), stat(std::move(entry)) {}

    std::shared_ptr<BaseReward> OriginReward() const;
    std::shared_ptr<platform::Sprite> Icon() const;
    Ref<SceneObject> Template() const;
    std::string DisplayName() const;
    std::string AmountString() const;
    /// Drawn anew on every call.
    int Amount() const;

    RewardType type = RewardType::None;
    std::shared_ptr<ChestReward> chest;
    std::shared_ptr<CurrencyReward> currency;
    std::shared_ptr<ItemReward> item;
    std::shared_ptr<StatReward> stat;
};

/// A bundle of rewards. Its owners hold it by shared_ptr, because bundles are also rolled and dropped during play.
class RewardDetail : public kessor::BaseData {
public:
    using BaseData::BaseData;
    RewardDetail() = default;
    /// Shares the entries, each in the list of its class.
    explicit RewardDetail(const kessor::Records<BaseReward>& entries);
    /// Has only a flat view; the four lists stay empty.
    explicit RewardDetail(std::vector<RewardObject> flatView) : _rewards(std::move(flatView)) {}

    /// Chests, currencies, items, then stats. Built on the first call and never again.
    const std::vector<RewardObject>& rewards() const;
    void Describe(Fields& fields) override;

    kessor::Records<ChestReward> chests;
    kessor::Records<CurrencyReward> currencies;
    kessor::Records<ItemReward> items;
    kessor::Records<StatReward> stats;

private:
    mutable std::optional<std::vector<RewardObject>> _rewards;
};

namespace kessor {

/// A milestone of a point track.
struct PointReward {
    static constexpr bool neverAuthoredAsNull = true;

    /// The reward of the copy has a new id.
    std::shared_ptr<PointReward> Clone() const;
    void Describe(Fields& fields);

    int point = 10;
    std::shared_ptr<RewardDetail> reward = std::make_shared<RewardDetail>();
};

} // namespace kessor
