#include "_Core/Scripts/Definitions/IAPPackageAsset.h"

#include "Platform/Graphics/Sprite.h"
#include "_Core/Scripts/Definitions/LayerAsset.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"

namespace kessor {

IAPPackage::IAPPackage(std::string recordName, int shelfId)
    : BaseData(std::move(recordName)), groupId(shelfId), rewards{std::make_shared<RewardDetail>("")} {}

const std::string& IAPPackage::ProductId() const {
    return GlobalConfig::Ins()->unifyProductId ? productId : androidProductId;
}

void IAPPackage::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("groupId", groupId);
    fields("productId", productId);
    fields("androidProductId", androidProductId);
    fields("iosProductId", iosProductId);
    fields("effectiveValue", effectiveValue);
    fields("icon", icon);
    fields("displayName", displayName);
    fields("description", description);
    fields("customTemplate", customTemplate);
    fields("type", type);
    fields("quantity", quantity);
    fields("activeOnLoad", activeOnLoad);
    fields("free", free);
    fields("promotedOnActive", promotedOnActive);
    fields("randomOnActive", randomOnActive);
    fields("showAlways", showAlways);
    fields("promotionProductId", promotionProductId);
    fields("promotionTitle", promotionTitle);
    fields("promotionDescription", promotionDescription);
    fields("promotionIcon", promotionIcon);
    fields("promotionDuration", promotionDuration);
    fields("decorBackground", decorBackground);
    fields("decorContent", decorContent);
    fields("saleOff", saleOff);
    fields("useMultiRewards", useMultiRewards);
    fields("rewards", rewards);
    fields("trackingId", trackingId);
}

void IAPPackageGroup::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("x2FirstBuy", x2FirstBuy);
    fields("refreshConfig", refreshConfig);
    fields("layerEnabled", layerEnabled);
    fields("sync", sync);
}

void IAPTriggerCondition::Describe(Fields& fields) {
    ComparableValueInt::Describe(fields);
    fields("scope", scope);
}

void IAPTriggerTargetedContent::Describe(Fields& fields) {
    fields("name", name);
    fields("userStats", userStats);
    fields("contents", contents);
}

bool IAPTrigger::ConditionsHold(const std::function<std::optional<int>(const IAPTriggerCondition&)>& valueOf) const {
    const auto holds = [&](const IAPTriggerCondition& condition) {
        const std::optional<int> value = valueOf(condition);
        return value && condition.Compare(*value);
    };
    if (triggerType == TriggerType::AllConditionsMatched) return std::ranges::all_of(conditions, holds);
    return conditions.empty() || std::ranges::any_of(conditions, holds);
}

void IAPTrigger::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("locationId", locationId);
    fields("frequences", frequences);
    fields("sessionEvent", sessionEvent);
    fields("triggerType", triggerType);
    fields("userTargeted", userTargeted);
    fields("nonTargetedPackageIds", nonTargetedPackageIds);
    fields("targetedContents", targetedContents);
    fields("conditions", conditions);
    fields("actions", actions);
}

const IAPPackage* IAPPackageAsset::Find(std::string_view productId) const {
    if (productId.empty()) return nullptr;
    for (const auto& package : datas) {
        if (package->ProductId() == productId || package->promotionProductId == productId) return package.get();
    }
    return nullptr;
}

const IAPPackageGroupLayer* IAPPackageAsset::GetIAPGroupLayer(int layerId, int groupId) const {
    const auto entryIn = [&](int id) {
        const LayerDetail* layer = GetLayerById(id);
        return layer ? FindBy(layer->iapPackageGroups, &IAPPackageGroupLayer::groupId, groupId) : nullptr;
    };
    const IAPPackageGroupLayer* entry = entryIn(layerId);
    return entry && entry->iapLinkedLayer != -1 ? entryIn(entry->iapLinkedLayer) : entry;
}

void IAPPackageAsset::Describe(Fields& fields) {
    BaseGroupAsset::Describe(fields);
    DescribeLayers(fields);
    fields("triggers", triggers);
}

} // namespace kessor
