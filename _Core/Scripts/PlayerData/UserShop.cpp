/*
 * Holds the player's shops and mirrors them to the Firestore document. Loading creates the active
 * shops that do not refresh and connects the mirror; those that do refresh wait for UpdateLogin.
 * The Notify methods mark the module dirty, notify a scope and raise an event, whose handler edits
 * the shop's record and queues it. On a sync the data flows the other way, and TakeOver merges
 * each record into the local shop.
 */
#include "_Core/Scripts/PlayerData/UserShop.h"

#include "_Core/Scripts/Backend/Sync/SyncDate.h"
#include "_Core/Scripts/Definitions/LayerAsset.h"
#include "_Core/Scripts/PlayerData/UserData.h"

namespace kessor {

using platform::ToText;
using remotedata::RemoteShop;
using remotedata::RemoteShopItem;

RemoteShopItem::RemoteShopItem(const ShopItem& item)
    : Id(item.DetailId()), Quantity(item.Quantity()), ContentId(item.ContentId()) {}

RemoteShop::RemoteShop(const Shop& shop)
    : Id(shop.Id()), NextRefreshTime(shop.refreshTime.LocalTime()), ShopItems(std::in_place), LayerId(shop.layerId),
      SoldOutItems(shop.SoldOutItems()) {
    for (const auto& item : shop.ShopItems()) SetRecord(ShopItems, item->DetailId(), RemoteShopItem(*item));
}

namespace {

constexpr char kShops[] = "Shops";

void CreateRemoteShop(FirestoreUserData& document, const Shop& shop) {
    document.AddRequest(kShops, shop.Id(), SetRecord(document.Shops, shop.Id(), RemoteShop(shop)));
}

// Changes only a record that exists; a shop or item missing from the document is not added here.
void UpdateRemoteShopItem(FirestoreUserData& document, const Shop& shop, const ShopItem& item) {
    RemoteShop* remoteShop = FindRecord(document.Shops, shop.Id());
    RemoteShopItem* record = remoteShop ? FindRecord(remoteShop->ShopItems, item.DetailId()) : nullptr;
    if (!record) return;
    *record = RemoteShopItem(item);
    document.AddRequest(fmt::format("Shops.{0}.ShopItems", shop.Id()), item.DetailId(), *record);
}

// A fixed shop's sold-out list goes with it, so that a new install does not stock those items again.
void RemoveRemoteShopItem(FirestoreUserData& document, const Shop& shop, const ShopItem& item) {
    RemoteShop* record = FindRecord(document.Shops, shop.Id());
    if (!record) return;
    const bool removed = record->ShopItems && record->ShopItems->Remove(ToText(item.DetailId()));
    // Nothing is sent when the item had no record and the sold-out lists agree, with a missing
    // list counting as empty.
    if (!removed && OrEmpty(record->SoldOutItems) == shop.SoldOutItems()) return;
    record->SoldOutItems = shop.SoldOutItems();
    document.AddRequest(kShops, shop.Id(), *record);
}

} // namespace

void UserShop::Describe(Fields& fields) {
    fields("shops", shops);
}

void UserShop::OnLoad() {
    for (const int shopId : shops.Keys()) {
        // A saved shop whose detail no longer exists has to go before later steps ask for that
        // detail.
        if (!platform::Deref(Find(shopId)).Detail()) shops.Remove(shopId);
    }
    for (const ShopDetail* detail : ShopAsset::Ins()->Shops()) {
        if (detail->activeOnLoad && !detail->refreshConfig.enabled) GetOrCreate(*detail);
    }
    // Runs after the loop above, so that shops created just now are loaded as well.
    for (const auto& shop : Shops()) shop->OnLoad();

    Mirror(OnShopRefresh, &CreateRemoteShop); // whether or not the shop is synced
    Mirror(OnShopItemUpdated, &UpdateRemoteShopItem);
    Mirror(OnShopItemRemoved, &RemoveRemoteShopItem);
}

std::shared_ptr<Shop> UserShop::GetOrCreate(const ShopDetail& detail) {
    if (auto shop = Find(detail.id)) return shop;
    return shops.Add(detail.id, std::make_shared<Shop>(detail));
}

std::vector<std::shared_ptr<ShopItem>> UserShop::FindShopItems(int shopId) const {
    // An unknown shop gives an empty list and not an error.
    if (const auto shop = Find(shopId)) return shop->ShopItems();
    return {};
}

// Starts each refresh without waiting for it, so this returns before the shops are necessarily up
// to date.
void UserShop::UpdateLogin() {
    for (const ShopDetail* detail : ShopAsset::Ins()->Shops()) {
        if (detail->activeOnLoad && detail->refreshConfig.enabled) GetOrCreate(*detail)->DoRefreshAsync(false);
    }
}

void UserShop::NotifyShopRefresh(Shop& shop) {
    DirtyAndNotify(ToText(shop.Id()));
    OnShopRefresh.Raise(shop);
}

void UserShop::NotifyShopItemUpdated(Shop& shop, ShopItem& item) {
    // The scope is the item's id, for listeners of that one item; those of the shop are reached by
    // the next line.
    DirtyAndNotify(ToText(item.DetailId()));
    shop.Notify();
    OnShopItemUpdated.Raise(shop, item);
}

void UserShop::NotifyShopItemRemoved(Shop& shop, ShopItem& item) {
    // Unlike an update, a removal uses the shop's scope, since it is the shop's selection that
    // changes.
    DirtyAndNotify(ToText(shop.Id()));
    OnShopItemRemoved.Raise(shop, item);
}

// Fills gaps only: a synced shop without a record gets one, and existing records stay as they are.
void UserShop::CorrectSyncShops() const {
    FirestoreUserData* document = MirroredDocument();
    if (!document) return;
    for (const auto& [shopId, shop] : shops) {
        if (shop->Authored().sync && !FindRecord(document->Shops, shopId)) CreateRemoteShop(*document, *shop);
    }
}

void UserShop::OnRemoteDataCreated(FirestoreUserData& document) {
    document.Shops.emplace();
    for (const auto& [shopId, shop] : shops) {
        // Shops that are not synced stay out of the first upload, although a later refresh does
        // write them.
        if (!shop->Authored().sync) continue;
        SetRecord(document.Shops, shopId, RemoteShop(*shop));
        if (GlobalConfig::SyncDate()) SyncDate::PushSeconds(UserData::UserId(), shopId, shop->PeriodSeconds());
    }
    document.AddRequest(kShops, *document.Shops);
}

void UserShop::OnRemoteDataSync(FirestoreUserData& document) {
    // Only a missing map leads to an upload. An empty one is taken as it is, and records of
    // unknown shops are passed over but left in the document.
    if (!document.Shops) return OnRemoteDataCreated(document);
    for (const auto& [key, record] : *document.Shops) {
        if (const ShopDetail* detail = ShopAsset::Ins()->FindShop(record.Id)) TakeOver(*detail, record);
    }
}

// A shop that the device already has keeps its selection, and takes only the stock.
void UserShop::TakeOver(const ShopDetail& detail, const RemoteShop& record) {
    // Read before GetOrCreate, after which the shop is there in either case.
    const bool isNew = !shops.Contains(detail.id);
    const auto shop = GetOrCreate(detail);
    shop->layerId = record.LayerId;
    shop->refreshTime.SetLocalTime(record.NextRefreshTime);

    if (isNew) {
        const ShopLayer* layer = shop->StoredLayer();
        // The items are looked up in the shop's stored layer if there is one, and otherwise among
        // all the items of the shop. A recorded item that is not found there is left out.
        const auto candidates = layer ? AllRecords(layer->shopItems) : ShopAsset::Ins()->FindByGroup(detail.id);
        for (const auto& [key, remoteItem] : OrEmpty(record.ShopItems)) {
            const auto found = std::ranges::find(candidates, remoteItem.Id, &ShopItemDetail::id);
            if (found != candidates.end()) shop->Add(std::make_shared<ShopItem>(**found));
        }
    }
    for (const auto& [key, remoteItem] : OrEmpty(record.ShopItems)) {
        // If the device holds items 1 and 2 and the record has 2 and 3, only item 2 takes over its
        // quantity and content; 1 stays as it was and 3 is ignored.
        if (const auto item = shop->FindShopItem(remoteItem.Id)) {
            item->quantity = remoteItem.Quantity;
            item->contentId = remoteItem.ContentId;
        }
    }
    // Loading stocked a fixed shop with all its items, also those that sold out on another install.
    if (!shop->IsFixed()) return;
    for (const int detailId : OrEmpty(record.SoldOutItems)) {
        // The two lists are merged without duplicates, so what sold out on either side stays sold
        // out.
        if (std::ranges::count(shop->soldOutItems, detailId) == 0) shop->soldOutItems.push_back(detailId);
        // Only an item that is still in stock is released, and only then is the module marked
        // dirty here.
        if (shop->FindShopItem(detailId)) {
            shop->Release(detailId);
            dirty = true;
        }
    }
}

} // namespace kessor
