#pragma once

#include "_Core/Scripts/Definitions/ArenaAsset.h"
#include "_Core/Scripts/Definitions/BaseGroupAsset.h"
#include "_Core/Scripts/Definitions/ChestAsset.h"
#include "_Core/Scripts/Definitions/IAPPackageAsset.h"
#include "_Core/Scripts/Definitions/QuestAsset.h"
#include "_Core/Scripts/Definitions/RewardAssets.h"
#include "_Core/Scripts/Definitions/ShopAsset.h"
#include "_Core/Scripts/Definitions/UserPropertyAsset.h"

// Content layers swap the rewards and offers of other tables as one of the player's stats rises. Each entry of a layer
// starts as a copy of the record that it overrides.
namespace kessor {

struct ChestLayer : Cloneable {
    ChestLayer() = default;
    explicit ChestLayer(const ChestDetail& chest) : chestId(chest.id), content(chest.content.Clone()) {}
    void Describe(Fields& fields) override;

    int chestId = 0;
    ChestContent content;
};

struct QuestLayer : Cloneable {
    QuestLayer() = default;
    explicit QuestLayer(const QuestDetail& quest) : name(quest.name), questId(quest.id), reward(Clone(*quest.reward)) {}
    void Describe(Fields& fields) override;

    std::string name;
    int questId = 0;
    std::shared_ptr<RewardDetail> reward = std::make_shared<RewardDetail>();
};

struct QuestGroupLayer : Cloneable {
    QuestGroupLayer() = default;
    QuestGroupLayer(const QuestGroupDetail& group, const std::vector<const QuestDetail*>& questsOfGroup);
    void Describe(Fields& fields) override;

    std::string name;
    int groupId = 0;
    Records<QuestLayer> quests;
};

struct ShopLayer : Cloneable {
    ShopLayer() = default;
    ShopLayer(const ShopDetail& shop, const std::vector<const ShopItemDetail*>& items);
    void Describe(Fields& fields) override;

    std::string name;
    int shopId = 0;
    Records<ShopItemDetail> shopItems;
};

struct IAPPackageLayer : Cloneable {
    IAPPackageLayer() = default;
    explicit IAPPackageLayer(const kessor::IAPPackage& package)
        : name(package.name), iapPackageId(package.id), rewards(CloneEach(package.rewards)) {}

    const kessor::IAPPackage* IAPPackage() const;
    void Describe(Fields& fields) override;

    std::string name;
    int iapPackageId = 0;
    Records<RewardDetail> rewards;
};

struct IAPPackageGroupLayer : Cloneable {
    IAPPackageGroupLayer() = default;
    IAPPackageGroupLayer(const IAPPackageGroup& group, const std::vector<const IAPPackage*>& packagesOfGroup);
    void Describe(Fields& fields) override;

    std::string name;
    int groupId = 0;
    int iapLinkedLayer = -1; // another layer, whose entry for this shelf stands in for this one
    Records<IAPPackageLayer> packages;
};

struct BattlePassLevelLayer : Cloneable {
    BattlePassLevelLayer() = default;
    explicit BattlePassLevelLayer(const BattlePassLevel& original)
        : level(original.level), reward(Clone(*original.reward)), premiumReward(Clone(*original.premiumReward)) {}
    void Describe(Fields& fields) override;

    int level = 0;
    std::shared_ptr<RewardDetail> reward = std::make_shared<RewardDetail>();
    std::shared_ptr<RewardDetail> premiumReward = std::make_shared<RewardDetail>();
};

struct OnlineRewardLayer : Cloneable {
    OnlineRewardLayer() = default;
    explicit OnlineRewardLayer(const OnlineRewardDetail& step)
        : onlineRewardId(step.id), rewards(CloneEach(step.rewards)) {}
    void Describe(Fields& fields) override;

    int onlineRewardId = 0;
    Records<RewardDetail> rewards;
};

/// The overrides that hold from one value of a stat on.
struct LayerDetail : BaseData {
    using BaseData::BaseData;
    void Describe(Fields& fields) override;

    int groupId = 0;
    int requireValue = 0;
    int onlineRewardLinkedLayer = -1;
    Records<OnlineRewardLayer> onlineRewards;
    Records<ChestLayer> chests;
    Records<QuestGroupLayer> questGroups;
    Records<ShopLayer> shops;
    Records<IAPPackageGroupLayer> iapPackageGroups;
    int arenaLinkedLayer = -1; // another layer, whose battle-pass levels stand in for these
    Records<BattlePassLevelLayer> battlePassLevels;
};

/// The layers of one stat. Its own fields tell an editor which tables they override.
struct LayerGroup : StatGroup {
    using StatGroup::StatGroup;
    void Describe(Fields& fields) override;

    bool overrideQuest = false;
    bool overrideOnlineReward = false;
    bool overrideChest = false;
    bool overrideShop = false;
    bool overrideIAPOffer = false;
    bool overrideBattlePass = false;
    std::vector<int> shopIds;
    std::vector<int> questGroupIds;
    std::vector<int> packageGroupIds;
};

/// Every content layer, grouped by stat.
class LayerAsset final : public BaseGroupAsset<LayerAsset, LayerDetail, LayerGroup> {
public:
    int GetGroupId(const LayerDetail& layer) const override { return layer.groupId; }

    std::vector<const LayerDetail*> Layers() const { return Datas(); }
    const LayerDetail* FindLayer(int groupId, int layerId) const;
    /// The last layer in list order that the value qualifies for.
    const LayerDetail* FindLayerByRequireValue(int groupId, int requireValue) const;

    /// Both raise NullReferenceError for a null stat.
    void CreateGroup(const StatDefinition* stat);
    void DeleteGroup(const StatDefinition* stat);
};

/// A reward that belongs to one layer.
struct LayerRewardDetail : RewardDetail {
    using RewardDetail::RewardDetail;
    void Describe(Fields& fields) override;

    int layerId = 0;
};

/// The rewards that belong to one layer.
struct LayerRewardList {
    void Describe(Fields& fields);

    int layerId = 0;
    Records<RewardDetail> rewards;
};

/// Remembers which layer is in force for each stat.
namespace LayerHelper {

/// Call it when the stat has changed. A stat without layers has no active one.
void UpdateActiveLayer(int statId);
/// Null before the stat's first update.
const LayerDetail* GetActiveLayer(int statId);

const Records<RewardDetail>* GetRewards(const std::vector<LayerRewardList>& layerRewards, int layerId);

} // namespace LayerHelper

} // namespace kessor
