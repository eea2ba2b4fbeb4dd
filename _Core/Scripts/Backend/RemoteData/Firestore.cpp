#include "_Core/Scripts/Backend/RemoteData/Firestore.h"

#include <utility>

namespace kessor::remotedata {
namespace {

platform::DocumentStore& DB() {
    return platform::Service<platform::DocumentStore>();
}

std::shared_ptr<BaseFirestoreData> MakeDocument(const RemoteDataType& type, platform::DocumentAddress address) {
    auto data = std::dynamic_pointer_cast<BaseFirestoreData>(type.make());
    if (!data) {
        throw platform::ArgumentError(
            fmt::format("Can not create {0}. {0} must be sub class of BaseFirestoreData", type.name));
    }
    data->Document = std::move(address);
    return data;
}

Task<> LogFailureOf(Task<> request) {
    try {
        co_await request;
    } catch (...) {
        Log::Failure(std::current_exception());
    }
}

} // namespace

void BaseFirestoreData::Queue(std::string_view path, JsonValue value) {
    requests.Remove(path);
    requests.Add(std::string(path), std::move(value));
}

void BaseFirestoreData::AddRequests(const JsonValue::Object& valuesByPath) {
    for (const auto& [path, value] : valuesByPath) Queue(path, value);
}

void BaseFirestoreData::UploadData() {
    if (!requests.empty()) LogFailureOf(DB().Update(Document, std::exchange(requests, {})));
}

void BaseFirestoreData::UploadAll() {
    LogFailureOf(DB().Write(Document, platform::ToJson(*this)));
}

RemoteDataTask Firestore::Create(RemoteDataType type, std::string key, std::string userId) {
    const auto data = MakeDocument(type, {key, userId});
    co_await DB().Write(data->Document, platform::ToJson(*data));
    co_return data;
}

RemoteDataTask Firestore::Get(RemoteDataType type, std::string key, std::string userId) {
    const auto data = MakeDocument(type, {key, userId});
    // Never "none" for a document that cannot be read or used: the caller would replace it with a new one.
    std::optional<JsonValue> snapshot;
    try {
        snapshot = co_await DB().Read(data->Document);
    } catch (...) {
        Log::Failure(std::current_exception());
        throw;
    }
    if (!snapshot) co_return nullptr;
    try {
        platform::ReadJson(*snapshot, *data, platform::Strictness::Stored, type.name);
    } catch (const platform::Error& error) {
        // One that was read but does not fit would fail every start the same way: the store sets it aside, and says
        // so in the log, so that the next start makes a new one.
        if (!DB().SetAside(data->Document, *snapshot, error.what())) Log::Failure(std::current_exception());
        throw;
    }
    co_return data;
}

Task<> Firestore::Delete(const BaseRemoteData& data) {
    return DB().Delete({data.key, data.id});
}

} // namespace kessor::remotedata
