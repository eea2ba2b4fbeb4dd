/*
 * Runs a purchase from order to delivery. Place waits for the simulated answer, Offer decides
 * whether the product can be sold and may ask the player, Agree may defer the order, Fulfil stores
 * a Transaction, and Deliver hands it to the listener. A transaction stays unconfirmed until the
 * listener answers Complete or the game calls Confirm, and Open delivers unconfirmed ones again.
 * The receipts in products_ are derived from the stored transactions, so RefreshReceipts has to
 * follow a change to them. Listener() is null once its owner is gone, so late answers are dropped.
 */
#include "Platform/Services/Local/LocalStore.h"

#include "Platform/Scene/Application.h"
#include "Platform/Scene/Resources.h"
#include "Platform/Services/Local/ServiceRecords.h"
#include "Platform/Services/Local/ServiceScreens.h"
#include "Platform/Services/Local/StorePrices.h"
#include "Platform/Services/ServiceError.h"
#include "Platform/Storage/Database.h"

namespace platform {
namespace {

constexpr std::string_view transactionKind = "transaction";

struct Transaction {
    std::string id;
    std::string productId;
    std::string receipt;
    ProductType type = ProductType::Consumable;
    DateTime bought;
    // The default never runs out, which makes a non-consumable owned for good. Fulfil sets a real
    // date for subscriptions.
    DateTime expires = DateTime::Latest();
    bool confirmed = false;

    void Describe(Fields& fields) {
        fields("id", id);
        fields("productId", productId);
        fields("receipt", receipt);
        fields("type", type);
        fields("bought", bought);
        fields("expires", expires);
        fields("confirmed", confirmed);
    }

    // A consumable is never owned, however recent. The end is exclusive, so setting expires to the
    // present moment ends ownership at once.
    bool IsOwned() const { return type != ProductType::Consumable && DateTime::UtcNow() < expires; }
    void Save() const { ServiceRecords::Put(transactionKind, id, ToJson(*this)); }

    StoreProduct Stamp(StoreProduct product) const {
        product.transactionId = id;
        product.receipt = receipt;
        return product;
    }
};

Transaction ReadTransaction(const JsonValue& record) {
    return FromJson<Transaction>(record, Strictness::Stored, "a transaction");
}

std::optional<Transaction> FindTransaction(const std::string& id) {
    const auto record = ServiceRecords::Find(transactionKind, id, ReadTransaction);
    return record ? std::optional(ReadTransaction(*record)) : std::nullopt;
}

std::vector<Transaction> AllTransactions() {
    std::vector<Transaction> transactions;
    for (const JsonValue& record : ServiceRecords::All(transactionKind, ReadTransaction))
        transactions.push_back(ReadTransaction(record));
    return transactions;
}

// Shaped like the receipts of the platform's own store, since the game reads subscriptions only from those.
std::string NewReceipt(const Transaction& transaction) {
    using Object = JsonValue::Object;
    // The JSON is nested as text: the purchase becomes a string inside the payload, which becomes
    // a string inside the receipt, so a reader has to parse each layer in turn. The token makes
    // two receipts for the same product differ.
    const JsonValue purchase = Object{{"productId", transaction.productId}, {"token", NewServiceToken()}};
    const JsonValue payload = Object{{"json", purchase.ToString()}};
    const bool apple = Application::Setup().platform == PlatformKind::IOS;
    return JsonValue(Object{{"Store", apple ? "AppleAppStore" : "GooglePlay"}, {"Payload", payload.ToString()}})
        .ToString();
}

} // namespace

void LocalStore::Initialize(StoreSetup setup, Owner owner, StoreListener& listener) {
    JsonValue::Object types;
    for (const auto& product : setup.products) types.Set(product.id, EnumName(product.type));
    Note("Initialize", {{"products", types}, {"dialogMode", setup.dialogMode}});

    // The setup is moved from here on, so the product types above have to be collected first.
    setup_ = std::move(setup);
    owner_ = owner;
    listener_ = &listener;
    Later("Initialize", [this](Fault fault) {
        // The owner may have gone while the answer was on its way.
        if (!Listener()) return;
        if (IsFailure(fault)) {
            listener_->OnStoreInitializeFailed(StoreStartFailure::PurchasingUnavailable, MessageOf(FailureFor(fault)));
        } else if (fault == Fault::Malformed || setup_.products.empty()) {
            listener_->OnStoreInitializeFailed(StoreStartFailure::NoProductsAvailable, {});
        } else {
            Open();
        }
    });
}

void LocalStore::Open() {
    const StorePrices prices = StorePrices::Load();
    products_.clear();
    for (const auto& [id, type] : setup_.products) {
        // If an id is registered twice, the first entry wins.
        if (FindProduct(id)) continue;
        const Decimal price = Deref(Decimal::Parse(prices.Of(id).price));
        products_.push_back({id, id, type, !withdrawnProducts.contains(id),
                             FormatPattern(prices.pricePattern, price.ToDouble()), price, prices.currencyCode});
    }
    // Receipts are filled in before the listener is told, so it already sees what the player owns.
    RefreshReceipts();
    Guarded([this] { listener_->OnStoreInitialized(); });

    // The loop runs over a copy of the list, so a confirmation during delivery can save records
    // without disturbing it. Purchases of products that are no longer registered are passed over
    // and stay unconfirmed.
    for (const Transaction& transaction : AllTransactions()) {
        const StoreProduct* product = FindProduct(transaction.productId);
        if (product && !transaction.confirmed) Deliver(transaction.Stamp(*product));
    }
}

// Rebuilds each product's receipt from the stored transactions; if several qualify, the last one
// read wins. A consumable shows its receipt until it is confirmed and then loses it. Products are
// changed in place, so pointers and references to them stay valid.
void LocalStore::RefreshReceipts() {
    const auto transactions = AllTransactions();
    for (StoreProduct& product : products_) {
        product.transactionId.clear();
        product.receipt.clear();
        for (const Transaction& transaction : transactions) {
            if (transaction.productId != product.id) continue;
            if (!transaction.confirmed || transaction.IsOwned()) product = transaction.Stamp(product);
        }
    }
}

void LocalStore::Purchase(const std::string& productId) {
    Place("Purchase", {productId});
}

void LocalStore::ChangeSubscription(const std::string& oldProductId, const std::string& newProductId) {
    // Order puts the product being bought first and the one it replaces second, the reverse of
    // this method's parameters.
    Place("ChangeSubscription", {newProductId, oldProductId});
}

void LocalStore::Place(const std::string& operation, const Order& order) {
    Note(operation, {{"productId", order.productId}, {"replaces", order.replaces}});
    // The order is captured by value, as the callers pass a temporary that is gone when the answer
    // comes.
    Later(operation, [this, order](Fault fault) {
        if (IsFailure(fault)) {
            Refuse(order,
                   fault == Fault::Offline ? PurchaseFailureReason::PurchasingUnavailable
                                           : PurchaseFailureReason::PaymentDeclined,
                   MessageOf(FailureFor(fault)));
        } else {
            Offer({order.productId, order.replaces, fault == Fault::Malformed});
        }
    });
}

void LocalStore::Offer(const Order& order) {
    // A subscription may have run out since the last refresh, and its old receipt would make the
    // check below refuse a renewal.
    RefreshReceipts();
    const StoreProduct* product = FindProduct(order.productId);
    if (!product || !product->availableToPurchase) {
        Refuse(order, PurchaseFailureReason::ProductUnavailable, "The product is not for sale");
    } else if (dialog_ && !dialog_->Object().IsDoomed()) {
        Refuse(order, PurchaseFailureReason::ExistingPurchasePending, "Another purchase is under way");
    } else if (product->type != ProductType::Consumable && product->HasReceipt()) {
        // Consumables skip this check and can be bought again at any time.
        Refuse(order, PurchaseFailureReason::DuplicateTransaction, "The product is already owned");
    } else if (skipsDialog || setup_.dialogMode != 0) {
        Agree(order);
    } else {
        dialog_ = StoreDialog::Open(StorePrices::Load().Of(product->id).title, product->priceText);
        dialog_->answered.Add(this, [this, order](bool buy) {
            if (buy) {
                Agree(order);
            } else {
                Refuse(order, PurchaseFailureReason::UserCancelled, "The player cancelled");
            }
        });
    }
}

void LocalStore::Agree(const Order& order) {
    if (defersPurchases) {
        // A deferred order is held in memory alone; no transaction exists until
        // ApproveDeferredPurchases passes it to Fulfil.
        deferred_.push_back(order);
        purchaseDeferred.Raise(Deref(FindProduct(order.productId)));
    } else {
        Fulfil(order);
    }
}

void LocalStore::Fulfil(const Order& order) {
    const StoreProduct& product = Deref(FindProduct(order.productId));
    Transaction transaction{NewServiceToken(), product.id, {}, product.type, DateTime::UtcNow()};
    // NewReceipt reads the product id from the transaction, so the other fields are filled first.
    transaction.receipt = NewReceipt(transaction);
    // With 30 days, a subscription bought on 1 March runs until the same time on 31 March.
    if (product.type == ProductType::Subscription) transaction.expires = transaction.bought.AddDays(subscriptionDays);

    try {
        // Ending the old subscription and saving the new one form a single database transaction,
        // so a failed write can't leave the player with both or with neither.
        Database::Shared().Transaction([&] {
            for (Transaction& old : AllTransactions()) {
                if (old.productId != order.replaces || old.type != ProductType::Subscription || !old.IsOwned())
                    continue;
                old.expires = transaction.bought;
                old.Save();
            }
            transaction.Save();
        });
    } catch (const IoError& error) {
        Log::Error("The purchase of {} could not be saved: {}", product.id, error.what());
        // Leaves before delivery, so the game never receives a purchase that was not stored.
        Refuse(order, PurchaseFailureReason::Unknown, error.what());
        return;
    }

    RefreshReceipts();
    StoreProduct delivered = transaction.Stamp(product);
    // Cuts the delivered copy alone, say from 300 characters to 150. The stored receipt stays
    // whole, so HasIssued rejects the damaged one, and a later delivery by Open or Restore carries
    // the full text.
    if (order.damaged) delivered.receipt.resize(delivered.receipt.size() / 2);
    Deliver(delivered);
}

void LocalStore::Deliver(const StoreProduct& product) {
    Guarded([&] {
        // After any answer but Complete the transaction stays unconfirmed, to be delivered again
        // by the next Open.
        if (Listener() && listener_->ProcessPurchase(product) == PurchaseProcessing::Complete) Confirm(product);
    });
}

void LocalStore::Refuse(const Order& order, PurchaseFailureReason reason, const std::string& message) {
    const StoreProduct* known = FindProduct(order.productId);
    // An unregistered id still gets a product to report, with nothing but the id filled in.
    const StoreProduct product = known ? *known : StoreProduct{order.productId};
    if (Listener()) listener_->OnPurchaseFailed(product, {order.productId, reason, message});
}

void LocalStore::Confirm(const StoreProduct& product) {
    Note("Confirm", {{"productId", product.id}, {"transactionId", product.transactionId}});
    auto transaction = FindTransaction(product.transactionId);
    // Confirming twice, or with an unknown transaction id, writes nothing.
    if (!transaction || transaction->confirmed) return;
    transaction->confirmed = true;
    transaction->Save();
    RefreshReceipts();
}

Task<RestoreResult> LocalStore::Restore() {
    try {
        if (co_await Turn("Restore")) co_return RestoreResult{false, "The answer could not be read"};
        for (const Transaction& transaction : AllTransactions()) {
            const StoreProduct* product = FindProduct(transaction.productId);
            // Delivers what is still owned even if it was confirmed long ago, so the listener must
            // accept the same transaction more than once. Consumables are not restored.
            if (product && transaction.IsOwned()) Deliver(transaction.Stamp(*product));
        }
        co_return RestoreResult{true, {}};
    } catch (const Error& error) {
        co_return RestoreResult{false, error.what()};
    }
}

void LocalStore::SetPromotionVisible(const std::string& productId, bool visible) {
    Note("SetPromotionVisible", {{"productId", productId}, {"visible", visible}});
}

void LocalStore::BeginPromotionalPurchase(const std::string& productId) {
    Later("BeginPromotionalPurchase", [this, productId](Fault) {
        const StoreProduct* product = FindProduct(productId);
        if (product && setup_.promotionInterceptor.IsAlive()) {
            intercepted_.push_back(productId);
            setup_.promotionInterceptor(*product);
        } else {
            // An unknown product also comes this way, and Offer then refuses it as unavailable.
            Purchase(productId);
        }
    });
}

void LocalStore::ContinuePromotionalPurchases() {
    Note("ContinuePromotionalPurchases");
    for (const std::string& productId : std::exchange(intercepted_, {})) Purchase(productId);
}

void LocalStore::ApproveDeferredPurchases() {
    Later("ApproveDeferredPurchases", [this](Fault) {
        // The list is emptied before the loop, so an order deferred while the game handles a
        // delivery goes into a fresh list and waits for the next approval.
        for (const Order& order : std::exchange(deferred_, {})) Fulfil(order);
    });
}

SubscriptionInfo LocalStore::SubscriptionOf(const StoreProduct& product) {
    // Id, transaction and receipt must all match. A product copied before its subscription ran out
    // still passes and is reported as no longer owned, while one whose receipt was cleared throws.
    if (product.type != ProductType::Subscription || !HasIssued(product.id, product.transactionId, product.receipt)) {
        throw ServiceError("There is no subscription to " + product.id);
    }
    const Transaction transaction = Deref(FindTransaction(product.transactionId));
    return {product.id, transaction.bought, transaction.expires, transaction.IsOwned()};
}

bool LocalStore::HasIssued(const std::string& productId, const std::string& transactionId, const std::string& receipt) {
    const auto transaction = FindTransaction(transactionId);
    return transaction && transaction->productId == productId && transaction->receipt == receipt;
}

// Reads the database and not products_, so it also lists products that the current setup doesn't
// register. An id appears once for each open purchase.
std::vector<std::string> LocalStore::Unconfirmed() {
    std::vector<std::string> productIds;
    for (const Transaction& transaction : AllTransactions()) {
        if (!transaction.confirmed) productIds.push_back(transaction.productId);
    }
    return productIds;
}

} // namespace platform
