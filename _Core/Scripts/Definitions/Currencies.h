#pragma once

#include "_Core/Scripts/Base/BaseData.h"

#include <cstdint>

namespace kessor {

enum class CurrencyType { Hard, Soft };
ENUM_NAMES(CurrencyType, Hard, Soft)

enum class NumericType { Number, BigNumber };
ENUM_NAMES(NumericType, Number, BigNumber)

/// Something that the player holds an amount of and pays with. Saved balances are keyed by its id.
struct CurrencyDefinition : BaseDefinition {
    using BaseDefinition::BaseDefinition;
    void Describe(Fields& fields) override;

    CurrencyType type = CurrencyType::Hard;
    NumericType numericType = NumericType::Number;
    std::shared_ptr<platform::Sprite> icon;
    std::shared_ptr<platform::Sprite> bigIcon;
    int initialValue = 0;
    double maxValue = 99'999'999;
    std::string description;
    bool growOverTime = false; // gains `growValue` every `growPeriod` seconds, up to `growMaxValue`
    int growValue = 1;
    int growMaxValue = 20;
    int growPeriod = 600;
    bool sync = true;
};

/// An amount of one currency.
struct CurrencyDetail : BaseDetail<CurrencyDefinition> {
    using BaseDetail::BaseDetail;
    const CurrencyDefinition* GetDefinition(int wantedId) const override;
    void Describe(Fields& fields) override;

    int value = 0;
};

/// `destValue` of one currency trade for `srcValue` of another.
struct CurrencyExchange {
    void Describe(Fields& fields);

    int srcCurrency = 0;
    int destCurrency = 0;
    int srcValue = 1;
    int destValue = 1;
};

/// What something costs. Authors must state both fields.
class PriceConfig {
public:
    PriceConfig() = default;
    PriceConfig(int currency, std::int64_t amount) : currencyId(currency), value(amount) {}

    const CurrencyDefinition* Currency() const;
    /// Empty when there is no such currency.
    std::string CurrencyName() const;
    std::string ToString() const;

    /// In single precision, so prices above 2^24 lose their low digits; halves go to the even neighbour.
    PriceConfig operator*(float multiply) const;

    void Describe(Fields& fields);

    int currencyId = -1;
    std::int64_t value = 10;

private:
    mutable const CurrencyDefinition* _currency = nullptr;
};

} // namespace kessor
