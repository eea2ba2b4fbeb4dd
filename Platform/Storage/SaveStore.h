#pragma once

#include "Platform/Core/Fields.h"

#include <string>
#include <string_view>

/// Saved records under names. An entry is replaced whole or not at all, and a failed write raises IoError. With a
/// password the entry is encrypted and authenticated: a wrong password or a changed byte raises CryptoError. Reading
/// an entry that does not exist raises MissingKeyError.
namespace platform::SaveStore {

bool Exists(std::string_view id);
void Delete(std::string_view id);

void Write(std::string_view id, std::string_view content, std::string_view password = {});
/// Without a password this gives the stored bytes, whatever they are.
std::string Read(std::string_view id, std::string_view password = {});

/// Copies an entry's stored bytes, readable or not, over another entry. Does nothing if there is no such entry.
void Copy(std::string_view fromId, std::string_view toId);
/// The same, but the copies made before move one place on first: `toId` to `toId.1`, `toId.1` to `toId.2`, and so
/// on, so that the last `kept` copies remain.
void CopyKeepingEarlier(std::string_view fromId, std::string_view toId, int kept);

/// A record, as the JSON of its field list.
template <class T>
void Save(std::string_view id, const T& record, std::string_view password = {}) {
    Write(id, ToJson(record).ToString(), password);
}

/// Reads over `record`. Raises FormatError or DataError when the entry is not such a record.
template <class T>
void LoadInto(std::string_view id, T& record, std::string_view password = {}) {
    ReadJson(JsonValue::Parse(Read(id, password)), record, Strictness::Stored, std::string(id));
}

template <class T>
T Load(std::string_view id, std::string_view password = {}) {
    T record{};
    LoadInto(id, record, password);
    return record;
}

} // namespace platform::SaveStore
