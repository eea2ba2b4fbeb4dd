/*
 * Checks a purchase outside the store and reports through one of two handlers. The cloud function
 * gets the receipt together with the player and product data; its answer becomes a VerifyResult,
 * whose result field picks the handler. A cancelled check calls neither.
 */
#include "_Core/Scripts/Monetization/InappPurchase/PaymentVerifier.h"

#include "Platform/Core/Service.h"
#include "Platform/Scene/Application.h"
#include "Platform/Services/CloudFunctions.h"
#include "_Core/Scripts/Backend/Http/SerializeHelper.h"
#include "_Core/Scripts/PlayerData/UserData.h"

namespace kessor {

// These names are the keys read from the server's answer.
void VerifyResult::Describe(Fields& fields) {
    fields("result", result);
    fields("sandbox", sandbox);
}

Task<> CloudFunctionVerifier::Verify(platform::StoreProduct product, Succeeded onSuccessed, Failed onFailed) {
    std::optional<VerifyResult> verdict;
    try {
        const JsonValue request = JsonValue::Object{{"profile_id", UserData::ProfileId()},
                                                    {"user_name", UserData::UserName()},
                                                    {"product_id", product.id},
                                                    {"transaction_id", product.transactionId},
                                                    {"package_name", platform::Application::Setup().identifier},
                                                    {"receipt", product.receipt},
                                                    {"product_type", static_cast<int>(product.type)}};
        const JsonValue answer = co_await platform::Service<platform::CloudFunctions>().Call("iap-verify", request);
        verdict = SerializeHelper::Deserialize<VerifyResult>(answer.AsText());
    } catch (const platform::Cancelled&) {
        // Has to stand before the catch-all, which would turn a cancellation into a failed
        // purchase.
        throw;
    } catch (...) {
        Log::Failure(std::current_exception());
    }
    // Outside the try: an error while granting is not a failed check.
    if (!verdict) {
        // No verdict means that the check itself broke down, so the reason is Unknown; a receipt
        // that the server turned down gets PurchasingUnavailable below.
        onFailed(platform::PurchaseFailureReason::Unknown);
    } else if (verdict->result) {
        onSuccessed(*verdict);
    } else {
        onFailed(platform::PurchaseFailureReason::PurchasingUnavailable);
    }
}

Task<> DummyVerifier::Verify(platform::StoreProduct, Succeeded onSuccessed, Failed) {
    // Waits so that the handler runs after the call has returned.
    co_await RealSeconds(0.3);
    onSuccessed(VerifyResult::SandboxSuccess());
}

} // namespace kessor
