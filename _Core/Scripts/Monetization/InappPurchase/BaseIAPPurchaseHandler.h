#pragma once

#include "_Core/Scripts/Engine.h"
#include "_Core/Scripts/Monetization/InappPurchase/IPurchaseListener.h"

namespace kessor {

/// Base of a component that hears of purchases for as long as it is enabled.
class BaseIAPPurchaseHandler : public Component, public IPurchaseListener {
public:
    void OnRestorePurchaseBegin() override {}
    void OnRestorePurchaseSuccess(int /*restoredTransactionCount*/) override {}
    void OnRestorePurchaseFailed() override {}

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

} // namespace kessor
