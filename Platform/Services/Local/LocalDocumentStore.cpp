/*
 * Keeps documents as service records, with one kind for each collection. Read, Write, Update and
 * Delete wait for their turn before they touch a record, so each works on the document as it is
 * after the wait. Stored and SetStored hold the rule that a document is a JSON object.
 */
#include "Platform/Services/Local/LocalDocumentStore.h"

#include "Platform/Core/Strings.h"
#include "Platform/Services/Local/ServiceRecords.h"
#include "Platform/Services/ServiceError.h"

namespace platform {
namespace {

std::string KindOf(const DocumentAddress& address) {
    if (address.collection.empty() || address.id.empty()) throw ServiceError("A document needs a collection and an id");
    return "document/" + address.collection;
}

JsonValue::Object Described(const DocumentAddress& address, JsonValue values = {}) {
    return {{"collection", address.collection}, {"id", address.id}, {"values", std::move(values)}};
}

// Walks down one key per step, making objects on the way. With "stats.level" and 5, {"stats": 1}
// becomes {"stats": {"level": 5}}: a plain value in the way is replaced, while neighbouring keys
// stay.
void SetAtPath(JsonValue& document, const std::string& path, const JsonValue& value) {
    JsonValue* place = &document;
    for (const std::string& key : Split(path, '.')) {
        if (key.empty()) throw ServiceError("The field path \"" + path + "\" has an empty step");
        if (!place->IsObject()) *place = JsonValue::Object{};
        place = &place->AsObject()[key];
    }
    *place = value;
}

} // namespace

Task<std::optional<JsonValue>> LocalDocumentStore::Read(DocumentAddress address) {
    if (co_await Turn("Read", Described(address))) co_return JsonValue("not a document");
    co_return Stored(address);
}

Task<> LocalDocumentStore::Write(DocumentAddress address, JsonValue fields) {
    co_await Turn("Write", Described(address, fields));
    // Replaces the whole document, unlike Update, which keeps the fields it is not given.
    SetStored(address, fields);
}

Task<> LocalDocumentStore::Update(DocumentAddress address, JsonValue::Object valuesByPath) {
    co_await Turn("Update", Described(address, valuesByPath));
    auto document = Stored(address);
    if (!document) throw ServiceError("There is no document to update in " + address.collection);
    // Applied to a copy that is stored once at the end, so a bad path leaves the stored document
    // as it was.
    for (const auto& [path, value] : valuesByPath) SetAtPath(*document, path, value);
    SetStored(address, *document);
}

Task<> LocalDocumentStore::Delete(DocumentAddress address) {
    co_await Turn("Delete", Described(address));
    ServiceRecords::Remove(KindOf(address), address.id);
}

bool LocalDocumentStore::SetAside(const DocumentAddress& address, const JsonValue& read, std::string_view problem) {
    // The document may have changed or gone since the caller read it, and then the problem no
    // longer concerns what is stored.
    if (Stored(address) != read) return false;
    ServiceRecords::SetAside(KindOf(address), address.id, problem);
    return true;
}

std::optional<JsonValue> LocalDocumentStore::Stored(const DocumentAddress& address) const {
    return ServiceRecords::Find(KindOf(address), address.id, ServiceRecords::MustBeObject);
}

void LocalDocumentStore::SetStored(const DocumentAddress& address, const JsonValue& fields) {
    if (!fields.IsObject()) throw ServiceError("A document must be an object");
    ServiceRecords::Put(KindOf(address), address.id, fields);
}

} // namespace platform
