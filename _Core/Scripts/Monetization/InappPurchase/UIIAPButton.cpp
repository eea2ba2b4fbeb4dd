/*
 * Binds a button to one offer and keeps its texts and its usability in step with the store. The
 * offer comes from packageId on the first frame or from SetData, the prices come from IAPManager,
 * and whichever is ready last triggers UpdateUI. A tap passes the offer to IAPManager::DoPurchase.
 * The restore button needs no offer and just forwards its click.
 */
#include "_Core/Scripts/Monetization/InappPurchase/UIIAPButton.h"

#include "Platform/Canvas/Text.h"
#include "Platform/Navigation/ActionButton.h"
#include "_Core/Scripts/Monetization/InappPurchase/IAPManager.h"
#include "_Core/Scripts/PlayerData/UserStore.h"

namespace kessor {

Ref<platform::ActionButton> UIIAPButton::Button() const {
    return Object().Get<platform::ActionButton>();
}

std::string UIIAPButton::ProductId() const {
    const IAPPackage& package = platform::Deref(platform::Deref(offer_).Detail());
    return offer_->InPromotion() ? package.promotionProductId : package.ProductId();
}

void UIIAPButton::WhenCreated() {
    Button()->SetInteractable(false);
}

void UIIAPButton::WhenEnabled() {
    const auto manager = IAPManager::Ins();
    if (manager->InitializationComplete()) {
        UpdateUI();
    } else {
        // WhenEnabled runs at each activation, so the old handler goes first; otherwise a button
        // switched on three times before the store starts would update three times.
        manager->onInitialized.RemoveAllOf(this);
        manager->onInitialized.Add(this, &UIIAPButton::UpdateUI);
    }
}

void UIIAPButton::FirstFrame() {
    Button()->onClick.Add(this, &UIIAPButton::OnPurchaseClicked);
    // An unknown packageId leaves an offer set earlier through SetData in place.
    if (auto offer = UserStore::Ins()->Find(packageId)) SetData(std::move(offer));
}

void UIIAPButton::SetData(std::shared_ptr<kessor::InStorePackage> offer) {
    offer_ = std::move(offer);
    if (IAPManager::Ins()->InitializationComplete()) UpdateUI();
}

void UIIAPButton::UpdateUI() {
    const auto manager = IAPManager::Ins();
    const IAPPackage* package = offer_ ? offer_->Detail() : nullptr;
    const auto* product = package ? manager->GetProduct(package->ProductId()) : nullptr;
    // The regular product decides, also during a promotion. With a regular price of 4.99 and a
    // promoted one of 1.99, priceText shows 1.99 and promotionPriceText 4.99; if the store does
    // not know the promoted product, the regular texts and price are shown.
    Button()->SetInteractable(product != nullptr);
    if (!product) return;

    const auto* promoted = offer_->InPromotion() ? manager->GetProduct(package->promotionProductId) : nullptr;
    Elements::SetTerm(titleText, promoted ? package->promotionTitle : package->name);
    Elements::SetTerm(descriptionText, promoted ? package->promotionDescription : package->description);
    Elements::SetText(priceText, (promoted ? promoted : product)->priceText);
    Elements::Show(promotionPriceText, promoted != nullptr);
    Elements::SetText(promotionPriceText, product->priceText);
}

void UIIAPButton::OnPurchaseClicked() {
    if (!offer_ || offer_->OutStock()) return;
    IAPManager::Ins()->DoPurchase(offer_);
    // Raised for the request, whatever becomes of the purchase.
    onPerformPurchase.Raise(*this);
}

void UIIAPButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("packageId", packageId);
    fields("titleText", titleText);
    fields("descriptionText", descriptionText);
    fields("priceText", priceText);
    fields("promotionPriceText", promotionPriceText);
}

Ref<platform::ActionButton> UIIAPRestore::Button() const {
    return Object().Get<platform::ActionButton>();
}

void UIIAPRestore::WhenCreated() {
    Button()->onClick.Add(this, [] { IAPManager::Ins()->RestoreTransaction(); });
}

} // namespace kessor
