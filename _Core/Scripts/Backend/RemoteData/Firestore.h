#pragma once

#include "Platform/Services/DocumentStore.h"
#include "_Core/Scripts/Backend/RemoteData/BaseRemoteData.h"

#include <string>
#include <string_view>

namespace kessor::remotedata {

/// The in-memory copy of one cloud document, with a queue of field updates that wait for the next upload.
///
/// A request holds the value as it was when queued, so change a record first and queue it afterwards. Requests are
/// applied in the order of their latest queuing: of "Arena" and "Arena.Level", the later wins.
class BaseFirestoreData : public BaseRemoteData {
public:
    /// `field` is a dotted path. The value is a number, a text, a list, a record or a map of these.
    template <class Value>
    void AddRequest(std::string_view field, const Value& value) {
        if constexpr (std::convertible_to<const Value&, JsonValue>) {
            Queue(field, value);
        } else {
            Queue(field, platform::ToJson(value));
        }
    }
    template <class Value>
    void AddRequest(std::string_view field, std::string_view entryKey, const Value& value) {
        AddRequest(fmt::format("{}.{}", field, entryKey), value);
    }
    template <class Value>
    void AddRequest(std::string_view field, int entryKey, const Value& value) {
        AddRequest(field, platform::ToText(entryKey), value);
    }

    /// One request per entry, so that the map's other entries keep their stored values.
    template <class Key, class Value>
    void AddRequests(std::string_view field, const OrderedMap<Key, Value>& values) {
        for (const auto& [entryKey, value] : values) AddRequest(field, entryKey, value);
    }
    void AddRequests(const JsonValue::Object& valuesByPath);

    const JsonValue::Object& Requests() const { return requests; }

    /// Sends the queue as one update and empties it. An update that fails is logged, and lost.
    void UploadData() override;
    /// Writes the whole object over the document.
    void UploadAll();

    platform::DocumentAddress Document;

private:
    void Queue(std::string_view path, JsonValue value);

    JsonValue::Object requests;
};

/// Keeps remote data as documents of the application's document store.
class Firestore final : public BaseRemoteDataFactory {
public:
    using BaseRemoteDataFactory::Create;
    using BaseRemoteDataFactory::Get;

    RemoteDataTask Create(RemoteDataType type, std::string key, std::string userId) override;
    RemoteDataTask Get(RemoteDataType type, std::string key, std::string userId) override;
    Task<> Delete(const BaseRemoteData& data) override;
};

} // namespace kessor::remotedata
