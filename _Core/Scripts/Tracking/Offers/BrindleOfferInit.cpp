/*
 * Finds out whether the player has a user id, waiting up to 20 seconds for one, and keeps the
 * result in flags shared by the whole app. VerifyInitBrindleOffer sets the flags before it raises
 * OnInit, so a listener can read the result from InitReady.
 */
#include "_Core/Scripts/Tracking/Offers/BrindleOfferInit.h"

#include "_Core/Scripts/PlayerData/UserData.h"

namespace brindle_offer {
namespace {

using kessor::UserData;

constexpr double userIdTimeoutSeconds = 20;
constexpr double userIdPollSeconds = 0.1;

AppStatic<bool> initReady;
AppStatic<bool> attAuthorized;

} // namespace

bool BrindleOfferInit::InitReady() {
    return *initReady;
}

bool BrindleOfferInit::ATTAuthorized() {
    return *attAuthorized;
}

void BrindleOfferInit::Describe(Fields& fields) {
    BootStep::Describe(fields);
    fields("enableDebugLogs", enableDebugLogs);
}

Task<> BrindleOfferInit::VerifyInitBrindleOffer() {
    try {
        const bool hasUserId = co_await VerifyUserDataAsync();
        *attAuthorized = true; // no platform that we run on asks for it
        *initReady = hasUserId;
        LogInfo("init ready: " + platform::ToText(InitReady()));
        if (!InitReady()) {
            LogWarning("User ID: " + UserData::UserId());
            LogWarning("ATTAuthorized: " + platform::ToText(ATTAuthorized()));
        }
    } catch (const std::exception& error) {
        LogError(error.what());
    }
    // This is reached after an exception too, which may leave the flags as they were. A listener
    // has to look at InitReady and not take the event itself for success.
    OnInit->Raise();
}

Task<bool> BrindleOfferInit::VerifyUserDataAsync() {
    if (UserData::UserId().empty()) {
        const Task<> timeout = platform::Delay(RealSeconds(userIdTimeoutSeconds));
        // WhenAny gives the position of the task that ended first, so 0 means that the time ran
        // out before an id appeared.
        if (co_await platform::WhenAny(timeout, WaitForUserDataAsync()) == 0) {
            LogWarning("verify UserData is time out! ");
            co_return false;
        }
    }
    LogSuccess("verify UserData success userId: " + UserData::UserId());
    co_return true;
}

Task<> BrindleOfferInit::WaitForUserDataAsync() {
    while (UserData::UserId().empty()) co_await RealSeconds(userIdPollSeconds);
}

} // namespace brindle_offer
