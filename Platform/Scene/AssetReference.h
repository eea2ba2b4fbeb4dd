#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Core/Task.h"
#include "Platform/Scene/Resources.h"

#include <memory>
#include <string>

namespace platform {

/// One on-demand load. It ends on a later frame; one that fails is logged and ends without a result. Copies share the
/// load, and a handle can be awaited.
class LoadHandle {
public:
    /// False for a handle that no load stands behind.
    bool IsValid() const { return load_ != nullptr; }
    bool IsDone() const { return load_ && load_->finished.IsDone(); }

    /// Null until the load is done, and when it gave nothing that is a T.
    template <class T = Resource>
    std::shared_ptr<T> Result() const {
        return IsDone() ? std::dynamic_pointer_cast<T>(AsTask().Result()) : nullptr;
    }

    /// Both raise NullReferenceError for an invalid handle.
    Event<const LoadHandle&>& Completed() const { return Deref(load_).completed; }
    Task<std::shared_ptr<Resource>> AsTask() const { return Deref(load_).finished.AsTask(); }

private:
    friend class AssetReference;

    struct Load {
        TaskSource<std::shared_ptr<Resource>> finished;
        Event<const LoadHandle&> completed;
    };

    std::shared_ptr<Load> load_;
};

/// Names a resource without loading it. It is stored as its key, which is the resource's path.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string key) : key_(std::move(key)) {}

    const std::string& Key() const { return key_; }
    /// The latest load; invalid before the first.
    const LoadHandle& CurrentHandle() const { return handle_; }

    /// An object template arrives as a Template.
    template <std::derived_from<Resource> T = Resource>
    LoadHandle LoadAsync() const {
        return Start([](const std::string& key) -> std::shared_ptr<Resource> { return Resources::Load<T>(key); });
    }

private:
    LoadHandle Start(Resources::Loader load) const;

    std::string key_;
    mutable LoadHandle handle_;
};

DECLARE_CODEC(AssetReference);

} // namespace platform
