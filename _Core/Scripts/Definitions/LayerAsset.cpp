/*
 * Fills content layers with copies of quests, shop items and packages, and decides which layer is
 * in force for a stat. A stat's id doubles as the id of its layer group. UpdateActiveLayer reads
 * the player's value, lets LayerAsset choose the layer and stores the pointer; GetActiveLayer only
 * reads that store, so an update must come first.
 */
#include "_Core/Scripts/Definitions/LayerAsset.h"

#include "_Core/Scripts/PlayerData/UserData.h"

namespace kessor {

namespace {

// Keyed by stat id. The pointers do not own their layers, and a stored null means that the last
// update found no layer within reach.
AppStatic<OrderedMap<int, const LayerDetail*>> activeLayers;

const StatDefinition& RequireStat(const StatDefinition* stat) {
    if (!stat) throw platform::NullReferenceError("Stat is null");
    return *stat;
}

} // namespace

void ChestLayer::Describe(Fields& fields) {
    fields("chestId", chestId);
    fields("content", content);
}

void QuestLayer::Describe(Fields& fields) {
    fields("name", name);
    fields("questId", questId);
    fields("reward", reward);
}

// Each QuestLayer clones its quest's reward, so editing the layer leaves the quest as it was. The
// pointers in the list must not be null, and each quest must have a reward to clone.
QuestGroupLayer::QuestGroupLayer(const QuestGroupDetail& group, const std::vector<const QuestDetail*>& questsOfGroup)
    : name(group.name), groupId(group.id) {
    for (const QuestDetail* quest : questsOfGroup) quests.push_back(std::make_shared<QuestLayer>(*quest));
}

void QuestGroupLayer::Describe(Fields& fields) {
    fields("name", name);
    fields("groupId", groupId);
    fields("quests", quests);
}

// Shop items are cloned as whole records, whereas a quest or package layer keeps just a name, an
// id and rewards.
ShopLayer::ShopLayer(const ShopDetail& shop, const std::vector<const ShopItemDetail*>& items)
    : name(shop.name), shopId(shop.id) {
    for (const ShopItemDetail* item : items) shopItems.push_back(Clone(*item));
}

void ShopLayer::Describe(Fields& fields) {
    fields("name", name);
    fields("shopId", shopId);
    fields("shopItems", shopItems);
}

// The layer holds only the package's id, so the package is looked up anew on each call.
const IAPPackage* IAPPackageLayer::IAPPackage() const {
    return IAPPackageAsset::Ins()->Find(iapPackageId);
}

void IAPPackageLayer::Describe(Fields& fields) {
    fields("name", name);
    fields("iapPackageId", iapPackageId);
    fields("rewards", rewards);
}

// The linked layer keeps its default of -1, so a new entry stands for itself.
IAPPackageGroupLayer::IAPPackageGroupLayer(const IAPPackageGroup& group,
                                           const std::vector<const IAPPackage*>& packagesOfGroup)
    : name(group.name), groupId(group.id) {
    for (const IAPPackage* package : packagesOfGroup) packages.push_back(std::make_shared<IAPPackageLayer>(*package));
}

void IAPPackageGroupLayer::Describe(Fields& fields) {
    fields("name", name);
    fields("groupId", groupId);
    fields("iapLinkedLayer", iapLinkedLayer);
    fields("packages", packages);
}

void BattlePassLevelLayer::Describe(Fields& fields) {
    fields("level", level);
    fields("reward", reward);
    fields("premiumReward", premiumReward);
}

void OnlineRewardLayer::Describe(Fields& fields) {
    fields("onlineRewardId", onlineRewardId);
    fields("rewards", rewards);
}

void LayerDetail::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("groupId", groupId);
    fields("requireValue", requireValue);
    fields("onlineRewardLinkedLayer", onlineRewardLinkedLayer);
    fields("onlineRewards", onlineRewards);
    fields("chests", chests);
    fields("questGroups", questGroups);
    fields("shops", shops);
    fields("iapPackageGroups", iapPackageGroups);
    fields("arenaLinkedLayer", arenaLinkedLayer);
    fields("battlePassLevels", battlePassLevels);
}

void LayerGroup::Describe(Fields& fields) {
    StatGroup::Describe(fields);
    fields("overrideQuest", overrideQuest);
    fields("overrideOnlineReward", overrideOnlineReward);
    fields("overrideChest", overrideChest);
    fields("overrideShop", overrideShop);
    fields("overrideIAPOffer", overrideIAPOffer);
    fields("overrideBattlePass", overrideBattlePass);
    fields("shopIds", shopIds);
    fields("questGroupIds", questGroupIds);
    fields("packageGroupIds", packageGroupIds);
}

// The search stays within one group, so a layer with this id in another group is not returned.
// Null if the group has no such layer.
const LayerDetail* LayerAsset::FindLayer(int groupId, int layerId) const {
    for (const LayerDetail* layer : FindByGroup(groupId)) {
        if (layer->id == layerId) return layer;
    }
    return nullptr;
}

// Keeps the last match instead of comparing matches, so layers should be listed by rising
// requireValue. With 0, 10, 20 and a value of 15, the first two match and 10 is returned; listed
// as 0, 20, 10, a value of 25 would also give 10. Null if no layer is reached.
const LayerDetail* LayerAsset::FindLayerByRequireValue(int groupId, int requireValue) const {
    const LayerDetail* reached = nullptr;
    for (const LayerDetail* layer : FindByGroup(groupId)) {
        if (layer->requireValue <= requireValue) reached = layer;
    }
    return reached;
}

void LayerAsset::CreateGroup(const StatDefinition* stat) {
    AddGroup(std::make_shared<LayerGroup>(RequireStat(stat)));
}

void LayerAsset::DeleteGroup(const StatDefinition* stat) {
    const int statId = RequireStat(stat).id;
    // The remembered layer is forgotten before its group goes, so GetActiveLayer cannot return a
    // layer of a deleted group.
    activeLayers->Remove(statId);
    RemoveGroup(statId);
}

void LayerRewardDetail::Describe(Fields& fields) {
    RewardDetail::Describe(fields);
    fields("layerId", layerId);
}

void LayerRewardList::Describe(Fields& fields) {
    fields("layerId", layerId);
    fields("rewards", rewards);
}

// The result is stored even when it is null, so a stat that falls below its lowest requireValue
// loses its active layer instead of keeping the former one.
void LayerHelper::UpdateActiveLayer(int statId) {
    const int value = UserData::Stat(statId).AsInt();
    activeLayers->Set(statId, LayerAsset::Ins()->FindLayerByRequireValue(statId, value));
}

const LayerDetail* LayerHelper::GetActiveLayer(int statId) {
    return activeLayers->GetOr(statId);
}

// Returns the first list for the layer, or null if there is none; a list that exists but is empty
// is not null. The pointer leads into `layerRewards`, so it holds only while that vector lives
// unchanged.
const Records<RewardDetail>* LayerHelper::GetRewards(const std::vector<LayerRewardList>& layerRewards, int layerId) {
    const auto found = std::ranges::find(layerRewards, layerId, &LayerRewardList::layerId);
    return found == layerRewards.end() ? nullptr : &found->rewards;
}

} // namespace kessor
