#pragma once

#include "Platform/Services/Local/LocalService.h"
#include "Platform/Services/Store.h"

#include <set>

namespace platform {

class StoreDialog;

/// A shop that charges nothing. It sells whatever the game registers, at the prices of "services/store_prices", and
/// writes each purchase to the database before it delivers it. A malformed purchase comes with a damaged receipt.
class LocalStore final : public Store, public LocalService {
public:
    static constexpr int subscriptionDays = 30;

    LocalStore() : LocalService(Reach::OverNetwork) {}

    void Initialize(StoreSetup setup, Owner owner, StoreListener& listener) override;
    const std::vector<StoreProduct>& Products() const override { return products_; }
    void Purchase(const std::string& productId) override;
    void Confirm(const StoreProduct& product) override;
    Task<RestoreResult> Restore() override;
    void SetPromotionVisible(const std::string& productId, bool visible) override;
    void ContinuePromotionalPurchases() override;
    SubscriptionInfo SubscriptionOf(const StoreProduct& product) override;
    void ChangeSubscription(const std::string& oldProductId, const std::string& newProductId) override;

    /// Whether this store gave exactly that receipt for that purchase.
    static bool HasIssued(const std::string& productId, const std::string& transactionId, const std::string& receipt);
    /// The product ids of the purchases that the game has not settled.
    static std::vector<std::string> Unconfirmed();

    /// As if the player had picked the product on the store's promotion page.
    void BeginPromotionalPurchase(const std::string& productId);
    /// Pays for and delivers the purchases that were deferred.
    void ApproveDeferredPurchases();

    /// Buys at once, whatever dialog mode the game asked for.
    bool skipsDialog = false;
    /// Purchases wait for `ApproveDeferredPurchases`.
    bool defersPurchases = false;
    /// Products that are not for sale; read when the store initialises.
    std::set<std::string> withdrawnProducts;

private:
    struct Order {
        std::string productId;
        /// The subscription that it takes the place of, if any.
        std::string replaces;
        bool damaged = false;
    };

    void Open();
    void RefreshReceipts();
    void Place(const std::string& operation, const Order& order);
    void Offer(const Order& order);
    void Agree(const Order& order);
    void Fulfil(const Order& order);
    void Deliver(const StoreProduct& product);
    void Refuse(const Order& order, PurchaseFailureReason reason, const std::string& message);
    StoreListener* Listener() const { return owner_.IsAlive() ? listener_ : nullptr; }

    StoreSetup setup_;
    Owner owner_ = NoOwner;
    StoreListener* listener_ = nullptr;
    std::vector<StoreProduct> products_;
    std::vector<Order> deferred_;
    std::vector<std::string> intercepted_;
    Ref<StoreDialog> dialog_;
};

} // namespace platform
