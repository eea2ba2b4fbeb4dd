#pragma once

#include "Platform/Services/DocumentStore.h"
#include "Platform/Services/Local/LocalService.h"

namespace platform {

/// Cloud documents in the device's database.
class LocalDocumentStore final : public DocumentStore, public LocalService {
public:
    LocalDocumentStore() : LocalService(Reach::OverNetwork) {}

    Task<std::optional<JsonValue>> Read(DocumentAddress address) override;
    Task<> Write(DocumentAddress address, JsonValue fields) override;
    Task<> Update(DocumentAddress address, JsonValue::Object valuesByPath) override;
    Task<> Delete(DocumentAddress address) override;
    bool SetAside(const DocumentAddress& address, const JsonValue& read, std::string_view problem) override;

    /// The server's side: at once, unnoted, and whatever the fault.
    std::optional<JsonValue> Stored(const DocumentAddress& address) const;
    void SetStored(const DocumentAddress& address, const JsonValue& fields);
};

} // namespace platform
