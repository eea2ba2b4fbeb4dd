/*
 * Holds one shop's current offer in a map keyed by detail id and keeps it in step with stock,
 * loading and refreshes. A change in an item's stock raises its OnUpdated, which the shop answers
 * by passing the change on to UserShop or by removing a sold-out item. A refresh empties the shop,
 * moves the timer, takes candidates from the active layer or the shop's own group, and draws new
 * items from them. Detail pointers and subscriptions are not among the described fields, so OnLoad
 * has to restore both before the shop is used.
 */
#include "_Core/Scripts/PlayerData/Shop.h"

#include "_Core/Scripts/Definitions/GameDefinitionAsset.h"
#include "_Core/Scripts/Definitions/ItemAsset.h"
#include "_Core/Scripts/Definitions/LayerAsset.h"
#include "_Core/Scripts/PlayerData/OfferDraws.h"
#include "_Core/Scripts/PlayerData/UserData.h"
#include "_Core/Scripts/PlayerData/UserShop.h"

namespace kessor {
namespace {

const ItemDetail* ItemOf(const ShopItemDetail& offer, int rolledId) {
    if (offer.type == ShopItemType::Item) return ItemAsset::Ins()->Find(offer.contentId);
    return offer.type == ShopItemType::Random ? ItemAsset::Ins()->Find(rolledId) : nullptr;
}

} // namespace

ShopItem::ShopItem(const ShopItemDetail& authored)
    : detailId(authored.id), quantity(authored.quantity), contentId(GetContentId(authored)), detail(&authored) {}

void ShopItem::Describe(Fields& fields) {
    fields("detailId", detailId);
    fields("quantity", quantity);
    fields("contentId", contentId);
}

int ShopItem::GetContentId(const ShopItemDetail& authored) {
    return authored.type == ShopItemType::Random ? ItemAsset::Ins()->DrawItemId(authored.contentId) : -1;
}

// An unlimited item returns early and raises nothing. The floor of 0 keeps limited stock from
// reaching -1, which would mean unlimited: a quantity of 1 with an amount of -2 ends at 0.
void ShopItem::AddQuantity(int amount) {
    if (quantity == -1) return;
    const auto keptAlive = weak_from_this().lock(); // selling out can take the item off its shop
    quantity = std::max(0, platform::SaturatingAdd(quantity, amount));
    OnUpdated.Raise(*this);
}

std::shared_ptr<platform::Sprite> ShopItem::Icon() const {
    const ShopItemDetail& offer = Authored();
    if (offer.icon) return offer.icon;
    if (offer.type == ShopItemType::Currency) {
        const CurrencyDefinition* currency = GameDefinitionAsset::Ins()->FindCurrency(offer.contentId);
        return currency ? currency->bigIcon : nullptr;
    }
    if (offer.type == ShopItemType::Chest) {
        const ChestDetail* chest = ChestAsset::Ins()->Find(offer.contentId);
        return chest ? chest->icon : nullptr;
    }
    // Passes the rolled id itself, not ContentId(), which would fall back to the authored id when
    // nothing was rolled; for a random offer that id names a draw, not an item.
    const ItemDetail* item = ItemOf(offer, contentId);
    return item ? item->icon : nullptr;
}

Ref<SceneObject> ShopItem::ItemTemplate() const {
    const ItemDetail* item = ItemOf(Authored(), contentId);
    return item ? item->UITemplate() : nullptr;
}

void Shop::Describe(Fields& fields) {
    fields("shopId", shopId);
    fields("refreshTime", refreshTime);
    fields("shopItems", shopItems);
    fields("layerId", layerId);
    fields("soldOutItems", soldOutItems);
}

// A shop whose layer is gone keeps those of its items that the asset itself has.
void Shop::OnLoad() {
    if (const ShopLayer* layer = StoredLayer()) {
        BindItems([layer](int detailId) { return FindById(layer->shopItems, detailId); });
    } else {
        if (IsFixed()) StockWhatIsNew();
        UpdateShopItemDetails();
    }
    // Adding an item that is already in the map attaches the shop's handler. Add first takes the
    // old handler off, so the item ends up with one subscription.
    for (const auto& item : ShopItems()) Add(item);
}

void Shop::StockWhatIsNew() {
    for (const ShopItemDetail* detail : ShopAsset::Ins()->FindByGroup(shopId)) {
        // A sold-out item is missing from the map just as a new one is; the list tells them apart.
        if (shopItems.Contains(detail->id) || std::ranges::count(soldOutItems, detail->id) > 0) continue;
        shopItems.Add(detail->id, std::make_shared<ShopItem>(*detail));
    }
}

void Shop::UpdateShopItemDetails() {
    BindItems([](int detailId) { return ShopAsset::Ins()->FindItem(detailId); });
}

void Shop::BindItems(const std::function<const ShopItemDetail*(int)>& findDetail) {
    for (const int detailId : shopItems.Keys()) {
        const ShopItemDetail* detail = findDetail(detailId);
        platform::Deref(FindShopItem(detailId)).SetDetail(detail);
        if (!detail) Release(detailId);
    }
}

const ShopLayer* Shop::StoredLayer() const {
    return ShopAsset::Ins()->GetShopLayer(ShopAsset::Ins()->GetLayerById(layerId), Authored());
}

bool Shop::HaveFreeItem() const {
    return std::ranges::any_of(ShopItems(),
                               [](const auto& item) { return item->Quantity() > 0 && item->Price().value == 0; });
}

void Shop::Add(std::shared_ptr<ShopItem> item) {
    const int detailId = platform::Deref(item).DetailId();
    if (const auto replaced = FindShopItem(detailId)) replaced->OnUpdated.RemoveAllOf(this);
    item->OnUpdated.Add(this, &Shop::OnShopItemUpdated);
    shopItems.Set(detailId, std::move(item));
}

void Shop::Remove(ShopItem& item) {
    // The map may hold the last reference to the item, and the notification below still uses it.
    const auto keptAlive = FindShopItem(item.DetailId());
    Release(item.DetailId());
    UserShop::Ins()->NotifyShopItemRemoved(*this, item);
}

// A screen may go on holding the item, and what it does with it must not reach the shop.
void Shop::Release(int detailId) {
    if (const auto item = FindShopItem(detailId)) item->OnUpdated.RemoveAllOf(this);
    shopItems.Remove(detailId);
}

void Shop::OnShopItemUpdated(ShopItem& item) {
    if (!Authored().removeItemOutStock || item.Quantity() != 0)
        return UserShop::Ins()->NotifyShopItemUpdated(*this, item);
    // Noted because StockWhatIsNew would otherwise put the item back on the next load.
    if (IsFixed()) soldOutItems.push_back(item.DetailId());
    Remove(item);
}

void Shop::Notify() const {
    UserShop::Ins()->Notify(platform::ToText(shopId));
}

// The flag covers the whole wait, so a second call in the meantime returns without doing anything.
// A forced refresh counts as due at once and does not ask for the timer.
Task<> Shop::DoRefreshAsync(bool forced) {
    if (refreshing) co_return;
    refreshing = true;
    try {
        const DateTime due = forced ? DateTime::Earliest() : co_await refreshTime.GetTime(UserData::UserId());
        if (due <= DateTime::Now()) {
            co_await DoRefresh();
        } else {
            // GetTime may have changed the time left, so listeners are told even though the offer
            // stays.
            Notify();
        }
    } catch (...) {
        // Without this, a failed refresh would block later ones, since both this method and
        // CanRefresh test the flag.
        refreshing = false;
        throw;
    }
    refreshing = false;
}

Task<> Shop::DoRefresh() {
    for (const int detailId : shopItems.Keys()) Release(detailId);
    layerId = -1;
    // Finishes before the draw, so new items appear only once the next due time is set. A period
    // of 30 gives 1800 seconds.
    co_await refreshTime.UpdateTimeBySecond(UserData::UserId(), PeriodSeconds());

    auto candidates = ShopAsset::Ins()->FindByGroup(shopId);
    const LayerDetail* layer = ShopAsset::Ins()->GetActiveLayer();
    if (const ShopLayer* entry = ShopAsset::Ins()->GetShopLayer(layer, Authored());
        entry && !entry->shopItems.empty()) {
        candidates = AllRecords(entry->shopItems);
        // OnLoad needs this id to look up the items' details in the layer's entry instead of the
        // asset's own list.
        layerId = layer->id;
    }
    for (const ShopItemDetail* detail : Draw(std::move(candidates))) Add(std::make_shared<ShopItem>(*detail));
    UserShop::Ins()->NotifyShopRefresh(*this);
}

std::vector<const ShopItemDetail*> Shop::Draw(std::vector<const ShopItemDetail*> candidates) const {
    if (Type() == ShopType::Slot) return OfferDraws::OnePerSlot(candidates);
    const int maxSlot = Authored().refreshConfig.maxSlot;
    if (maxSlot <= 0) return candidates;

    // Offers of kind One leave the candidates here and go through their own draw with a limit of
    // 1, so they cannot also compete for the remaining slots.
    auto exclusive =
        ListExt::RemoveAll(candidates, [](const ShopItemDetail* detail) { return detail->kind == ShopItemKind::One; });
    return OfferDraws::FillUp(OfferDraws::FillUp({}, std::move(exclusive), 1), std::move(candidates), maxSlot);
}

} // namespace kessor
