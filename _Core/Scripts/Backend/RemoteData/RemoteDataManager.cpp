/*
 * Keeps one remote object per type and brings it in through that type's factory. GetOrCreate needs
 * the factory to be set first, and tells the updaters only when the object arrives, not when it
 * comes from the cache. An updater should therefore be registered before the first fetch.
 */
#include "_Core/Scripts/Backend/RemoteData/RemoteDataManager.h"

#include <algorithm>

namespace kessor::remotedata {
namespace {

AppStatic<OrderedMap<std::type_index, std::shared_ptr<BaseRemoteData>>> remoteDatas;
AppStatic<OrderedMap<std::type_index, std::shared_ptr<BaseRemoteDataFactory>>> factories;
AppStatic<OrderedMap<std::type_index, RemoteDataManager::Updaters>> dataUpdaters;

} // namespace

void RemoteDataManager::SetFactory(std::type_index type, std::shared_ptr<BaseRemoteDataFactory> factory) {
    if (!factories->Contains(type)) factories->Add(type, std::move(factory));
}

void RemoteDataManager::RegisterUpdater(std::type_index type, std::shared_ptr<BaseRemoteDataUpdater> updater) {
    Updaters& updaters = (*dataUpdaters)[type];
    // Compared by pointer: the same updater registered twice would otherwise be told twice.
    if (std::ranges::find(updaters, updater) == updaters.end()) updaters.push_back(std::move(updater));
}

RemoteDataManager::Updaters RemoteDataManager::GetUpdaters(std::type_index type) {
    return dataUpdaters->GetOr(type);
}

std::shared_ptr<BaseRemoteData> RemoteDataManager::Get(const RemoteDataType& type) {
    if (auto data = remoteDatas->GetOr(type.id)) return data;
    throw platform::ArgumentError(fmt::format("RemoteData with type {} does not exist!", type.name));
}

RemoteDataTask RemoteDataManager::GetOrCreate(RemoteDataType type, std::string key, std::string userId) {
    if (auto cached = remoteDatas->GetOr(type.id)) co_return cached;

    const auto factory = factories->GetOr(type.id);
    if (!factory) throw platform::ArgumentError("Can not find Factory with " + type.name);

    auto data = co_await factory->Get(type, key, userId);
    // Null means that nothing is stored, and it alone leads to Create. A failed read leaves as an
    // exception on the line above.
    const bool isNew = !data;
    if (isNew) data = co_await factory->Create(type, key, userId);
    if (!data) throw platform::NullReferenceError("Can not create instance of " + type.name);

    // Must come before the updaters are told: RemoteDataUpdater fetches the object through Get,
    // which raises an error while the cache lacks it.
    remoteDatas->Set(type.id, data);
    // The loop runs over a copy of the list, so a hook may register another updater without
    // disturbing it. That one is not told of this arrival.
    for (const auto& updater : GetUpdaters(type.id)) {
        if (isNew) {
            updater->OnCreated();
        } else {
            updater->OnSync();
        }
    }
    // Firestore::Delete builds the document's address from these two.
    data->key = key;
    data->id = userId;
    co_return data;
}

void RemoteDataManager::Update() {
    for (const auto& [type, data] : *remoteDatas) data->UploadData();
}

void RemoteDataManager::CleanUp() {
    // Modules may still hold their updaters and documents. To hear of the next arrival they have
    // to register again.
    remoteDatas->Clear();
    dataUpdaters->Clear();
}

Task<> RemoteDataManager::DeleteAll() {
    // The types come from the factories, so At finds each one. A type without a cached object is
    // skipped, which means that a CleanUp beforehand leaves nothing to delete. Deletions run one
    // after another, and an exception ends the loop.
    for (const std::type_index type : factories->Keys()) {
        if (const auto data = remoteDatas->GetOr(type)) co_await factories->At(type)->Delete(*data);
    }
}

} // namespace kessor::remotedata
