/*
 * Gets a ticket for the store's review form, launches the form with it, and opens the store page
 * only after both steps succeed; a ServiceError from either ends the routine quietly.
 */
#include "_Core/Scripts/Backend/Device/GameRating.h"

#include "Platform/Services/AppUpdates.h"
#include "Platform/Services/ServiceError.h"
#include "_Core/Scripts/Foundation/ApplicationExt.h"

namespace kessor {

Routine GameRating::Review() {
    auto& reviewManager = platform::Service<platform::AppReview>();
    try {
        const std::string ticket = co_await reviewManager.Request();
        co_await reviewManager.Launch(ticket);
    } catch (const platform::ServiceError&) {
        co_return;
    }
    ApplicationExt::OpenStoreReview();
}

} // namespace kessor
