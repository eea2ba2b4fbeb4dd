/*
 * Loads the resource behind a key as work posted to the main thread, and stores a reference in
 * JSON as its bare key. Start returns the handle before the load has run.
 */
#include "Platform/Scene/AssetReference.h"

#include "Platform/Core/Log.h"

namespace platform {

LoadHandle AssetReference::Start(Resources::Loader load) const {
    handle_.load_ = std::make_shared<LoadHandle::Load>();
    // The work holds its own copies of handle and key, so it does not depend on this reference
    // staying alive.
    PostToMainThread([handle = handle_, key = key_, load] {
        std::shared_ptr<Resource> resource;
        Guarded([&] {
            resource = load(key);
            if (!resource) Log::Warning("There is no resource \"{}\" of the kind asked for", key);
        });
        handle.load_->finished.SetResult(resource);
        std::exchange(handle.load_->completed, {}).Raise(handle);
    });
    return handle_;
}

void Codec<AssetReference>::Read(const JsonValue& stored, AssetReference& value, DataContext& context) {
    std::string key;
    Codec<std::string>::Read(stored, key, context);
    value = AssetReference(std::move(key));
}

JsonValue Codec<AssetReference>::Write(const AssetReference& value, DataContext&) {
    return value.Key();
}

} // namespace platform
