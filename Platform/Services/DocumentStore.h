#pragma once

#include "Platform/Core/DateTime.h"
#include "Platform/Core/JsonValue.h"
#include "Platform/Core/Service.h"
#include "Platform/Core/Task.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct DocumentAddress {
    std::string collection;
    std::string id;

    bool operator==(const DocumentAddress&) const = default;
};

/// The cloud's documents: trees of plain values, each under an id in a collection. Requests take effect in the order
/// they were made. Every task ends on the main thread in a later frame, with ServiceError if the request failed.
/// A number keeps its value but not its kind: a whole real may be read back as an integer.
class DocumentStore {
public:
    virtual ~DocumentStore() = default;

    /// None only when the document does not exist; a read that fails, fails the task.
    virtual Task<std::optional<JsonValue>> Read(DocumentAddress address) = 0;

    /// Creates the document or replaces all of it. `fields` is an object.
    virtual Task<> Write(DocumentAddress address, JsonValue fields) = 0;

    /// Sets the values at dotted paths ("Shops.3.ShopItems"), in order and all or none. Parents that are missing or
    /// null are created. Fails when the document does not exist.
    virtual Task<> Update(DocumentAddress address, JsonValue::Object valuesByPath) = 0;

    /// Deleting a document that does not exist succeeds.
    virtual Task<> Delete(DocumentAddress address) = 0;

    /// For a reader that cannot use the document that it read. Where the store holds that very document, it keeps its
    /// text in a file of its own and drops it, with one error in the log that names the problem and the file, so that
    /// the next read finds none and the reader starts afresh; the answer says whether it did. An answer spoilt on its
    /// way is not what the store holds, and is the reader's to log. At once, and never fails.
    virtual bool SetAside(const DocumentAddress& address, const JsonValue& read, std::string_view problem) = 0;
};

/// A moment as a document holds it, distinct from any number or text.
JsonValue ToTimestamp(DateTime utc);
/// The moment in UTC, or none for a value that is no timestamp.
std::optional<DateTime> FromTimestamp(const JsonValue& value);

} // namespace platform
