#pragma once

#include "_Core/Scripts/Foundation/AssetReferenceExt.h"
#include "_Core/Scripts/Foundation/PoolSystem.h"

#include <exception>
#include <memory>
#include <vector>

namespace kessor {

/// An authored slot for an asset that is either given directly or loaded on demand. It never unloads.
template <class T>
class FlexibleAsset : public platform::Tracked {
public:
    bool useReference = false;
    std::shared_ptr<T> directAsset;
    platform::AssetReference assetReference;

    /// The direct asset, the loaded one, or null while there is neither.
    const std::shared_ptr<T>& Get() const {
        UpdateOrigin();
        return _origin;
    }
    operator std::shared_ptr<T>() const { return Get(); }

    /// Loads `assetReference`, whatever `useReference` says. Callers that ask meanwhile share the load, and one that
    /// gives nothing is tried again by the next call. A template is also entered in the pools, under its key.
    Task<> LoadAssetAsync() const {
        if (_origin) co_return;
        if (std::exchange(loading, true)) co_return co_await taskCompletionSources.emplace_back();

        std::exception_ptr failure;
        try {
            _origin = co_await LoadHandleExtension::GetAwaiter<T>(assetReference.LoadAsync<T>());
            if (const auto loaded = std::dynamic_pointer_cast<platform::Template>(_origin)) {
                PoolSystem::SetObject(assetReference.Key(), loaded->Root());
            }
        } catch (...) {
            failure = std::current_exception();
        }
        loading = false;
        for (const TaskSource<>& waiter : std::exchange(taskCompletionSources, {})) waiter.SetResult();
        if (failure) std::rethrow_exception(failure);
    }

    void Describe(Fields& fields) {
        fields("useReference", useReference);
        fields("directAsset", directAsset);
        fields("assetReference", assetReference);
    }

private:
    void UpdateOrigin() const {
        if (!_origin && !useReference) _origin = directAsset;
    }

    // A slot stands in a definition record, which everyone holds as const.
    mutable std::shared_ptr<T> _origin;
    mutable bool loading = false;
    mutable std::vector<TaskSource<>> taskCompletionSources;
};

} // namespace kessor
