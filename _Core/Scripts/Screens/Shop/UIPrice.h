#pragma once

#include "_Core/Scripts/Definitions/Currencies.h"
#include "_Core/Scripts/Definitions/Ids.h"
#include "_Core/Scripts/UI/Helper/Elements.h"

#include <optional>

namespace kessor {

class Currency;

/// A price in an in-game currency, coloured by whether the player can afford it. It keeps its own copy of the price.
class UIPrice : public Component {
public:
    CurrencyId currencyId = -1;
    Ref<platform::Image> icon;
    Ref<platform::Text> priceText;
    Color color = Color::White();
    Color cantPayColor{1, 0, 0, 1};
    int digit = 6;
    int precision = 0;

    const std::optional<kessor::PriceConfig>& PriceConfig() const { return price_; }
    /// Null for an unknown id.
    std::shared_ptr<kessor::Currency> Currency() const;
    /// False until a price is set. A price of 0 needs no currency.
    bool UserCanPay() const;
    /// Takes the price from the player, who must be able to pay it.
    /// Without `save`, the balance is written with whatever the caller saves next.
    void Pay(bool save = true) const;

    void SetPrice(const kessor::PriceConfig& price);
    void SetPriceValue(std::int64_t value);
    void UpdateUI();

    void Describe(Fields& fields) override;

private:
    std::optional<kessor::PriceConfig> price_;
};

} // namespace kessor
