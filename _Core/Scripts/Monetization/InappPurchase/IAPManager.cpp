/*
 * Runs in-app purchases between the game, the platform store and the listeners. DoPurchase raises
 * purchaseInProgress, asks the store and remembers the package; the store answers later through
 * ProcessPurchase or OnPurchaseFailed. A grant is made by IAPPackageProcess and ends in OnGranted,
 * which confirms a pending purchase once it is saved. Purchases may also arrive unasked, from an
 * earlier run, a promotion or a restore, so the remembered package is matched by product id first.
 * Nothing can be bought until OnStoreInitialized has set storeController.
 */
#include "_Core/Scripts/Monetization/InappPurchase/IAPManager.h"

#include "Platform/Core/Notices.h"
#include "Platform/Core/Service.h"
#include "Platform/Scene/Application.h"
#include "Platform/Storage/Database.h"
#include "Platform/Storage/SaveProblems.h"
#include "_Core/Scripts/Monetization/InappPurchase/IAPPackageProcess.h"
#include "_Core/Scripts/PlayerData/LocalData.h"
#include "_Core/Scripts/PlayerData/UserStore.h"
#include "_Core/Scripts/Tracking/TrackingManager.h"

#include <algorithm>

namespace kessor {

namespace {

using platform::ProductType;
using platform::PurchaseProcessing;
using platform::StoreProduct;
using tracking::TrackingManager;

constexpr auto notCompleted = "Purchase not completed";

// What the player reads when the store gives up on a purchase that the player did not cancel.
std::string FailureText(const platform::PurchaseFailure& failure) {
    using Reason = platform::PurchaseFailureReason;
    // There is no default, so a reason that is not listed gets the general text below.
    // OnPurchaseFailed posts nothing for UserCancelled, so that case does not reach the player
    // from there.
    switch (failure.reason) {
    case Reason::PurchasingUnavailable: return "Purchases cannot be made on this device right now.";
    case Reason::ExistingPurchasePending: return "Another purchase is still under way. Try again once it is done.";
    case Reason::ProductUnavailable: return "This pack cannot be bought right now.";
    case Reason::SignatureInvalid: return "The store's receipt could not be checked, so nothing was given.";
    case Reason::PaymentDeclined: return "The payment was declined.";
    case Reason::DuplicateTransaction: return "You own this already.";
    case Reason::UserCancelled:
    case Reason::Unknown: break;
    }
    // The store's own words are added when there are some: the message "timeout" gives "The
    // purchase could not be completed (timeout)."
    return failure.message.empty() ? "The purchase could not be completed. Try again later."
                                   : fmt::format("The purchase could not be completed ({}).", failure.message);
}

// Tells whether a receipt holds enough to read a subscription from it. The receipt is JSON with
// the texts Store and Payload; text that cannot be parsed becomes an empty value and so fails the
// first test. For the two Apple stores the name is enough, Google Play must also pass the payload
// test, and any other store gives false.
bool ReceiptDescribesSubscription(const std::string& text) {
    const JsonValue receipt = JsonValue::TryParse(text).value_or(JsonValue());
    if (!receipt.Find("Store") || !receipt.Find("Payload")) {
        Log::Info("The product receipt does not contain enough information");
        return false;
    }
    if (!receipt["Store"].IsText() || !receipt["Payload"].IsText()) return false;
    const std::string& store = receipt["Store"].AsText();
    if (store != "GooglePlay") return store == "AppleAppStore" || store == "MacAppStore";

    // The payload is itself JSON written as text, so it has to be parsed a second time.
    const auto payload = JsonValue::TryParse(receipt["Payload"].AsText());
    if (payload && payload->Find("json")) return true;
    Log::Info("The product receipt does not contain enough information, the 'json' field is missing");
    return false;
}

// Logs the store's id alone for a product that is not a subscription. A subscription adds whether
// it has a receipt and, only if so, whether that receipt describes it well enough.
std::string DebugLine(const StoreProduct& product) {
    if (product.type != ProductType::Subscription) return product.storeSpecificId;
    if (!product.HasReceipt()) return platform::FormatPattern("{0}|{1}", product.storeSpecificId, false);
    return platform::FormatPattern("{0}|{1}|{2}", product.storeSpecificId, true,
                                   ReceiptDescribesSubscription(product.receipt));
}

} // namespace

// Every listener hears it, even after one has raised; the first error is raised afterwards.
template <class Member, class... Arguments>
void IAPManager::Tell(Member member, const Arguments&... arguments) {
    std::exception_ptr firstError;
    // Goes over a copy, since a listener may be added or removed while another is being told. One
    // added during the round hears only the next message.
    for (const auto& listener : std::vector(listeners)) {
        try {
            if (listener) std::invoke(member, *listener, arguments...);
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

void IAPManager::RemoveListener(const Ref<IPurchaseListener>& listener) {
    // Erases one entry at most, and does nothing for a listener that is not in the list.
    if (const auto at = std::ranges::find(listeners, listener); at != listeners.end()) listeners.erase(at);
}

void IAPManager::Init() {
    // After an early return storeController stays null, so GetProduct finds nothing and a purchase
    // is refused with an error in the log.
    if (!Enabled || platform::Application::Setup().platform == platform::PlatformKind::Windows) return;
    platform::StoreSetup setup;
    setup.dialogMode = GlobalConfig::Ins()->fakeStoreMode;
    if (GlobalConfig::Ins()->appStorePromotionPurchase) {
        setup.promotionInterceptor = {this, &IAPManager::OnPromotionalPurchase};
        Log::Info("Setting Apple promotional purchase interceptor callback");
    }
    const auto packages = IAPPackageAsset::Ins()->Packages();
    if (packages.empty()) return;
    for (const IAPPackage* package : packages) {
        // A package can be sold under its usual id and under a promotional one, and the store has
        // to know both. Two packages of which one has a promotional id give three products.
        for (const std::string& id : {package->ProductId(), package->promotionProductId}) {
            if (!id.empty()) setup.products.push_back({id, package->type});
        }
    }
    platform::Guarded([&] { platform::Service<platform::Store>().Initialize(std::move(setup), this, *this); });
}

void IAPManager::OnStoreInitialized() {
    Log::Info("IAPManager Initialized");
    // Set before the rest, because GetProduct and GetSubscriptionInfos give nothing while it is
    // null.
    storeController = &platform::Service<platform::Store>();
    storeController->purchaseDeferred.Add(
        this, [](const StoreProduct& product) { Log::Info("Purchase deferred: {}", product.id); });
    for (const StoreProduct& product : storeController->Products()) {
        Log::Info(DebugLine(product));
        if (product.availableToPurchase && GlobalConfig::Ins()->appStorePromotionPurchase) {
            storeController->SetPromotionVisible(product.id, true);
        }
    }
    // Read before onInitialized is raised, so that its handlers already find the subscriptions.
    GetSubscriptionInfos();
    onInitialized.Raise();
}

// Leaves storeController unset: later purchases are refused, and a restore is told to the
// listeners as failed.
void IAPManager::OnStoreInitializeFailed(platform::StoreStartFailure reason, const std::string& message) {
    Log::Error("Purchasing failed to initialize. Reason: {}{}", platform::EnumName(reason),
               message.empty() ? "" : " - " + message);
}

void IAPManager::WhenFocused(bool focused) {
    // A subscription can be renewed or cancelled outside the game, so the list is read anew when
    // the player comes back.
    if (focused && InitializationComplete()) GetSubscriptionInfos();
}

// Null stands alike for a store that has not started, an empty id and an id that the store does
// not know.
const StoreProduct* IAPManager::GetProduct(std::string_view productId) const {
    return storeController && !productId.empty() ? storeController->FindProduct(productId) : nullptr;
}

void IAPManager::DoPurchase(std::shared_ptr<InStorePackage> purchasePackage) {
    if (purchaseInProgress) {
        Log::Info("Please wait, purchase in progress");
        return;
    }
    const std::string productId = platform::Deref(purchasePackage).AvailableProductId();
    // Remembered only if the store was asked, so that ProcessPurchase can hand over the package
    // itself and not just its product. An unknown id leaves the remembered package as it was.
    if (DoPurchase(productId)) processingPackage = std::move(purchasePackage);
}

bool IAPManager::DoPurchase(const std::string& productId) {
    if (!GetProduct(productId)) {
        Log::Error("No product has id {}", productId);
        return false;
    }
    // Raised before the listeners hear, so one that asks for another package from OnPurchaseBegin
    // is turned away. A grant, a failure or a save that does not work lowers it again.
    purchaseInProgress = true;
    Tell(&IPurchaseListener::OnPurchaseBegin);
    storeController->Purchase(productId);
    TrackingManager::OnIAPPurchaseStart(productId);
    return true;
}

// An old or promotional purchase may arrive while the player is buying something else, and must not get that package.
std::shared_ptr<InStorePackage> IAPManager::TakeProcessingPackage(const std::string& productId) {
    if (!processingPackage) return nullptr;
    const bool matches = productId == processingPackage->OriginProductId() ||
                         productId == platform::Deref(processingPackage->Detail()).promotionProductId;
    // A match empties the field, so a package is handed out once. If the player is buying "gems"
    // and an older "starter" arrives, the result is null and the package for "gems" stays for its
    // own purchase.
    return matches ? std::exchange(processingPackage, nullptr) : nullptr;
}

PurchaseProcessing IAPManager::ProcessPurchase(const StoreProduct& product) {
    // A purchase comes again until the store hears that it was granted. A restore grants anew on purpose.
    if (!purchaseRestoring && UserStore::Ins()->HasGranted(product.transactionId)) return ConfirmGranted(product);
    // Null when the purchase was not asked for in this run or belongs to another product; the
    // grant then has only the product to go by.
    purchasedPackage = TakeProcessingPackage(product.id);
    purchasedProduct = product;
    Log::Info("ProcessPurchase: {}", product.id);
    if (purchaseRestoring) {
        ++restoredTransactionCount;
        // A restore gives back only what is owned for good. Consumables and subscriptions are
        // counted and completed without a grant.
        if (product.type != ProductType::NonConsumable) return PurchaseProcessing::Complete;
    }
    try {
        // The result tells the store whether the purchase is finished or must wait for Confirm.
        // The callbacks hold their own copy of the product, so they do not depend on the store's
        // reference.
        return IAPPackageProcess::ProcessPurchase(
            product, purchasedPackage,
            {this, [this, product](PurchaseProcessing result) { OnGranted(product, result); }},
            {this, [this, product](platform::PurchaseFailureReason reason, const std::string& message) {
                 OnPurchaseFailed(product, {product.id, reason, message});
             }});
    } catch (const platform::IoError& error) {
        // The grant stands in the game, as the listeners heard and the player sees, and is written with the next save
        // that works. The store keeps the purchase unconfirmed and delivers it again at the next start, where it is
        // granted if the game stopped before that save, and only confirmed if not.
        purchaseInProgress = false;
        Log::Error("The purchase of {} could not be saved yet; it is saved with the next batch, and comes again at "
                   "the next start: {}",
                   product.id, error.what());
        platform::Notices::Post(
            {"Purchase not saved yet",
             fmt::format("Your purchase is in your game, but it could not be saved ({}). The game saves it as soon as "
                         "it can. Should the game close before then, the store hands the purchase over again when the "
                         "game next starts, so it is never lost.",
                         error.what())});
        return PurchaseProcessing::Pending;
    }
}

// The store forgets a purchase once it hears that it is complete, so its grant must then be in the file itself: in
// memory or in the journal only, a crash and a lost journal would take away what the player paid for.
PurchaseProcessing IAPManager::ConfirmGranted(const StoreProduct& product) {
    try {
        LocalData::Ins()->SaveAll(false);
        // Only a successful sync lets the store forget the purchase. Otherwise the answer is
        // Pending, and when the purchase comes again HasGranted leads back here, so nothing is
        // granted twice.
        if (platform::Database::Shared().Sync()) {
            Log::Info("ProcessPurchase: {} was granted before, and is only confirmed", product.id);
            return PurchaseProcessing::Complete;
        }
    } catch (const platform::IoError& error) {
        // Reported and not raised, so that the store still gets its answer of Pending.
        platform::SaveProblems::Report(error);
    }
    Log::Info("ProcessPurchase: {} was granted before, and is confirmed once its grant has been saved", product.id);
    return PurchaseProcessing::Pending;
}

// This runs inside the write of the grant, so a listener's own grant is kept with it or not at all. A listener that
// raises is only logged: the purchase has been granted, and must be confirmed, or it would be granted again.
void IAPManager::OnGranted(const StoreProduct& product, PurchaseProcessing result) {
    purchasedProduct.reset();
    purchasedPackage.reset();
    for (const auto& listener : std::vector(listeners)) {
        try {
            if (listener) listener->OnPurchaseCompleted(product);
        } catch (const std::exception& error) {
            Log::Error("A purchase listener failed on {}: {}", product.id, error.what());
        }
    }
    // Still up while the listeners run, so one that asks for another package from
    // OnPurchaseCompleted is turned away.
    purchaseInProgress = false;
    if (result == PurchaseProcessing::Pending) {
        // Confirming earlier could lose the purchase if the game stopped before the save. With
        // Complete no call is needed, because the value that ProcessPurchase returns does the
        // confirming.
        LocalData::WhenSaved([this, product] { storeController->Confirm(product); });
    }
    // The new subscription has to be in the list before GetSubscriptionInfo can find it.
    if (product.type == ProductType::Subscription) GetSubscriptionInfos();
}

// Ends a purchase that the store gave up on or that IAPPackageProcess refused. The listeners hear
// of every reason, a cancel included, but the player gets a notice only for the others.
void IAPManager::OnPurchaseFailed(const StoreProduct& product, const platform::PurchaseFailure& failure) {
    Log::Info("Purchase Failed: {}|{}|{}", failure.productId, platform::EnumName(failure.reason), failure.message);
    // Called for its effect: it drops the remembered package if it belongs to this product, and
    // keeps one that still waits for another.
    TakeProcessingPackage(product.id);
    TrackingManager::OnIAPPurchaseFailed(product.id);
    Tell(&IPurchaseListener::OnPurchaseFailed, product, failure.reason);
    purchaseInProgress = false;
    if (failure.reason != platform::PurchaseFailureReason::UserCancelled) {
        platform::Notices::Post({notCompleted, FailureText(failure)});
    }
}

void IAPManager::RestoreTransaction() {
    const platform::PlatformKind kind = platform::Application::Setup().platform;
    if (kind == platform::PlatformKind::IOS) {
        // Started without being waited for; the outcome reaches the listeners. On other platforms
        // they hear nothing at all.
        Restore();
    } else {
        Log::Warning("{} is not a supported platform for the restore button", platform::EnumName(kind));
    }
}

Task<> IAPManager::Restore() {
    restoredTransactionCount = 0;
    // Raised before the store is asked, since the restored purchases pass through ProcessPurchase
    // while this waits, and without the flag those granted before would only be confirmed.
    purchaseRestoring = true;
    Tell(&IPurchaseListener::OnRestorePurchaseBegin);
    // Stands as the outcome if there is no store, so the listeners hear of an end in that case
    // too.
    platform::RestoreResult result{false, "The store has not initialised"};
    if (storeController) result = co_await storeController->Restore();
    Log::Info("Transactions restored: {} - {} - {}", platform::ToText(result.success), result.message,
              restoredTransactionCount);
    // Lowered before the outcome is told, so that later purchases are checked against earlier
    // grants again. The count covers what came back, not what was granted: two non-consumables and
    // a subscription make 3.
    purchaseRestoring = false;
    if (result.success) {
        Tell(&IPurchaseListener::OnRestorePurchaseSuccess, restoredTransactionCount);
    } else {
        Tell(&IPurchaseListener::OnRestorePurchaseFailed);
    }
}

void IAPManager::OnPromotionalPurchase(const StoreProduct& product) {
    Log::Info("Attempted promotional purchase: {}", product.id);
    // The intercepted purchase waits until the routine lets it go on. It then arrives like any
    // other, but without a remembered package unless the ids happen to match.
    StartRoutine(ContinuePromotionalPurchases());
}

Routine IAPManager::ContinuePromotionalPurchases() {
    Log::Info("Continuing promotional purchases in 5 seconds");
    co_await Seconds(5);
    Log::Info("Continuing promotional purchases now");
    platform::Deref(storeController).ContinuePromotionalPurchases();
}

// Rebuilds the stored list from the store's products. The reference leads to that same list, which
// the next call clears, so a caller that needs the entries for longer must copy them.
const std::vector<platform::SubscriptionInfo>& IAPManager::GetSubscriptionInfos() {
    subscriptions.clear();
    if (!storeController) return subscriptions;
    for (const StoreProduct& product : storeController->Products()) {
        if (product.type != ProductType::Subscription || !product.HasReceipt()) continue;
        if (!ReceiptDescribesSubscription(product.receipt)) continue;
        platform::Guarded([&] { subscriptions.push_back(storeController->SubscriptionOf(product)); });
    }
    return subscriptions;
}

// Looks only in the list that GetSubscriptionInfos last built and does not ask the store, so
// before the store has started the result is empty.
std::optional<platform::SubscriptionInfo> IAPManager::GetSubscriptionInfo(std::string_view productId) const {
    const auto at = std::ranges::find(subscriptions, productId, &platform::SubscriptionInfo::productId);
    return at == subscriptions.end() ? std::nullopt : std::optional(*at);
}

void IAPManager::UpdateSubscription(const std::string& newProductId, const std::string& oldProductId) {
    Log::Info("Update Subscription from {} to {}", oldProductId, newProductId);
    // The order turns round here: this method takes the new id first, the store takes the old one
    // first.
    platform::Deref(storeController).ChangeSubscription(oldProductId, newProductId);
}

} // namespace kessor
