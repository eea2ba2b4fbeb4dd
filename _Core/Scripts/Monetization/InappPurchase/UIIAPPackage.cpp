/*
 * Shows one offer as a card and sells it, or hands it over if it is free. A card has either a
 * fixed packageId, bound on the first frame, or -1 and gets its offer from outside through
 * SetData. Once the store has started, the card subscribes to its offer in UserStore, and OnNotify
 * then decides whether it is visible and redraws it. A TickInterval on the same object watches for
 * the end of a promotion. A tap on a paid offer goes to IAPManager, on a free one straight to
 * IAPPackageProcess.
 */
#include "_Core/Scripts/Monetization/InappPurchase/UIIAPPackage.h"

#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Localization/LocalizedText.h"
#include "Platform/Navigation/ActionButton.h"
#include "_Core/Scripts/Definitions/IAPPackageAsset.h"
#include "_Core/Scripts/Foundation/TickInterval.h"
#include "_Core/Scripts/Monetization/InappPurchase/IAPManager.h"
#include "_Core/Scripts/Monetization/InappPurchase/IAPPackageProcess.h"
#include "_Core/Scripts/PlayerData/UserStore.h"
#include "_Core/Scripts/UI/Rewards/UIReward.h"
#include "_Core/Scripts/UI/UIComponents/UICountDownTime.h"

namespace kessor {

using Elements::SetTerm;
using Elements::Show;

void UIIAPPackage::WhenCreated() {
    if (!purchaseButton) return;
    // Stays grey until UpdateUI has an offer and, for a paid one, its store product.
    purchaseButton->SetInteractable(false);
    purchaseButton->onClick.Add(this, &UIIAPPackage::OnPurchaseClicked);
}

void UIIAPPackage::FirstFrame() {
    if (packageId != -1) SetData(UserStore::Ins()->Find(packageId));
}

void UIIAPPackage::WhenEnabled() {
    const auto manager = IAPManager::Ins();
    if (!manager->InitializationComplete()) {
        manager->onInitialized.RemoveAllOf(this);
        manager->onInitialized.Add(this, &UIIAPPackage::Subscribe);
    } else if (packageId == -1) {
        // A card with a fixed id keeps its subscription while disabled, so just the others have to
        // subscribe again.
        Subscribe();
    }
}

void UIIAPPackage::WhenDisabled() {
    // The card stays subscribed while hidden, or OnNotify could not show it again once its offer
    // becomes available.
    if (packageId != -1) return;
    // A card that its list has put away must not show itself again when the store starts.
    if (const auto manager = IAPManager::Existing()) manager->onInitialized.RemoveAllOf(this);
    if (offer_) UserStore::Ins()->Unsubscribe(this);
}

void UIIAPPackage::SetData(const std::shared_ptr<kessor::InStorePackage>& offer) {
    // Tested against the old offer: after the assignment a null offer would skip this and leave
    // the old subscription alive.
    if (offer_) UserStore::Ins()->Unsubscribe(this);
    offer_ = offer;
    group_ = offer ? UserStore::Ins()->FindGroup(offer->GroupId()) : nullptr;
    if (!offer) {
        Object().SetActive(false);
        return;
    }
    UpdatePromotion();
    // Before the start of the store there are no prices to draw; the handler that WhenEnabled adds
    // to onInitialized subscribes then.
    if (IAPManager::Ins()->InitializationComplete()) Subscribe();
}

void UIIAPPackage::Subscribe() {
    if (offer_) UserStore::Ins()->Subscribe(this, std::to_string(offer_->DetailId()));
}

void UIIAPPackage::OnNotify(IObservable&, const Scopes&) {
    // Each flag hides for its own reason: with both off the card shows in any state, with
    // hideWhenOutStock on it goes when a notice finds the stock used up.
    const bool shown = (!hideWhenUnavailable || offer_->Available()) && (!hideWhenOutStock || !offer_->OutStock());
    Object().SetActive(shown);
    if (!shown) return;
    UpdatePromotion(); // activating an offer starts its promotion, possibly long after the card was bound
    UpdateUI();
}

void UIIAPPackage::AddContents(platform::ScreenContents& contents) const {
    // Goes through all packages, as SetData can bind the card to a different one later.
    for (const IAPPackage* package : IAPPackageAsset::Ins()->Packages()) {
        contents.AddPictures({package->icon, package->decorBackground, package->promotionIcon});
        for (const auto& [label, term] : {std::pair{titleText, package->displayName},
                                          {titleText, package->promotionTitle},
                                          {descriptionText, package->description},
                                          {descriptionText, package->promotionDescription}}) {
            if (label) contents.AddTerm(*label, term);
        }
    }
    const auto* store = IAPManager::Ins()->StoreController();
    for (const auto& label : {priceText, oldPriceText}) {
        if (!label || !store) continue;
        for (const platform::StoreProduct& product : store->Products()) contents.AddText(*label, product.priceText);
    }
    for (const auto& label : {quantityText, saleOffText}) {
        if (label) contents.AddNumbers(*label);
    }
}

void UIIAPPackage::UpdateUI() {
    const IAPPackage& package = platform::Deref(offer_->Detail());
    const bool promotion = !package.free && offer_->InPromotion();
    Elements::SetSprite(icon, package.icon);
    SetTerm(titleText, promotion ? package.promotionTitle : package.displayName);
    SetTerm(descriptionText, promotion ? package.promotionDescription : package.description);
    if (rewards) rewards->SetData(offer_->RewardDetail());
    Show(outStockNode, offer_->OutStock());
    Show(freeNode, package.free);
    Show(freeNotifyNode, package.free && offer_->Available());
    ShowQuantity();
    ShowDecoration(!package.free);
    if (package.free) {
        // A free package needs no store product, so the button works without one. Stock is checked
        // on the tap.
        if (purchaseButton) purchaseButton->SetInteractable(true);
        Show(priceText, false);
        Show(oldPriceText, false);
        return;
    }
    ShowPrices(promotion);
    ShowPromotion(promotion);
    // The same test as in ConsumePackage, which pays double; the two have to change together, or
    // the badge would promise something else than is granted.
    Show(x2Node, group_ && group_->Detail()->x2FirstBuy && offer_->PurchaseCount() == 0);
}

void UIIAPPackage::ShowQuantity() {
    if (!quantityText) return;
    const std::string quantity = std::to_string(offer_->Quantity());
    // With LocalizedParameters the number fills a slot of the translated text: a quantity of 3
    // sets the parameter named by quantityParamName to 3. Without it the number is the whole text.
    if (const auto parameters = quantityText->Object().Get<platform::LocalizedParameters>()) {
        parameters->SetParameterValue(quantityParamName, quantity);
    } else {
        quantityText->SetText(quantity);
    }
}

void UIIAPPackage::ShowPrices(bool promotion) {
    const auto* product = IAPManager::Ins()->GetProduct(offer_->AvailableProductId());
    const auto* origin = IAPManager::Ins()->GetProduct(offer_->OriginProductId());
    if (purchaseButton) purchaseButton->SetInteractable(product != nullptr);
    if (product) {
        Show(priceText, true);
        Elements::SetText(priceText, product->priceText);
    }
    if (!promotion) {
        Show(oldPriceText, false);
    } else if (origin) {
        Show(oldPriceText, true);
        Elements::SetText(oldPriceText, origin->priceText);
    }
}

void UIIAPPackage::ShowDecoration(bool paid) {
    const IAPPackage& package = *offer_->Detail();
    Show(decorNode, paid && !package.decorContent.empty());
    // A saleOff of 30 shows 30%, and 0 hides the node.
    Show(saleOffNode, paid && package.saleOff > 0);
    if (!paid) return;
    if (package.decorBackground) Elements::SetSprite(decorBackground, package.decorBackground);
    SetTerm(decorText, package.decorContent);
    if (!saleOffNode) return;
    Show(saleOffText, package.saleOff > 0);
    Elements::SetText(saleOffText, std::to_string(package.saleOff) + "%");
}

void UIIAPPackage::ShowPromotion(bool promotion) {
    Show(promotionNode, promotion);
    Show(promotionTime, promotion);
    Show(promotionIcon, promotion);
    Show(promotionDescriptionText, promotion);
    if (!promotion) return;
    // Each redraw starts the countdown with the time that is left, so with 90 seconds to go it
    // starts at 90 and not at the promotion's full length.
    if (promotionTime) promotionTime->StartWithDuration(static_cast<float>(offer_->PromotionLastSeconds()));
    Elements::SetSprite(promotionIcon, offer_->Detail()->promotionIcon);
    SetTerm(promotionDescriptionText, offer_->Detail()->promotionDescription);
}

void UIIAPPackage::UpdatePromotion() {
    const bool promotion = offer_->InPromotion();
    // A ticker is added only for a running promotion; otherwise an existing one is just switched
    // off.
    const auto ticker = promotion ? Object().GetOrAdd<TickInterval>() : Object().Get<TickInterval>();
    if (!ticker) return;
    ticker->SetEnabled(promotion);
    // Runs at each notice, so without this the handlers would pile up and redraw several times.
    ticker->onTick.RemoveAllOf(this);
    ticker->onTick.Add(this, [this, ticker] {
        // Nothing to do until the promotion has run out; then one last redraw brings back the
        // regular price.
        if (!offer_ || offer_->InPromotion()) return;
        ticker->SetEnabled(false);
        UpdateUI();
    });
}

void UIIAPPackage::OnPurchaseClicked() {
    if (!offer_ || offer_->OutStock()) return;
    if (const IAPPackage& package = platform::Deref(offer_->Detail()); package.free) {
        // The gift and its count are one write, or a crash between them would give it again.
        const auto store = UserStore::Ins();
        // The product type passed here goes no further than ConsumePackage's log line.
        store->SaveClaim(
            [&] { IAPPackageProcess::ConsumePackage(package.ProductId(), offer_, platform::ProductType::Consumable); });
    } else {
        IAPManager::Ins()->DoPurchase(offer_);
    }
    onPerformPurchase.Raise(*this);
}

void UIIAPPackage::Describe(Fields& fields) {
    Component::Describe(fields);
    // The keys are strings apart from the members, so renaming a member does not rename its key.
    fields("packageId", packageId);
    fields("icon", icon);
    fields("purchaseButton", purchaseButton);
    fields("titleText", titleText);
    fields("descriptionText", descriptionText);
    fields("priceText", priceText);
    fields("oldPriceText", oldPriceText);
    fields("rewards", rewards);
    fields("quantityText", quantityText);
    fields("quantityParamName", quantityParamName);
    fields("promotionNode", promotionNode);
    fields("promotionIcon", promotionIcon);
    fields("promotionTime", promotionTime);
    fields("promotionDescriptionText", promotionDescriptionText);
    fields("saleOffNode", saleOffNode);
    fields("saleOffText", saleOffText);
    fields("decorNode", decorNode);
    fields("decorBackground", decorBackground);
    fields("decorText", decorText);
    fields("freeNode", freeNode);
    fields("freeNotifyNode", freeNotifyNode);
    fields("outStockNode", outStockNode);
    fields("x2Node", x2Node);
    fields("hideWhenUnavailable", hideWhenUnavailable);
    fields("hideWhenOutStock", hideWhenOutStock);
}

} // namespace kessor
