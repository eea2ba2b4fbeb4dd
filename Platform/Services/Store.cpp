#include "Platform/Services/Store.h"

#include <algorithm>

namespace platform {

const StoreProduct* Store::FindProduct(std::string_view id) const {
    const std::vector<StoreProduct>& products = Products();
    const auto found = std::ranges::find(products, id, &StoreProduct::id);
    return found == products.end() ? nullptr : &*found;
}

} // namespace platform
