#pragma once

#include "_Core/Scripts/Definitions/ShopAsset.h"
#include "_Core/Scripts/PlayerData/SynchronizableTime.h"

namespace kessor {

/// One offer of a shop, with its stock. Checking and paying the price are the buyer's; it then takes a unit with
/// `AddQuantity(-1)`.
class ShopItem final : public std::enable_shared_from_this<ShopItem> {
public:
    ShopItem() = default;
    explicit ShopItem(const ShopItemDetail& authored);

    int DetailId() const { return detailId; }
    const ShopItemDetail* Detail() const { return detail; }
    void SetDetail(const ShopItemDetail* authored) { detail = authored; }

    /// -1 is unlimited.
    int Quantity() const { return quantity; }
    void AddQuantity(int amount);

    /// The item rolled for a random offer, or else the authored content.
    int ContentId() const { return contentId == -1 ? Authored().contentId : contentId; }
    int ContentValue() const { return Authored().contentValue; }
    const PriceConfig& Price() const { return Authored().price; }
    std::shared_ptr<platform::Sprite> Icon() const;
    Ref<SceneObject> ItemTemplate() const;
    /// Rolls the item of a random offer; -1 for other offers, and when nothing can be drawn.
    static int GetContentId(const ShopItemDetail& authored);

    void Describe(Fields& fields);

    Event<ShopItem&> OnUpdated;

private:
    friend class UserShop;

    const ShopItemDetail& Authored() const { return platform::Deref(detail); }

    int detailId = 0;
    int quantity = 0;
    int contentId = -1;

    const ShopItemDetail* detail = nullptr;
};

/// What one shop offers the player now, and when it next rolls its offer.
class Shop final : public platform::Tracked, public std::enable_shared_from_this<Shop> {
public:
    Shop() = default;
    explicit Shop(const ShopDetail& detail) : refreshTime(detail.id), shopId(detail.id) {}

    int Id() const { return shopId; }
    const ShopDetail* Detail() const { return ShopAsset::Ins()->FindShop(shopId); }
    ShopType Type() const { return Authored().type; }

    std::vector<std::shared_ptr<ShopItem>> ShopItems() const { return shopItems.Values(); }
    std::shared_ptr<ShopItem> FindShopItem(int detailId) const { return shopItems.GetOr(detailId); }
    /// An unlimited item does not count.
    bool HaveFreeItem() const;
    /// Replaces an item of the same detail.
    void Add(std::shared_ptr<ShopItem> item);
    void Remove(ShopItem& item);
    void Notify() const;
    /// The items that a fixed shop has sold out of, which it does not stock again.
    const std::vector<int>& SoldOutItems() const { return soldOutItems; }

    double LastSeconds() const { return refreshTime.DiffSeconds(); }
    bool RefreshEnabled() const { return Authored().refreshConfig.enabled; }
    bool Refreshing() const { return refreshing; }
    bool CanRefresh() const { return LastSeconds() < 0 && !refreshing && RefreshEnabled(); }
    /// Rolls a new offer if one is due or forced, unless a refresh is already running.
    Task<> DoRefreshAsync(bool forced);
    /// The shop is empty while this waits for the server's timer.
    Task<> DoRefresh();

    /// Binds the items to their details, and drops those that have none any more.
    void OnLoad();
    void UpdateShopItemDetails();
    void Describe(Fields& fields);

    int layerId = -1;
    SynchronizableTime refreshTime;

private:
    friend class UserShop;

    const ShopDetail& Authored() const { return platform::Deref(Detail()); }
    bool IsFixed() const { return Authored().activeOnLoad && !RefreshEnabled(); }
    int PeriodSeconds() const { return platform::SaturatingMultiply(Authored().refreshConfig.period, 60); }
    const ShopLayer* StoredLayer() const;
    std::vector<const ShopItemDetail*> Draw(std::vector<const ShopItemDetail*> candidates) const;
    void StockWhatIsNew();
    void BindItems(const std::function<const ShopItemDetail*(int)>& findDetail);
    void Release(int detailId);
    void OnShopItemUpdated(ShopItem& item);

    int shopId = 0;
    OrderedMap<int, std::shared_ptr<ShopItem>> shopItems;
    std::vector<int> soldOutItems; // of a fixed shop; loading must not stock them again

    bool refreshing = false;
};

} // namespace kessor
