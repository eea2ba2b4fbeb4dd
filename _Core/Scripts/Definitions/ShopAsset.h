#pragma once

#include "_Core/Scripts/Definitions/BaseGroupAsset.h"
#include "_Core/Scripts/Definitions/Currencies.h"
#include "_Core/Scripts/Definitions/LayeredTable.h"

namespace kessor {

struct ShopLayer;

enum class ShopItemType { All, Currency, Item, Chest, Random };
ENUM_NAMES(ShopItemType, All, Currency, Item, Chest, Random)

enum class ShopType { List, Slot };
ENUM_NAMES(ShopType, List, Slot)

enum class ShopItemKind { One, Many };
ENUM_NAMES(ShopItemKind, One, Many)

/// A kind of shop, by what it sells.
struct ShopDefinition : BaseDefinition {
    using BaseDefinition::BaseDefinition;
    ShopDefinition(ShopItemType sold, std::string recordName) : BaseDefinition(std::move(recordName)), type(sold) {}
    void Describe(Fields& fields) override;

    ShopItemType type = ShopItemType::All;
    int itemDefinitionId = 0;
};

/// How a shop changes its selection.
struct ShopRotateConfig {
    void Describe(Fields& fields);

    bool enabled = false;
    int maxSlot = 6; // items that a list shop offers; 0 or less: all
    int period = 1;  // minutes
};

/// A shop that sells for in-game currency. A list shop draws a set of items, a slot shop one for each slot.
struct ShopDetail : BaseDetail<ShopDefinition> {
    ShopDetail() = default;
    explicit ShopDetail(const ShopDefinition& definition) : BaseDetail(definition), displayName(definition.name) {}

    const ShopDefinition* GetDefinition(int wantedId) const override;
    ShopItemType ItemType() const { return platform::Deref(Definition()).type; }
    std::string ToString() const override { return platform::Deref(Definition()).name; }
    void Describe(Fields& fields) override;

    std::string displayName;
    ShopRotateConfig refreshConfig;
    ShopType type = ShopType::List;
    Ref<SceneObject> template_;
    bool replaceTemplate = false; // its rows use `template_` instead of the screen's own
    bool activeOnLoad = true;
    bool layerEnabled = false;
    bool sync = false;
    bool removeItemOutStock = false;
};

/// One offer of a shop: `contentValue` of the currency, item, chest or random table `contentId`.
struct ShopItemDetail : BaseData {
    using BaseData::BaseData;
    void Describe(Fields& fields) override;

    int shopId = 0;
    std::shared_ptr<platform::Sprite> icon;
    int filteredId = -1;
    int contentId = -1;
    int contentValue = 1;
    int quantity = -1; // stock per rotation; -1: unlimited
    int slot = -1;
    Ref<SceneObject> template_;
    ShopItemKind kind = ShopItemKind::Many; // a list shop offers at most one of kind One
    ShopItemType type = ShopItemType::All;
    PriceConfig price;
    std::string trackingId;
};

/// The shops, their kinds and their offers.
class ShopAsset final : public BaseGroupAsset<ShopAsset, ShopItemDetail, ShopDetail>, public LayeredTable {
public:
    int GetGroupId(const ShopItemDetail& item) const override { return item.shopId; }

    std::vector<const ShopItemDetail*> Items() const { return Datas(); }
    std::vector<const ShopDetail*> Shops() const { return Groups(); }
    const ShopDefinition* FindShopDefinition(int id) const { return FindById(shopDefinitions, id); }
    const ShopDefinition* FindShopDefinition(std::string_view name) const { return FindByName(shopDefinitions, name); }
    const ShopItemDetail* FindItem(int detailId) const { return Find(detailId); }
    const ShopDetail* FindShop(int shopDetailId) const { return FindGroup(shopDetailId); }
    const ShopDetail* FindShop(const ShopDefinition& kind) const {
        return FindBy(groups, &ShopDetail::definitionId, kind.id);
    }
    const ShopLayer* GetShopLayer(const LayerDetail* layer, const ShopDetail& shop) const;

    void AddItem(std::shared_ptr<ShopItemDetail> item) { Add(std::move(item)); }
    void RemoveItem(const ShopItemDetail& item) { Remove(item); }
    void AddShop(std::shared_ptr<ShopDetail> shop) { AddGroup(std::move(shop)); }
    /// Both remove the shop, its offers and its kind.
    void RemoveShop(const ShopDetail& shop);
    void RemoveShop(const ShopDefinition& kind);

    void Describe(Fields& fields) override;

    Records<ShopDefinition> shopDefinitions;
};

} // namespace kessor
