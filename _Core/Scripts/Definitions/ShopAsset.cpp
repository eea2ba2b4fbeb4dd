/*
 * Describes the fields of shops, their kinds and their offers, finds a shop's entry in a layer,
 * and removes shops. A shop and its kind are separate records joined by `definitionId`, so the two
 * RemoveShop overloads start from either end and take out both. Offers belong to the shop's group
 * and go with it.
 */
#include "_Core/Scripts/Definitions/ShopAsset.h"

#include "Platform/Graphics/Sprite.h"
#include "_Core/Scripts/Definitions/LayerAsset.h"

namespace kessor {

void ShopDefinition::Describe(Fields& fields) {
    BaseDefinition::Describe(fields);
    fields("type", type);
    fields("itemDefinitionId", itemDefinitionId);
}

void ShopRotateConfig::Describe(Fields& fields) {
    fields("enabled", enabled);
    fields("maxSlot", maxSlot);
    fields("period", period);
}

const ShopDefinition* ShopDetail::GetDefinition(int wantedId) const {
    return ShopAsset::Ins()->FindShopDefinition(wantedId);
}

void ShopDetail::Describe(Fields& fields) {
    BaseDetail::Describe(fields);
    fields("displayName", displayName);
    fields("refreshConfig", refreshConfig);
    fields("type", type);
    // `template` is a C++ keyword, so only the key can use the plain word.
    fields("template", template_);
    fields("replaceTemplate", replaceTemplate);
    fields("activeOnLoad", activeOnLoad);
    fields("layerEnabled", layerEnabled);
    fields("sync", sync);
    fields("removeItemOutStock", removeItemOutStock);
}

void ShopItemDetail::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("shopId", shopId);
    fields("icon", icon);
    fields("filteredId", filteredId);
    fields("contentId", contentId);
    fields("contentValue", contentValue);
    fields("quantity", quantity);
    fields("slot", slot);
    fields("template", template_);
    fields("kind", kind);
    fields("type", type);
    fields.Required("price", price);
    fields("trackingId", trackingId);
}

// Gives null for a null layer, for a shop that has layers turned off, and for a layer without an
// entry for the shop. Callers can pass a layer without testing it first.
const ShopLayer* ShopAsset::GetShopLayer(const LayerDetail* layer, const ShopDetail& shop) const {
    return layer && shop.layerEnabled ? FindBy(layer->shops, &ShopLayer::shopId, shop.id) : nullptr;
}

void ShopAsset::RemoveShop(const ShopDetail& shop) {
    // The kind goes first, while `shop` can still be read: RemoveGroup may destroy the very record
    // that the reference points to.
    EraseRecord(shopDefinitions, FindShopDefinition(shop.definitionId));
    RemoveGroup(shop.id);
}

void ShopAsset::RemoveShop(const ShopDefinition& kind) {
    // The shop is found through `kind.id`, so the kind has to outlive this step and is erased
    // last. A kind that has no shop is still erased.
    if (const ShopDetail* shop = FindShop(kind)) RemoveGroup(shop->id);
    EraseRecord(shopDefinitions, &kind);
}

void ShopAsset::Describe(Fields& fields) {
    // The shared part of the table comes first, then the kinds, and the layer fields last.
    BaseGroupAsset::Describe(fields);
    fields("shopDefinitions", shopDefinitions);
    DescribeLayers(fields);
}

} // namespace kessor
