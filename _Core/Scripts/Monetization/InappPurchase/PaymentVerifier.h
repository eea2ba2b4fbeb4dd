#pragma once

#include "Platform/Services/Store.h"
#include "_Core/Scripts/Engine.h"

namespace kessor {

/// What a receipt check found.
struct VerifyResult {
    static VerifyResult Success() { return {true, false}; }
    static VerifyResult SandboxSuccess() { return {true, true}; }

    void Describe(Fields& fields);

    bool result = false;
    /// The purchase was made in the store's test environment, and brought no money.
    bool sandbox = false;
};

/// Checks that a delivered purchase is genuine, and later calls one of the two handlers.
class PaymentVerifier {
public:
    using Succeeded = Handler<VerifyResult>;
    using Failed = Handler<platform::PurchaseFailureReason>;

    virtual ~PaymentVerifier() = default;
    virtual Task<> Verify(platform::StoreProduct product, Succeeded onSuccessed, Failed onFailed) = 0;
};

/// Asks the game's server.
class CloudFunctionVerifier final : public PaymentVerifier {
public:
    Task<> Verify(platform::StoreProduct product, Succeeded onSuccessed, Failed onFailed) override;
};

/// Takes every purchase for a test purchase, after a moment.
class DummyVerifier final : public PaymentVerifier {
public:
    Task<> Verify(platform::StoreProduct product, Succeeded onSuccessed, Failed onFailed) override;
};

} // namespace kessor
