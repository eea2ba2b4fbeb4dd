#pragma once

#include "_Core/Scripts/Backend/RemoteData/RemoteDataManager.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"
#include "_Core/Scripts/PlayerData/BaseUserData.h"

#include <functional>
#include <memory>

namespace kessor::remotedata {

template <class T>
using RemoteDataEvent = Event<T&>;

/// Passes the arrival of the document of type T on to one module, and keeps the document for it.
template <class T>
class RemoteDataUpdater final : public BaseRemoteDataUpdater {
public:
    /// A new updater, registered with the manager.
    static std::shared_ptr<RemoteDataUpdater> Create() {
        auto updater = std::make_shared<RemoteDataUpdater>();
        RemoteDataManager::RegisterUpdater<T>(updater);
        return updater;
    }

    /// Raises ArgumentError until the document has been fetched or created.
    T& RemoteData() {
        if (!_remoteData) _remoteData = RemoteDataManager::Get<T>();
        return *_remoteData;
    }
    /// Null until the document has reached this updater.
    T* BoundData() const { return _remoteData.get(); }

    void OnSync() override { onRemoteDataSync.Raise(RemoteData()); }
    void OnCreated() override { onRemoteDataCreated.Raise(RemoteData()); }

    RemoteDataEvent<T> onRemoteDataCreated;
    RemoteDataEvent<T> onRemoteDataSync;

private:
    std::shared_ptr<T> _remoteData;
};

/// Adds the cloud mirror to a module base. A module takes the document over, or fills a new one, in the two hooks, and
/// afterwards turns each of its own events into field updates:
///
///     void UserArena::OnLoad() {
///         Mirror(onLevelUp, &UserArena::MirrorLevel); // void MirrorLevel(FirestoreUserData& document, int level)
///     }
template <class T, std::derived_from<BaseUserData> Base>
class Remotable : public Base {
public:
    /// Asks for the hooks to run when the document arrives. A second call replaces the first.
    virtual void CreateRemoteUpdater() {
        DropRemoteUpdater();
        handler = RemoteDataUpdater<T>::Create();
        handler->onRemoteDataCreated.Add(this, &Remotable::OnRemoteDataCreated);
        handler->onRemoteDataSync.Add(this, &Remotable::OnRemoteDataSync);
    }

    /// Unbinds the module: no hook runs and nothing is queued any more.
    void DropRemoteUpdater() {
        if (!handler) return;
        handler->onRemoteDataCreated.Clear();
        handler->onRemoteDataSync.Clear();
        handler.reset();
    }

    /// Null without an updater. With one, raises ArgumentError until the document has arrived.
    T* RemoteData() const { return handler ? &handler->RemoteData() : nullptr; }

    /// The document to write changes into. Null, and never an error, while the mirror is off, the module is unbound
    /// or the document is still being fetched.
    T* MirroredDocument() const { return handler && GlobalConfig::StoreRemoteData() ? handler->BoundData() : nullptr; }

protected:
    /// The document was read: take over what it holds.
    virtual void OnRemoteDataSync(T& document) = 0;
    /// The document is new: write the module's state into it.
    virtual void OnRemoteDataCreated(T& document) = 0;

    /// Has `write` run whenever the event is raised while there is a MirroredDocument. It is a member of the module
    /// or a function, and takes the document followed by all of the event's arguments or none.
    template <class... Args, class Write>
    void Mirror(Event<Args...>& event, Write write) {
        event.Add(this, [this, write = Bound(write)](Args... args) {
            T* document = MirroredDocument();
            if (!document) return;
            if constexpr (std::is_invocable_v<decltype(write), T&, Args&...>) {
                write(*document, args...);
            } else {
                write(*document);
            }
        });
    }

private:
    template <class Member, class Module>
    auto Bound(Member Module::* member) {
        return std::bind_front(member, static_cast<Module*>(this));
    }
    static auto Bound(auto function)
        requires(!std::is_member_pointer_v<decltype(function)>)
    {
        return function;
    }

    std::shared_ptr<RemoteDataUpdater<T>> handler;
};

/// Base of a module that is mirrored to a cloud document of type T. One that is not saved locally is not mirrored.
template <class T>
class RemotableUserData : public Remotable<T, BaseUserData> {
public:
    void CreateRemoteUpdater() override {
        if (this->saveLocally) Remotable<T, BaseUserData>::CreateRemoteUpdater();
    }
};

} // namespace kessor::remotedata
