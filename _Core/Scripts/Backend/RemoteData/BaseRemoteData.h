#pragma once

#include "_Core/Scripts/Engine.h"

#include <memory>
#include <string>
#include <typeindex>

// The contracts of the cloud mirror, free of any particular store.
namespace kessor::remotedata {

/// An object that mirrors something kept in the cloud. Its class is entered in the type registry.
class BaseRemoteData : public platform::Describable {
public:
    /// Sends the pending changes.
    virtual void UploadData() = 0;

    /// The collection's name.
    std::string key;
    /// The user id.
    std::string id;
};

/// A class of remote data as a value, so that code which is not a template can name it and make one.
struct RemoteDataType {
    template <std::derived_from<BaseRemoteData> T>
    static RemoteDataType Of() {
        return {typeid(T), platform::Types::SimpleNameOf(typeid(T)),
                []() -> std::shared_ptr<BaseRemoteData> { return std::make_shared<T>(); }};
    }

    std::type_index id;
    std::string name;
    std::shared_ptr<BaseRemoteData> (*make)();
};

using RemoteDataTask = Task<std::shared_ptr<BaseRemoteData>>;

template <class T>
Task<std::shared_ptr<T>> Narrowed(RemoteDataTask task) {
    co_return std::dynamic_pointer_cast<T>(co_await task);
}

/// Creates, reads and deletes remote data in one kind of store.
class BaseRemoteDataFactory {
public:
    virtual ~BaseRemoteDataFactory() = default;

    virtual RemoteDataTask Create(RemoteDataType type, std::string key, std::string userId) = 0;
    /// Yields null only when the data does not exist. A read that fails, fails the task.
    virtual RemoteDataTask Get(RemoteDataType type, std::string key, std::string userId) = 0;
    virtual Task<> Delete(const BaseRemoteData& data) = 0;

    template <class T>
    Task<std::shared_ptr<T>> Create(const std::string& key, const std::string& userId) {
        return Narrowed<T>(Create(RemoteDataType::Of<T>(), key, userId));
    }
    template <class T>
    Task<std::shared_ptr<T>> Get(const std::string& key, const std::string& userId) {
        return Narrowed<T>(Get(RemoteDataType::Of<T>(), key, userId));
    }
};

/// Hears that the remote data of one type has been read, or newly created.
class BaseRemoteDataUpdater {
public:
    virtual ~BaseRemoteDataUpdater() = default;

    virtual void OnSync() = 0;
    virtual void OnCreated() = 0;
};

/// A common base for a game's own cloud records, should it want one.
class BaseRemoteEntity {};

} // namespace kessor::remotedata
