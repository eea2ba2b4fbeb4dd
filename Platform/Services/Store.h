#pragma once

#include "Platform/Core/DateTime.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/Service.h"
#include "Platform/Core/Task.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class ProductType { Consumable, NonConsumable, Subscription };
ENUM_NAMES(ProductType, Consumable, NonConsumable, Subscription)

// clang-format off
enum class PurchaseFailureReason { PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
                                   UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown };
// clang-format on
ENUM_NAMES(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
           UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown)

enum class StoreStartFailure { PurchasingUnavailable, NoProductsAvailable };
ENUM_NAMES(StoreStartFailure, PurchasingUnavailable, NoProductsAvailable)

/// The game's answer to a delivered purchase. The store keeps a pending one until it is confirmed.
enum class PurchaseProcessing { Complete, Pending };

/// A product as it stands at one moment; keep a copy for as long as its purchase is being processed.
struct StoreProduct {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = false;

    std::string priceText;
    Decimal price;
    std::string currencyCode;

    /// Both are empty unless the product is owned or its purchase unconfirmed. The receipt is a JSON object with the
    /// texts "Store" and "Payload".
    std::string transactionId;
    std::string receipt;

    bool HasReceipt() const { return !receipt.empty(); }
};

struct PurchaseFailure {
    std::string productId;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
};

struct SubscriptionInfo {
    std::string productId;
    /// In UTC.
    DateTime purchaseDate;
    DateTime expiryDate;
    bool isSubscribed = false;
};

struct RestoreResult {
    bool success = false;
    std::string message;
};

struct StoreSetup {
    struct Product {
        std::string id;
        ProductType type = ProductType::Consumable;
    };

    std::vector<Product> products;
    /// For a simulated store: 0 asks the player to buy or cancel, anything else buys without asking.
    int dialogMode = 0;
    /// When set, a purchase begun on the store's own promotion page is handed here, and waits for
    /// `ContinuePromotionalPurchases`.
    Handler<const StoreProduct&> promotionInterceptor;
};

/// The game's side of the store. It is called on the main thread, never inside a call to the store.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnStoreInitialized() = 0;
    /// The message may be empty.
    virtual void OnStoreInitializeFailed(StoreStartFailure reason, const std::string& message) = 0;
    /// A purchase that was paid for: just now, in an earlier run that never confirmed it, or restored.
    virtual PurchaseProcessing ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, const PurchaseFailure& failure) = 0;
};

/// The platform's shop for real money.
class Store {
public:
    virtual ~Store() = default;

    /// Registers the products. Once the listener has heard of success, every unconfirmed purchase is delivered again.
    /// The listener is called for as long as its owner lives.
    virtual void Initialize(StoreSetup setup, Owner owner, StoreListener& listener) = 0;

    /// In the order of registration; empty until the store has initialised.
    virtual const std::vector<StoreProduct>& Products() const = 0;
    /// Null for an id that is not among the products.
    const StoreProduct* FindProduct(std::string_view id) const;

    /// Ends in `ProcessPurchase` or `OnPurchaseFailed`, or for the time being in `purchaseDeferred`.
    virtual void Purchase(const std::string& productId) = 0;
    /// Settles a purchase that was answered as pending; takes the product as it was delivered.
    virtual void Confirm(const StoreProduct& product) = 0;

    /// Delivers all that the player owns, and then ends. The task never fails.
    virtual Task<RestoreResult> Restore() = 0;

    virtual void SetPromotionVisible(const std::string& productId, bool visible) = 0;
    virtual void ContinuePromotionalPurchases() = 0;

    /// Raises ServiceError for a product that is no subscription or has no readable receipt.
    virtual SubscriptionInfo SubscriptionOf(const StoreProduct& product) = 0;
    /// Buys the new subscription in place of the old one, and ends as `Purchase` does.
    virtual void ChangeSubscription(const std::string& oldProductId, const std::string& newProductId) = 0;

    /// A purchase waits for someone's approval; it is delivered if that comes.
    Event<const StoreProduct&> purchaseDeferred;
};

} // namespace platform
