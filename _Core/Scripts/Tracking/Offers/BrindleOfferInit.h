#pragma once

#include "_Core/Scripts/Boot/BootStep.h"
#include "_Core/Scripts/Tracking/Offers/BrindleOfferUtility.h"

namespace brindle_offer {

/// The offer client's boot step. It completes at once; a game that connects the client also runs its readiness check.
class BrindleOfferInit final : public kessor::BootStep, public OfferLog {
public:
    /// Raised when the readiness check ends, however it does.
    static inline AppStatic<Event<>> OnInit;

    static bool InitReady();
    static bool ATTAuthorized();

    Task<> VerifyInitBrindleOffer();
    /// Whether there is a user id within 20 seconds.
    Task<bool> VerifyUserDataAsync();
    Task<> WaitForUserDataAsync();

    void Describe(Fields& fields) override;

private:
    void OnStep() override { Complete(); }
};

} // namespace brindle_offer
