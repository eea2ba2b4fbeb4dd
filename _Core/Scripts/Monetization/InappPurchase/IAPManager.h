#pragma once

#include "_Core/Scripts/Foundation/SingletonMono.h"
#include "_Core/Scripts/Monetization/InappPurchase/IPurchaseListener.h"

namespace kessor {

class InStorePackage;

/// The game's side of the platform's store. It runs one purchase at a time, has every delivered one granted, and
/// settles it with the store only once the grant has been saved, so that an interrupted purchase is delivered again.
/// The grant notes its transaction in the same write, and a delivery of a granted transaction is only confirmed.
class IAPManager final : public SingletonMono<IAPManager>, private platform::StoreListener {
public:
    /// Registers the products of every package and starts the store.
    void Init();
    bool InitializationComplete() const { return storeController != nullptr; }
    /// Null until the store has initialised.
    platform::Store* StoreController() const { return storeController; }
    /// Null for an unknown id, and until the store has initialised.
    const platform::StoreProduct* GetProduct(std::string_view productId) const;

    /// Refused while another purchase runs.
    void DoPurchase(std::shared_ptr<InStorePackage> purchasePackage);
    /// False if the store does not know the id.
    bool DoPurchase(const std::string& productId);
    /// The latest delivery, until it has been granted.
    const std::optional<platform::StoreProduct>& PurchasedProduct() const { return purchasedProduct; }
    const std::shared_ptr<InStorePackage>& PurchasedPackage() const { return purchasedPackage; }

    /// Apple's store only. Non-consumables are granted again, and nothing else is.
    void RestoreTransaction();
    bool PurchaseRestoring() const { return purchaseRestoring; }
    int RestoredTransactionCount() const { return restoredTransactionCount; }

    /// Asks the store anew.
    const std::vector<platform::SubscriptionInfo>& GetSubscriptionInfos();
    std::optional<platform::SubscriptionInfo> GetSubscriptionInfo(std::string_view productId) const;
    void UpdateSubscription(const std::string& newProductId, const std::string& oldProductId);

    /// A listener that is added twice hears twice.
    void AddListener(const Ref<IPurchaseListener>& listener) { listeners.push_back(listener); }
    void RemoveListener(const Ref<IPurchaseListener>& listener);

    /// When off, `Init` does nothing.
    bool Enabled = true;
    Event<> onInitialized;

private:
    void WhenFocused(bool focused) override;

    void OnStoreInitialized() override;
    void OnStoreInitializeFailed(platform::StoreStartFailure reason, const std::string& message) override;
    platform::PurchaseProcessing ProcessPurchase(const platform::StoreProduct& product) override;
    void OnPurchaseFailed(const platform::StoreProduct& product, const platform::PurchaseFailure& failure) override;

    void OnGranted(const platform::StoreProduct& product, platform::PurchaseProcessing result);
    platform::PurchaseProcessing ConfirmGranted(const platform::StoreProduct& product);
    std::shared_ptr<InStorePackage> TakeProcessingPackage(const std::string& productId);
    void OnPromotionalPurchase(const platform::StoreProduct& product);
    Routine ContinuePromotionalPurchases();
    Task<> Restore();
    template <class Member, class... Arguments>
    void Tell(Member member, const Arguments&... arguments);

    platform::Store* storeController = nullptr;
    bool purchaseRestoring = false;
    int restoredTransactionCount = 0;
    std::optional<platform::StoreProduct> purchasedProduct;
    std::shared_ptr<InStorePackage> purchasedPackage;
    std::shared_ptr<InStorePackage> processingPackage;
    bool purchaseInProgress = false;
    std::vector<platform::SubscriptionInfo> subscriptions;
    std::vector<Ref<IPurchaseListener>> listeners;
};

} // namespace kessor
