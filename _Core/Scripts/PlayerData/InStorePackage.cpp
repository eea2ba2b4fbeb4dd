/*
 * Keeps the player's state of store packages and their shelves: activation, promotion, stock,
 * purchases and rewards. Reward sets come from the shelf's layer, or from the authored package
 * where the layer has none. Activation may copy one set into the package's own rewards, to fix a
 * random choice. RewardDetail builds on these and caches its result, so a change to the rewards
 * has to reset the cache.
 */
#include "_Core/Scripts/Definitions/ItemAsset.h"
#include "_Core/Scripts/Definitions/LayerAsset.h"
#include "_Core/Scripts/Foundation/ListExt.h"
#include "_Core/Scripts/PlayerData/UserStore.h"

namespace kessor {

void InStorePackageGroup::Describe(Fields& fields) {
    GroupObject::Describe(fields);
    fields("layerId", layerId);
    fields("refreshTime", refreshTime);
}

void InStorePackageGroup::UpdateLayer() {
    layerId = IAPPackageAsset::Ins()->ActiveLayerId();
    // Dropped so that the next GetRewards looks the shelf up in the new layer.
    groupLayer = nullptr;
}

const Records<RewardDetail>& InStorePackageGroup::GetRewards(const IAPPackage& package) const {
    if (layerId != -1 && !groupLayer) groupLayer = IAPPackageAsset::Ins()->GetIAPGroupLayer(layerId, id);
    if (!groupLayer) return package.rewards;
    // A layer need not list every package; one that it leaves out keeps its authored rewards.
    const IAPPackageLayer* layered = FindBy(groupLayer->packages, &IAPPackageLayer::iapPackageId, package.id);
    return layered ? layered->rewards : package.rewards;
}

// The promotion's end starts out in the past, so none is running until an activation sets a later
// one.
InStorePackage::InStorePackage(const IAPPackage& package)
    : DataObject(package), promotionEndTime(DateTime::Today().AddDays(-1)), quantity(package.quantity),
      originProductId(package.ProductId()) {
    if (package.activeOnLoad) Activate();
}

void InStorePackage::Describe(Fields& fields) {
    DataObject::Describe(fields);
    fields("active", active);
    fields("promotionEndTime", promotionEndTime);
    fields("quantity", quantity);
    fields("purchaseCount", purchaseCount);
    fields("rewards", rewards);
}

std::shared_ptr<InStorePackageGroup> InStorePackage::Group() const {
    return UserStore::Ins()->FindGroup(GroupId());
}

bool InStorePackage::Activate() {
    // A second activation changes nothing, so the promotion isn't prolonged and the rewards aren't
    // drawn again.
    if (active) return false;
    active = true;
    OnLoadProductId();
    if (Authored().promotedOnActive) promotionEndTime = DateTime::Now().AddMinutes(Authored().promotionDuration);
    // The set is chosen first, because the item draw then works on the copied entries.
    UpdateMultiRewards();
    RandomItemOnActive();
    return true;
}

void InStorePackage::UpdateBuy() {
    purchaseCount = platform::SaturatingAdd(purchaseCount, 1);
    // A quantity of 0 or less stays as it is, so it can't slip from 0 into the negative.
    if (quantity > 0) --quantity;
}

const Records<RewardDetail>& InStorePackage::RewardSets() const {
    const auto group = Group();
    return group ? group->GetRewards(Authored()) : Authored().rewards;
}

std::shared_ptr<const RewardDetail> InStorePackage::RewardDetail() const {
    if (!rewardDetail) {
        // Without rewards of its own the package shows the first available set. If there is no set
        // either, an empty one is built.
        const bool asAuthored = rewards.empty() && !RewardSets().empty();
        rewardDetail = asAuthored ? RewardSets().front() : std::make_shared<::RewardDetail>(rewards);
    }
    return rewardDetail;
}

void InStorePackage::CopyRewardsOf(const ::RewardDetail* rewardSet) {
    rewards.clear();
    if (rewardSet) {
        // Cloned because RandomItemOnActive rewrites entries in place, which must not reach the
        // shared definitions.
        for (const RewardObject& entry : rewardSet->rewards()) rewards.push_back(Clone(*entry.OriginReward()));
    }
    rewardDetail.reset();
}

void InStorePackage::UpdateMultiRewards() {
    if (Authored().useMultiRewards) CopyRewardsOf(ListExt::Random(RewardSets()).get());
}

// An entry for which nothing can be drawn stays random, and is tried again when it is granted.
void InStorePackage::RandomItemOnActive() {
    if (!Authored().randomOnActive) return;
    // With useMultiRewards, UpdateMultiRewards has already made the copy, and another here would
    // undo its choice.
    if (!Authored().useMultiRewards) CopyRewardsOf(RewardSets().empty() ? nullptr : RewardSets().front().get());
    for (const auto& reward : rewards) {
        auto* item = dynamic_cast<ItemReward*>(reward.get());
        if (!item || item->type != ItemRewardType::Random) continue;
        if (const int drawn = ItemAsset::Ins()->DrawItemId(item->contentId); drawn != -1) {
            // Type and contentId change together: the id named what to draw from, and now names
            // the item drawn.
            item->type = ItemRewardType::Specific;
            item->contentId = drawn;
        }
    }
}

void InStorePackage::RefreshRewards() {
    // Needed even when neither step below copies anything, since the layer behind the sets may
    // have changed.
    rewardDetail.reset();
    UpdateMultiRewards();
    RandomItemOnActive();
    UserStore::Ins()->DirtyAndNotify(platform::ToText(detailId));
}

} // namespace kessor
