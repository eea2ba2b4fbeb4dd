/*
 * Passes subscriptions on to the module's registry and writes the module to the local store, alone
 * or in one step with a claim.
 */
#include "_Core/Scripts/PlayerData/BaseUserData.h"

#include "_Core/Scripts/PlayerData/LocalData.h"

namespace kessor {

void BaseUserData::Subscribe(std::string_view scope, const ScopeHandler& handler, bool notify) {
    provider.Subcribe(scope, handler);
    // Calls only the new handler; going through the provider would also notify the scope's other
    // observers.
    if (notify) handler(*this);
}

void BaseUserData::Unsubscribe(const Ref<IObserver>& observer) {
    provider.Unsubscribe(observer);
}

void BaseUserData::Unsubscribe(std::string_view scope, const ScopeHandler& handler) {
    provider.Unsubscribe(scope, handler);
}

void BaseUserData::Save() {
    dirty = false;
    LocalData::Save(*this);
}

void BaseUserData::SaveClaim(const std::function<void()>& claim) {
    try {
        LocalData::SaveTogether([&] {
            claim();
            // Comes after the claim, so that the entry written holds what the claim changed.
            Save();
        });
    } catch (const platform::IoError& error) {
        Log::Error("A claim was not saved, and is saved with the next batch: {}", error.what());
    }
}

} // namespace kessor
