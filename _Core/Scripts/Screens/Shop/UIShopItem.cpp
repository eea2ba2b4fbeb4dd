/*
 * Fills one shop slot's view from its data and keeps it current. A slot is tied to two observed
 * sources, the currency of its price and its own detail id, and a change in either leads to
 * UpdateUI, which redraws everything. Both subscription keys are computed from the slot, so the
 * slot must not change while subscribed.
 */
#include "_Core/Scripts/Screens/Shop/UIShopItem.h"

#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Navigation/ActionButton.h"
#include "_Core/Scripts/Foundation/NumberExt.h"
#include "_Core/Scripts/PlayerData/UserCurrency.h"
#include "_Core/Scripts/PlayerData/UserShop.h"
#include "_Core/Scripts/Screens/Shop/UIPrice.h"

namespace kessor {

void UIShopItem::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("icon", icon);
    fields("prefabContainer", prefabContainer);
    fields("nameText", nameText);
    fields("valueText", valueText);
    fields("alwaysShowValue", alwaysShowValue);
    fields("price", price);
    fields("button", button);
    fields("selectable", selectable);
    fields("outStockNode", outStockNode);
    fields("uiPrefab", uiPrefab);
}

// Without a price view the answer is false, so the button then works only if `selectable` is set.
bool UIShopItem::UserCanPay() const {
    return price && price->UserCanPay();
}

// Only a quantity of exactly 0 is out of stock; a negative one is not.
bool UIShopItem::OutStock() const {
    return slot_ && slot_->Quantity() == 0;
}

void UIShopItem::FirstFrame() {
    if (button) button->onClick.Add(this, [this] { onShopItemClicked(*this); });
}

void UIShopItem::SetData(const std::shared_ptr<kessor::ShopItem>& slot) {
    if (slot == slot_) return;
    // ShowContent keeps a display object that already exists, so the old slot's object has to go
    // here.
    if (const auto shown = std::exchange(uiPrefab, {})) shown->DestroyNow();
    // Must run before `slot_` changes, or the old slot's keys would stay subscribed.
    Unsubscribe();
    slot_ = slot;
    Subscribe();
}

void UIShopItem::Subscribe() {
    if (!slot_) return;
    UserCurrency::Ins()->Subscribe(slot_->Price().CurrencyName(), {this, &UIShopItem::UpdateUI}, false);
    UserShop::Ins()->Subscribe(platform::ToText(slot_->DetailId()), {this, &UIShopItem::UpdateUI}, true);
}

void UIShopItem::Unsubscribe() {
    // The sources may already be gone when the view is disabled, and then there is nothing to
    // leave.
    if (!slot_ || !UserCurrency::Ins() || !UserShop::Ins()) return;
    UserCurrency::Ins()->Unsubscribe(slot_->Price().CurrencyName(), {this, &UIShopItem::UpdateUI});
    UserShop::Ins()->Unsubscribe(platform::ToText(slot_->DetailId()), {this, &UIShopItem::UpdateUI});
}

void UIShopItem::UpdateUI() {
    if (!slot_) return;
    ShowContent();
    // With `alwaysShowValue` off, a value of 1 hides the text and 2 shows it.
    Elements::Show(valueText, alwaysShowValue || slot_->ContentValue() > 1);
    Elements::SetText(valueText, NumberExt::ToShortString(slot_->ContentValue(), 6));
    Elements::SetTerm(nameText, slot_->Detail()->name);
    if (price) price->SetPrice(slot_->Price());
    Elements::Show(outStockNode, OutStock());
    if (button) button->SetInteractable(!OutStock() && (selectable || UserCanPay()));
}

void UIShopItem::ShowContent() {
    const Ref<SceneObject> look = slot_->ItemTemplate();
    if (!look || !prefabContainer) return Elements::SetSprite(icon, slot_->Icon());
    // Every update comes through here, so this check prevents a second copy.
    if (uiPrefab) return;
    uiPrefab = Instantiate(look, prefabContainer);
    if (const auto rectangle = uiPrefab->Rectangle()) rectangle->SetAnchoredPosition(Vec2(0));
}

} // namespace kessor
