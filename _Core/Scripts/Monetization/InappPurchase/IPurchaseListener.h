#pragma once

#include "Platform/Services/Store.h"

namespace kessor {

/// Follows purchases and restores. The class that implements it must also be Tracked, as every component is.
class IPurchaseListener {
public:
    virtual ~IPurchaseListener() = default;

    virtual void OnPurchaseBegin() = 0;
    /// Either result may come without a begin: the store also delivers what an earlier run left unsettled.
    virtual void OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason) = 0;
    virtual void OnPurchaseCompleted(const platform::StoreProduct& product) = 0;
    virtual void OnRestorePurchaseBegin() = 0;
    virtual void OnRestorePurchaseFailed() = 0;
    virtual void OnRestorePurchaseSuccess(int restoredTransactionCount) = 0;
};

} // namespace kessor
