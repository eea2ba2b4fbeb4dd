/*
 * Requests the player's consent from the Android plug-in and distributes the answer.
 * UpdateConsentInfo sends the request, and OnCompleted parses the reply, stores it under a lock,
 * informs analytics and queues OnUpdateCompleted for the main thread. Storing comes before the
 * event, so a handler that calls PurposeConsentsResult finds the new answer.
 */
#include "_Core/Scripts/Tracking/ConsentInfoUpdator.h"

#include "_Core/Scripts/Backend/FirebaseManager.h"
#include "_Core/Scripts/Foundation/AndroidUtil.h"
#include "_Core/Scripts/Foundation/MainThreadDispatcher.h"

#include <algorithm>
#include <mutex>

namespace kessor {
namespace {

// The plug-in sends its answer to the object of this name.
constexpr char receiverName[] = "ConsentInfoUpdator";
constexpr std::string_view levelPlayProvider = "2878";

struct LastAnswer {
    std::mutex lock;
    ConsentInfoUpdator::ConsentResults results;
};

AppStatic<LastAnswer> lastAnswer;

} // namespace

ConsentInfoUpdator::ConsentResults::ConsentResults(std::string_view result) {
    // An answer of "110|2~12.34" gives the purposes "110" and the additional consent "2~12.34".
    const auto parts = platform::Split(result, '|');
    purposeConsents = parts[0];
    if (parts.size() > 1) addTlConsent = parts[1];
    // Worked out once from addTlConsent, which must be filled by now; later changes to that text
    // do not update the flag.
    IsLevelPlayConsent = CheckLevelPlayConsent();
}

bool ConsentInfoUpdator::ConsentResults::CheckPurposeConsentsAt(int id) const {
    // Purpose 1 is at index 0. With "101", purposes 1 and 3 are given, 2 is refused, and 4 is out
    // of range and counts as refused.
    return id >= 1 && id <= std::ssize(purposeConsents) && purposeConsents[static_cast<std::size_t>(id - 1)] == '1';
}

bool ConsentInfoUpdator::ConsentResults::CheckLevelPlayConsent() const {
    auto parts = platform::Split(addTlConsent, '~');
    if (parts.size() < 2 || (parts[0] != "1" && parts[0] != "2")) return false;
    // Turns other separators into dots, so "12,34" is split as well. Ids are compared whole, and
    // parts after a second "~" are ignored: "2~41.2878~dv.99" passes because of its middle part.
    std::ranges::replace_if(parts[1], [](char c) { return c < '0' || c > '9'; }, '.');
    return std::ranges::count(platform::Split(parts[1], '.'), levelPlayProvider) > 0;
}

ConsentInfoUpdator::ConsentResults ConsentInfoUpdator::PurposeConsentsResult() {
    // The result is copied under the lock, so a later answer cannot change it in the caller's
    // hands.
    const std::lock_guard guard(lastAnswer->lock);
    return lastAnswer->results;
}

void ConsentInfoUpdator::Describe(Fields& fields) {
    SingletonMono::Describe(fields);
    fields.Operation("OnCompleted", this, &ConsentInfoUpdator::OnCompleted);
}

void ConsentInfoUpdator::FirstFrame() {
    SingletonMono::FirstFrame();
    Object().SetName(receiverName);
}

void ConsentInfoUpdator::UpdateConsentInfo() {
    Object().SetName(receiverName); // the answer may come before the first frame
    AndroidUtil::CallJavaStaticMethod(androidClassName, "UpdateConsentInfo");
}

void ConsentInfoUpdator::OnCompleted(const std::string& result) {
    const ConsentResults results(result);
    {
        const std::lock_guard guard(lastAnswer->lock);
        lastAnswer->results = results;
    }
    // An answer without purposes leaves analytics as it was, but the completion is still raised.
    if (results.HavePurposeConsents()) {
        const auto given = [&](int purpose) { return results.CheckPurposeConsentsAt(purpose); };
        // The boot waits for the completion, so failing analytics must not cost it that.
        platform::Guarded([&] {
            // "1011001" makes the four arguments true; "1000000" makes the first two true and the
            // others false.
            FirebaseManager::UpdateConsentStatus(given(1), given(1), given(1) && given(7), given(3) && given(4));
        });
    }
    // The event is copied now, so a handler added before the main thread runs this is not called
    // for this answer.
    MainThreadDispatcher::Enqueue([handlers = *OnUpdateCompleted] { handlers.Raise(); });
}

} // namespace kessor
