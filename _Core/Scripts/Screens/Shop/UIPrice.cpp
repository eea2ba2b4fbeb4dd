/*
 * Shows a price, checks it against the player's balance and takes it from there. Both setters
 * store a copy and redraw; the colour is worked out only in `UpdateUI`, so a change of balance
 * shows after the next call to it.
 */
#include "_Core/Scripts/Screens/Shop/UIPrice.h"

#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Localization/LocalizedText.h"
#include "_Core/Scripts/Foundation/NumberExt.h"
#include "_Core/Scripts/PlayerData/UserCurrency.h"

namespace kessor {

void UIPrice::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("currencyId", currencyId);
    fields("icon", icon);
    fields("priceText", priceText);
    fields("color", color);
    fields("cantPayColor", cantPayColor);
    fields("digit", digit);
    fields("precision", precision);
}

std::shared_ptr<Currency> UIPrice::Currency() const {
    return UserCurrency::Get(currencyId);
}

bool UIPrice::UserCanPay() const {
    if (!price_) return false;
    if (price_->value == 0) return true;
    const auto currency = Currency();
    return currency && currency->Value() >= static_cast<double>(price_->value);
}

void UIPrice::Pay(bool save) const {
    // A free price returns without a lookup, so only a positive one needs its currency to exist.
    if (price_ && price_->value > 0) platform::Deref(Currency()).AddValue(-static_cast<double>(price_->value), save);
}

void UIPrice::SetPrice(const kessor::PriceConfig& price) {
    price_ = price;
    currencyId = price.currencyId;
    if (const auto currency = Currency()) Elements::SetSprite(icon, currency->Icon());
    UpdateUI();
}

void UIPrice::SetPriceValue(std::int64_t value) {
    // Keeps the current `currencyId` and icon; only the amount changes.
    price_.emplace(currencyId, value);
    UpdateUI();
}

void UIPrice::UpdateUI() {
    if (!price_) return;
    const bool isFree = price_->value == 0;
    // With an unknown currency, the display stays as it was.
    if (!isFree && !Currency()) return;
    Elements::Show(icon, !isFree);
    if (!priceText) return;

    priceText->SetColor(UserCanPay() ? color : cantPayColor);
    const auto localized = priceText->Object().Get<platform::LocalizedText>();
    // Enabled only for the free label, so that the localized text does not write over a number.
    if (localized) localized->SetEnabled(isFree);
    if (isFree) {
        Elements::SetTerm(priceText, localized ? "TXT_FREE" : "Free");
    } else {
        priceText->SetText(NumberExt::ToShortString(price_->value, digit, precision));
    }
}

} // namespace kessor
