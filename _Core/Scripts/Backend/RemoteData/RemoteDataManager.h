#pragma once

#include "_Core/Scripts/Backend/RemoteData/BaseRemoteData.h"

#include <memory>
#include <string>
#include <vector>

namespace kessor::remotedata {

/// The registry of the cloud mirror. For each type of remote data it holds a factory, the one fetched object, and the
/// updaters to tell when that object arrives.
class RemoteDataManager {
public:
    using Updaters = std::vector<std::shared_ptr<BaseRemoteDataUpdater>>;

    /// The first factory of a type stays.
    template <class T>
    static void SetFactory(std::shared_ptr<BaseRemoteDataFactory> factory) {
        SetFactory(typeid(T), std::move(factory));
    }

    template <class T>
    static void RegisterUpdater(std::shared_ptr<BaseRemoteDataUpdater> updater) {
        RegisterUpdater(typeid(T), std::move(updater));
    }

    template <class T>
    static Updaters GetUpdaters() {
        return GetUpdaters(typeid(T));
    }

    /// Raises ArgumentError until the object has been fetched or created.
    template <class T>
    static std::shared_ptr<T> Get() {
        return std::static_pointer_cast<T>(Get(RemoteDataType::Of<T>()));
    }

    /// The cached object; else the stored one or a new one, of which the updaters are told. When the read fails,
    /// nothing is created, cached or told.
    template <class T>
    static Task<std::shared_ptr<T>> GetOrCreate(const std::string& key, const std::string& userId) {
        return Narrowed<T>(GetOrCreate(RemoteDataType::Of<T>(), key, userId));
    }

    /// Sends the pending changes of every cached object.
    static void Update();
    /// Forgets the cached objects and the updaters. The factories stay.
    static void CleanUp();
    /// Deletes the stored form of every cached object. The cache keeps them.
    static Task<> DeleteAll();

private:
    static void SetFactory(std::type_index type, std::shared_ptr<BaseRemoteDataFactory> factory);
    static void RegisterUpdater(std::type_index type, std::shared_ptr<BaseRemoteDataUpdater> updater);
    static Updaters GetUpdaters(std::type_index type);
    static std::shared_ptr<BaseRemoteData> Get(const RemoteDataType& type);
    static RemoteDataTask GetOrCreate(RemoteDataType type, std::string key, std::string userId);
};

} // namespace kessor::remotedata
