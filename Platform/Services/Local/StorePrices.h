#pragma once

#include "Platform/Scene/Resources.h"

#include <fmt/core.h>

namespace platform {

struct StorePrices : Asset {
    struct Entry {
        std::string title;
        std::string price;

        void Describe(Fields& fields) {
            fields.Required("title", title);
            fields.Required("price", price);
            if (fields.IsReading() && !Decimal::Parse(price)) {
                fields.FlagAt("price", fmt::format("expected an amount such as \"1.99\", with \".\" before the cents "
                                                   "and no currency sign, found \"{}\"",
                                                   price));
            }
        }
    };

    std::string currencyCode;
    std::string pricePattern;
    Entry unlisted;
    OrderedMap<std::string, Entry> products;

    void Describe(Fields& fields) override {
        fields.Required("currencyCode", currencyCode);
        fields.Required("pricePattern", pricePattern);
        fields.Required("unlisted", unlisted);
        fields("products", products);
    }

    Entry Of(const std::string& productId) const { return products.GetOr(productId, unlisted); }

    static const StorePrices& Load() { return Deref(Resources::Load<StorePrices>("services/store_prices")); }
};

} // namespace platform
