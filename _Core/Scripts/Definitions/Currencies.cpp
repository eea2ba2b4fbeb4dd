/*
 * Reads and writes the currency records and works out prices. A price or an amount holds only a
 * currency id; the definition behind it is looked up in GameDefinitionAsset when someone asks, and
 * may be missing. PriceConfig remembers the definition it found last, and its name and text go
 * through that lookup.
 */
#include "_Core/Scripts/Definitions/Currencies.h"

#include "Platform/Core/Numbers.h"
#include "Platform/Graphics/Sprite.h"
#include "_Core/Scripts/Definitions/GameDefinitionAsset.h"

#include <cmath>

namespace kessor {

void CurrencyDefinition::Describe(Fields& fields) {
    // Saves keep balances by the id, and screens name the currency by it: one left out would be taken as 0.
    if (fields.IsReadingAuthored() && !fields.Has("id")) {
        fields.FailAt("id", "expected the id by which saves and screens know this currency, such as \"id\": 104, "
                            "found none");
    }
    BaseDefinition::Describe(fields);
    fields("type", type);
    fields("numericType", numericType);
    fields("icon", icon);
    fields("bigIcon", bigIcon);
    fields("initialValue", initialValue);
    fields("maxValue", maxValue);
    fields("description", description);
    fields("growOverTime", growOverTime);
    fields("growValue", growValue);
    fields("growMaxValue", growMaxValue);
    fields("growPeriod", growPeriod);
    fields("sync", sync);
}

const CurrencyDefinition* CurrencyDetail::GetDefinition(int wantedId) const {
    return GameDefinitionAsset::Ins()->FindCurrency(wantedId);
}

void CurrencyDetail::Describe(Fields& fields) {
    BaseDetail::Describe(fields);
    fields("value", value);
}

void CurrencyExchange::Describe(Fields& fields) {
    fields("srcCurrency", srcCurrency);
    fields("destCurrency", destCurrency);
    fields("srcValue", srcValue);
    fields("destValue", destValue);
}

// `currencyId` is public and may change after a lookup, so the remembered definition counts only
// while its id still matches. A failed lookup leaves null behind, so an unknown currency is
// searched for again on each call.
const CurrencyDefinition* PriceConfig::Currency() const {
    if (!_currency || _currency->id != currencyId) _currency = GameDefinitionAsset::Ins()->FindCurrency(currencyId);
    return _currency;
}

std::string PriceConfig::CurrencyName() const {
    return Currency() ? Currency()->name : "";
}

// With no such currency the name part is empty: a value of 10 reads " - 10".
std::string PriceConfig::ToString() const {
    return platform::FormatPattern("{0} - {1}", CurrencyName(), value);
}

// Halves show the rounding: 5 times 0.5 is 2.5 and gives 2, while 7 times 0.5 is 3.5 and gives 4.
// A product that is not a number, as from a NaN factor, leaves the price unchanged.
PriceConfig PriceConfig::operator*(float multiply) const {
    const float product = static_cast<float>(value) * multiply;
    return {currencyId, std::isnan(product) ? value : platform::RoundToEven<std::int64_t>(product)};
}

void PriceConfig::Describe(Fields& fields) {
    fields.Required("currencyId", currencyId);
    fields.Required("value", value);
    // The word "currency" is the kind under which the definition check finds the asset that must
    // define this id.
    fields.Names("currency", "currencyId", currencyId);
}

} // namespace kessor
