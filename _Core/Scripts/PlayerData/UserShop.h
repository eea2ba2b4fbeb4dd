#pragma once

#include "_Core/Scripts/PlayerData/MirroredModule.h"
#include "_Core/Scripts/PlayerData/Shop.h"

namespace kessor {

/// The player's state of the shops that sell for in-game currency. Its scopes are a shop's id and an item's detail id.
class UserShop final : public RemotableUserData<FirestoreUserData> {
public:
    static Ref<UserShop> Ins() { return LocalData::Get<UserShop>(); }

    std::vector<std::shared_ptr<Shop>> Shops() const { return shops.Values(); }
    std::shared_ptr<Shop> Find(int shopId) const { return shops.GetOr(shopId); }
    /// Empty for a shop that the player does not have.
    std::vector<std::shared_ptr<ShopItem>> FindShopItems(int shopId) const;

    /// Opens the rotating shops that are missing, and refreshes those that are due.
    void UpdateLogin();
    /// Writes the synced shops that the cloud document lacks.
    void CorrectSyncShops() const;

    void NotifyShopRefresh(Shop& shop);
    void NotifyShopItemUpdated(Shop& shop, ShopItem& item);
    void NotifyShopItemRemoved(Shop& shop, ShopItem& item);

    void Describe(Fields& fields) override;

    Event<Shop&> OnShopRefresh;
    Event<Shop&, ShopItem&> OnShopItemUpdated;
    Event<Shop&, ShopItem&> OnShopItemRemoved;

private:
    void OnLoad() override;
    std::shared_ptr<Shop> GetOrCreate(const ShopDetail& detail);

    void OnRemoteDataSync(FirestoreUserData& document) override;
    void OnRemoteDataCreated(FirestoreUserData& document) override;
    void TakeOver(const ShopDetail& detail, const remotedata::RemoteShop& record);

    OrderedMap<int, std::shared_ptr<Shop>> shops;
};

} // namespace kessor
