#include "_Core/Scripts/Monetization/InappPurchase/PurchaseTypes.h"

#include "Platform/Core/Types.h"
#include "_Core/Scripts/Monetization/IAPTrigger/IAPTriggerController.h"
#include "_Core/Scripts/Monetization/InappPurchase/IAPManager.h"
#include "_Core/Scripts/Monetization/InappPurchase/UIIAPPackage.h"

namespace kessor {

void RegisterPurchaseTypes() {
    namespace Types = platform::Types;
    Types::Register<IAPManager>("kessor.IAPManager");
    Types::Register<IAPTriggerController>("kessor.IAPTriggerController");
    Types::Register<UIIAPPackage>("kessor.UIIAPPackage");
}

} // namespace kessor
