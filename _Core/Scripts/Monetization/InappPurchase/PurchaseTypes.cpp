/*
 * Registers the shop's component classes with the platform, each under a fixed name.
 */
#include "_Core/Scripts/Monetization/InappPurchase/PurchaseTypes.h"

#include "Platform/Core/Types.h"
#include "_Core/Scripts/Monetization/IAPTrigger/IAPTriggerController.h"
#include "_Core/Scripts/Monetization/InappPurchase/IAPManager.h"
#include "_Core/Scripts/Monetization/InappPurchase/UIIAPButton.h"
#include "_Core/Scripts/Monetization/InappPurchase/UIIAPPackage.h"
#include "_Core/Scripts/Monetization/InappPurchase/UIIAPPackageGroup.h"

namespace kessor {

void RegisterPurchaseTypes() {
    namespace Types = platform::Types;
    // The name is a plain string that the compiler does not tie to the class: renaming a class
    // leaves it as it is, and whatever looks the type up by name goes on finding it.
    Types::Register<IAPManager>("kessor.IAPManager");
    Types::Register<IAPTriggerController>("kessor.IAPTriggerController");
    Types::Register<UIIAPPackage>("kessor.UIIAPPackage");
    Types::Register<UIIAPButton>("kessor.UIIAPButton");
    Types::Register<UIIAPRestore>("kessor.UIIAPRestore");
    Types::Register<UIIAPPackageGroup>("kessor.UIIAPPackageGroup");
    Types::Register<UIIAPPackageGroupRefreshTime>("kessor.UIIAPPackageGroupRefreshTime");
}

} // namespace kessor
