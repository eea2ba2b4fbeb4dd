#pragma once

#include "_Core/Scripts/Monetization/InappPurchase/BaseIAPPurchaseHandler.h"

namespace kessor {

/// Turns a purchased gem pack into gems. It stands in the boot scene and outlives it, because the store may deliver a
/// purchase before the game scene is there.
class IAPPurchaseHandler final : public BaseIAPPurchaseHandler {
public:
    void OnPurchaseBegin() override {}
    void OnPurchaseCompleted(const platform::StoreProduct& product) override;
    void OnPurchaseFailed(const platform::StoreProduct&, platform::PurchaseFailureReason) override {}

    /// Nothing calls these two.
    void HandleSuccessfulPurchase(std::string_view /*id*/) {}
    void HandleFailedPurchase(std::string_view /*id*/) {}

private:
    void WhenCreated() override { Object().KeepAcrossScenes(); }
};

} // namespace kessor
