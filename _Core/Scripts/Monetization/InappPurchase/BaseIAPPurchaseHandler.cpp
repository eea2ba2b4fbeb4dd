/*
 * Ties a component's place among the purchase listeners to its being enabled, and copes with a
 * manager already gone.
 */
#include "_Core/Scripts/Monetization/InappPurchase/BaseIAPPurchaseHandler.h"

#include "_Core/Scripts/Monetization/InappPurchase/IAPManager.h"

namespace kessor {

void BaseIAPPurchaseHandler::WhenEnabled() {
    IAPManager::Ins()->AddListener(this);
}

void BaseIAPPurchaseHandler::WhenDisabled() {
    if (const auto manager = IAPManager::Existing()) manager->RemoveListener(this);
}

} // namespace kessor
