#pragma once

#include "_Core/Scripts/Definitions/Ids.h"
#include "_Core/Scripts/Foundation/ObserverProvider.h"
#include "_Core/Scripts/Screens/Shop/UIShopItem.h"
#include "_Core/Scripts/UI/Helper/UIListContainer.h"

namespace kessor {

class Currency;
class Item;
class UICountDownTime;
struct ChestDetail;

/// The screen of one shop that sells for in-game currency. Its slot views are the children of its own object, the
/// first of which is their template.
class UIShop : public Component, public IObserver {
public:
    using Slots = std::vector<std::shared_ptr<ShopItem>>;

    /// -1 switches the screen off.
    ShopId shopId = -1;
    Ref<UICountDownTime> refreshTime;
    /// A slot was clicked that cannot be bought now.
    SceneEvent<UIShopItem&> onShopItemSelected;
    SceneEvent<UIShopItem&> onBuyShopItem;
    SceneEvent<ShopItem&, Item&> onBuyItem;
    SceneEvent<ShopItem&, Currency&> onBuyCurrency;
    SceneEvent<ShopItem&, const ChestDetail&> onBuyChest;

    const std::vector<Ref<UIShopItem>>& UIShopItems() const { return _itemContainer.UIList; }

    void OnNotify(IObservable&, const Scopes&) override { UpdateShopItems(); }
    virtual void UpdateShopItems();
    virtual void OnShopItemClicked(UIShopItem& view);

    void Describe(Fields& fields) override;

protected:
    void FirstFrame() override;

    virtual Slots SortShopItems(Slots slots) { return slots; }
    virtual Ref<UIShopItem> GetCustomPrefab(const ShopItem& /*slot*/) { return {}; }
    virtual void OnSelectItem(UIShopItem& /*view*/) {}
    virtual void ApplyBuyItem(ShopItem& slot);
    virtual void ApplyBuyCurrency(ShopItem& slot);
    virtual void ApplyBuyChest(ShopItem& slot);

private:
    /// Lets the screen, and then the offer, choose the template of a slot.
    class ShopItemContainer final : public UIListContainer<std::shared_ptr<ShopItem>, UIShopItem> {
    public:
        explicit ShopItemContainer(UIShop& owner) : shop(owner) {}

    private:
        Ref<UIShopItem> GetPrefab(const std::shared_ptr<ShopItem>& slot, int index) override;

        UIShop& shop;
    };

    ShopItemContainer _itemContainer{*this};
};

} // namespace kessor
