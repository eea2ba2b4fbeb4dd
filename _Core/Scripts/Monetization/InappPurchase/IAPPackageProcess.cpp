/*
 * Grants what the store delivered and answers it with Complete or Pending. ProcessPurchase either
 * grants at once or hands the purchase to the verifier and grants when the answer comes; both ways
 * meet in Grant, which joins the rewards, the note of the transaction and the success handler in
 * one save. ConsumePackage can also be called directly, as for a free package, and then the caller
 * has to bring the save. The PurchasedProducts functions stand apart and keep their own list in
 * the preferences.
 */
#include "_Core/Scripts/Monetization/InappPurchase/IAPPackageProcess.h"

#include "Platform/Storage/Preferences.h"
#include "_Core/Scripts/Foundation/JsonHelper.h"
#include "_Core/Scripts/Monetization/InappPurchase/PaymentVerifier.h"
#include "_Core/Scripts/PlayerData/LocalData.h"
#include "_Core/Scripts/PlayerData/RewardConsumer.h"
#include "_Core/Scripts/PlayerData/UserStore.h"
#include "_Core/Scripts/Tracking/TrackingManager.h"

#include <algorithm>

namespace kessor {

namespace {

using platform::PurchaseFailureReason;
using platform::PurchaseProcessing;
using platform::StoreProduct;
using tracking::TrackingManager;

constexpr char productsKey[] = "ruzudir-products";

AppStatic<CloudFunctionVerifier> paymentVerifier;

void ReportRevenue(const StoreProduct& product) {
    TrackingManager::OnIAPPurchased(product.price, product.currencyCode, 1, product.id, product.transactionId);
}

// A platform::Error while reading or parsing yields an empty list, so the next AddProduct starts a
// new one.
JsonValue::Array StoredProducts() {
    try {
        return JsonHelper::Deserialize(platform::Preferences::GetText(productsKey)).AsArray();
    } catch (const platform::Error&) {
        return {};
    }
}

} // namespace

PurchaseProcessing IAPPackageProcess::ProcessPurchase(const StoreProduct& product,
                                                      std::shared_ptr<InStorePackage> inStorePackage,
                                                      const Succeeded& onSuccessed, const Failed& onFailed) {
    Log::Info("IAPConsumer ProcessPurchase(PurchaseEventArgs {})", product.id);
    if (GlobalConfig::Ins()->verifyPurchasingOnline) {
        // The lambda copies the product, the offer and both handlers, because the answer comes
        // after this call has returned and its reference parameters may be gone. It passes Pending
        // on, since that is what the store was told.
        const auto grant = [=](VerifyResult verdict) {
            if (!verdict.sandbox) ReportRevenue(product);
            Grant(product, inStorePackage, onSuccessed, onFailed, PurchaseProcessing::Pending);
        };
        const auto refuse = [onFailed](PurchaseFailureReason reason) { onFailed(reason, "Verify Failed"); };
        paymentVerifier->Verify(product, {NoOwner, grant}, {NoOwner, refuse});
        return PurchaseProcessing::Pending;
    }
    ReportRevenue(product);
    const bool granted = Grant(product, std::move(inStorePackage), onSuccessed, onFailed, PurchaseProcessing::Complete);
    // A refused grant stays Pending, which keeps the transaction open for another delivery.
    return granted ? PurchaseProcessing::Complete : PurchaseProcessing::Pending;
}

// The package's rewards, the note of the transaction and whatever the success handler saves are one write: a crash
// leaves either all of them, and the store's next delivery is only confirmed, or none, and it is granted then.
bool IAPPackageProcess::Grant(const StoreProduct& product, std::shared_ptr<InStorePackage> inStorePackage,
                              const Succeeded& onSuccessed, const Failed& onFailed, PurchaseProcessing result) {
    bool granted = false;
    LocalData::SaveTogether([&] {
        // A refusal leaves before the transaction is noted; a noted one would merely be confirmed
        // on its next delivery, and the player would get nothing.
        if (!ConsumeProduct(product, std::move(inStorePackage), onFailed)) return;
        UserStore::Ins()->NoteGranted(product.transactionId);
        granted = true;
        onSuccessed(result);
    });
    return granted;
}

bool IAPPackageProcess::ConsumeProduct(const StoreProduct& product, std::shared_ptr<InStorePackage> inStorePackage,
                                       const Failed& onFailed) {
    const IAPPackage* package =
        IAPPackageAsset::Ins()->Find(inStorePackage ? inStorePackage->AvailableProductId() : product.id);
    // Both refusals come before ConsumePackage, the first step that changes player data.
    if (!package) {
        onFailed(PurchaseFailureReason::ProductUnavailable,
                 "Can not find package with product id " + product.id + " in IAPPackageAsset");
        return false;
    }
    if (!inStorePackage) inStorePackage = UserStore::Ins()->Find(package->id);
    if (!inStorePackage) {
        onFailed(PurchaseFailureReason::ProductUnavailable,
                 "Can not find In Store Package with product id " + product.id + " in User Store");
        return false;
    }
    ConsumePackage(product.id, std::move(inStorePackage), product.type);
    return true;
}

void IAPPackageProcess::ConsumePackage(const std::string& productId, std::shared_ptr<InStorePackage> inStorePackage,
                                       platform::ProductType type) {
    const IAPPackage& package = platform::Deref(platform::Deref(inStorePackage).Detail());
    Log::Info("{} Package: {} - {}", platform::EnumName(type), package.name, package.ProductId());
    const auto store = UserStore::Ins();
    const auto group = store->FindGroup(package.groupId);
    // Has to be read before UpdateBuyPackage counts this purchase. In a group with x2FirstBuy a
    // count of 0 gives factor 2, and a count of 1 gives factor 1. The count is the offer's own, so
    // each package of the group has its own doubled first buy.
    const bool doubled = group && group->Detail()->x2FirstBuy && inStorePackage->PurchaseCount() == 0;
    RewardConsumer::ConsumeIAPPackage(productId, *inStorePackage, doubled ? 2 : 1);
    store->UpdateBuyPackage(inStorePackage);
    // Compared after the update, so 1 means that the purchase just counted is the first.
    if (store->TotalBuy() == 1) TrackingManager::OnFirstIAPPurchased();
    // What the player paid for must outlast a power cut or a lost journal before the store hears that it was granted.
    // A failure here costs that only: the grant itself is written.
    LocalData::WhenSaved([] { platform::Guarded(platform::Preferences::Save); });
}

// Rewrites the whole list with the id at its end. An id added twice is stored twice, which
// ExistProduct does not mind, as it asks for a count above 0.
void PurchasedProducts::AddProduct(const std::string& productId) {
    JsonValue::Array products = StoredProducts();
    products.emplace_back(productId);
    platform::Preferences::SetText(productsKey, JsonHelper::Serialize(products, true));
    platform::Preferences::Save();
}

bool PurchasedProducts::ExistProduct(const std::string& productId) {
    return std::ranges::count(StoredProducts(), JsonValue(productId)) > 0;
}

} // namespace kessor
