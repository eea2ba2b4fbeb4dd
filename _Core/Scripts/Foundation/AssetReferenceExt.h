#pragma once

#include "Platform/Scene/AssetReference.h"
#include "_Core/Scripts/Engine.h"

#include <functional>
#include <memory>

/// A load seen as one of a T: awaiting it gives the asset, or null when the load gave no T.
template <class T>
class LoadHandleAwaiter {
public:
    explicit LoadHandleAwaiter(platform::LoadHandle handle) : asyncOperator(std::move(handle)) {}

    bool IsCompleted() const { return asyncOperator.IsDone(); }
    std::shared_ptr<T> GetResult() const { return asyncOperator.Result<T>(); }
    /// Runs at once if the load is done.
    void OnCompleted(platform::Owner owner, std::function<void()> continuation) const {
        asyncOperator.AsTask().WhenDone(owner, std::move(continuation));
    }

    Task<std::shared_ptr<T>> AsTask() const { return ResultOf(asyncOperator); }

private:
    static Task<std::shared_ptr<T>> ResultOf(platform::LoadHandle handle) {
        co_await handle;
        co_return handle.Result<T>();
    }

    platform::LoadHandle asyncOperator;
};

namespace LoadHandleExtension {

template <class T>
LoadHandleAwaiter<T> GetAwaiter(platform::LoadHandle handle) {
    return LoadHandleAwaiter<T>(std::move(handle));
}

} // namespace LoadHandleExtension

/// Gets a reference's asset, and loads it only if its latest load has not. The reference is read before the first wait,
/// so it need not outlive the call.
namespace AssetReferenceExt {

/// An asset of another kind that is already loaded fails the task with InvalidCastError.
template <class T>
Task<std::shared_ptr<T>> GetOrLoadAsync(const platform::AssetReference& reference) { // NOLINT(*-coroutine-parameters)
    const platform::LoadHandle current = reference.CurrentHandle();
    if (!current.Result()) co_return co_await LoadHandleExtension::GetAwaiter<T>(reference.LoadAsync<T>());
    if (!current.Result<T>()) throw platform::InvalidCastError(reference.Key() + " is an asset of another kind");
    co_return current.Result<T>();
}

/// The root of an object template; empty for anything else.
// NOLINTNEXTLINE(*-coroutine-parameters)
inline Task<Ref<SceneObject>> GetOrLoadAsync(const platform::AssetReference& reference) {
    platform::LoadHandle handle = reference.CurrentHandle();
    if (!handle.Result()) handle = reference.LoadAsync<platform::Template>();
    const auto loaded = co_await LoadHandleExtension::GetAwaiter<platform::Template>(handle);
    co_return loaded ? loaded->Root() : nullptr;
}

} // namespace AssetReferenceExt
