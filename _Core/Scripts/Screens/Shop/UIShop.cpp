/*
 * Lists the slots of one shop and carries out a purchase when one of them is clicked. A click on a
 * slot that is sold out or too dear only selects it. Otherwise the content is checked, and then
 * the payment, the stock and the goods are handled inside one `SaveClaim`. The event for the kind
 * of goods is raised within that claim, and the general `onBuyShopItem` after it.
 */
#include "_Core/Scripts/Screens/Shop/UIShop.h"

#include "_Core/Scripts/Definitions/ChestAsset.h"
#include "_Core/Scripts/PlayerData/RewardConsumer.h"
#include "_Core/Scripts/PlayerData/UserCurrency.h"
#include "_Core/Scripts/PlayerData/UserInventory.h"
#include "_Core/Scripts/PlayerData/UserShop.h"
#include "_Core/Scripts/Screens/Shop/UIPrice.h"
#include "_Core/Scripts/UI/UIComponents/UICountDownTime.h"

namespace kessor {
namespace {

bool ContentIsMissing(const ShopItem& slot) {
    switch (slot.Detail()->type) {
    case ShopItemType::Currency: return !UserCurrency::Get(slot.ContentId());
    case ShopItemType::Item:
    // A random slot is checked and granted like an item, through the same `ContentId`.
    case ShopItemType::Random: return !ItemAsset::Ins()->Find(slot.ContentId());
    case ShopItemType::Chest: return !ChestAsset::Ins()->Find(slot.ContentId());
    case ShopItemType::All: break;
    }
    return false;
}

} // namespace

Ref<UIShopItem> UIShop::ShopItemContainer::GetPrefab(const std::shared_ptr<ShopItem>& slot, int /*index*/) {
    // The order of choice is the shop's custom prefab, then the slot's own template, then the
    // default one.
    if (const auto custom = shop.GetCustomPrefab(*slot)) return custom;
    const Ref<SceneObject>& own = slot->Detail()->template_;
    return own ? own->Get<UIShopItem>() : DefaultTemplate();
}

void UIShop::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("shopId", shopId);
    fields("refreshTime", refreshTime);
    fields("onShopItemSelected", onShopItemSelected);
    fields("onBuyShopItem", onBuyShopItem);
    fields("onBuyItem", onBuyItem);
    fields("onBuyCurrency", onBuyCurrency);
    fields("onBuyChest", onBuyChest);
}

void UIShop::FirstFrame() {
    if (shopId != -1) UserShop::Ins()->Subscribe(this, shopId.ToString());
}

void UIShop::UpdateShopItems() {
    const auto shop = UserShop::Ins()->Find(shopId);
    _itemContainer.replacePrefab = shop && shop->Detail()->replaceTemplate;
    // An unknown shop gives an empty list, which clears the slots shown before.
    _itemContainer.SetList(Object(), shop ? SortShopItems(shop->ShopItems()) : Slots(),
                           [this](UIShopItem& view) { view.onShopItemClicked = {this, &UIShop::OnShopItemClicked}; });
    if (refreshTime && shop && shop->RefreshEnabled()) {
        refreshTime->StartWithDuration(static_cast<float>(shop->LastSeconds()));
    }
}

void UIShop::OnShopItemClicked(UIShopItem& view) {
    // Held here, because lowering the stock rebuilds the list and may give the view another slot.
    const std::shared_ptr<ShopItem> slot = view.ShopItem();
    if (!slot) return;
    if (!view.UserCanPay() || view.OutStock()) {
        onShopItemSelected.Raise(view);
        return OnSelectItem(view);
    }
    // Has to come before the payment: past this point the player is charged, and the grant relies
    // on the content being there.
    if (ContentIsMissing(*slot)) {
        return Log::Error("UIShop: offer {} sells {}, which does not exist", slot->DetailId(), slot->ContentId());
    }

    // The price, the stock and the goods are one write, so that a crash can neither repay nor refill an offer.
    UserShop::Ins()->SaveClaim([&] {
        view.price->Pay();
        // May rebuild the list at once, so the code below reads the held `slot` and not the view.
        slot->AddQuantity(-1);
        switch (slot->Detail()->type) {
        case ShopItemType::Currency: ApplyBuyCurrency(*slot); break;
        case ShopItemType::Item:
        case ShopItemType::Random: ApplyBuyItem(*slot); break;
        case ShopItemType::Chest: ApplyBuyChest(*slot); break;
        case ShopItemType::All: break;
        }
        // The goods and the balance live in other stores than the shop, so both are saved before
        // the claim ends.
        UserCurrency::Ins()->Save();
        UserInventory::Ins()->Save();
    });
    onBuyShopItem.Raise(view);
}

void UIShop::ApplyBuyCurrency(ShopItem& slot) {
    const auto currency = UserCurrency::Get(slot.ContentId());
    // `ContentValue` is the amount to add here; for an item it is the number of pieces and for a
    // chest the number passed to `OpenChest`.
    platform::Deref(currency).AddValue(slot.ContentValue());
    onBuyCurrency.Raise(slot, *currency);
}

void UIShop::ApplyBuyItem(ShopItem& slot) {
    const auto item = UserInventory::FindOrCreate(slot.ContentId());
    if (!item) return;
    item->AddAmount(slot.ContentValue());
    onBuyItem.Raise(slot, *item);
}

void UIShop::ApplyBuyChest(ShopItem& slot) {
    // Dereferenced directly, relying on `ContentIsMissing` having found the chest before the
    // purchase began.
    const ChestDetail& chest = platform::Deref(ChestAsset::Ins()->Find(slot.ContentId()));
    RewardConsumer::OpenChest(chest, slot.ContentValue());
    onBuyChest.Raise(slot, chest);
}

} // namespace kessor
