#pragma once

#include "Platform/Services/Store.h"
#include "_Core/Scripts/Engine.h"

namespace kessor {

class InStorePackage;

/// Turns a purchase that the store delivered into a granted package, after a receipt check if that is switched on.
class IAPPackageProcess {
public:
    using Succeeded = Handler<platform::PurchaseProcessing>;
    using Failed = Handler<platform::PurchaseFailureReason, const std::string&>;

    /// Without a package, the player's offer of that product is used. A failure changes no player data. `onSuccessed`
    /// runs inside the write of the grant, so what it saves is kept with the grant; a failed write is raised.
    static platform::PurchaseProcessing ProcessPurchase(const platform::StoreProduct& product,
                                                        std::shared_ptr<InStorePackage> inStorePackage,
                                                        const Succeeded& onSuccessed, const Failed& onFailed);
    /// Grants and counts one package, bought or free.
    static void ConsumePackage(const std::string& productId, std::shared_ptr<InStorePackage> inStorePackage,
                               platform::ProductType type);

private:
    static bool Grant(const platform::StoreProduct& product, std::shared_ptr<InStorePackage> inStorePackage,
                      const Succeeded& onSuccessed, const Failed& onFailed, platform::PurchaseProcessing result);
    static bool ConsumeProduct(const platform::StoreProduct& product, std::shared_ptr<InStorePackage> inStorePackage,
                               const Failed& onFailed);
};

/// A list of bought product ids in the preferences, for a game that wants one.
namespace PurchasedProducts {

void AddProduct(const std::string& productId);
bool ExistProduct(const std::string& productId);

} // namespace PurchasedProducts

} // namespace kessor
