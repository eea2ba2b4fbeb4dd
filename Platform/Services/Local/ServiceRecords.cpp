#include "Platform/Services/Local/ServiceRecords.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Storage/Database.h"

namespace platform::ServiceRecords {
namespace {

AppStatic<bool> tableMade;

Database& Opened() {
    Database& database = Database::Shared();
    if (!*tableMade) {
        database.EnsureTable("service_records", "kind TEXT, id TEXT, body TEXT, PRIMARY KEY (kind, id)");
        *tableMade = true;
    }
    return database;
}

} // namespace

std::optional<JsonValue> Find(std::string_view kind, std::string_view id) {
    const auto body = Opened().QueryValue("SELECT body FROM service_records WHERE kind = ? AND id = ?", {kind, id});
    if (!body) return std::nullopt;
    return JsonValue::Parse(body->AsText());
}

std::vector<JsonValue> All(std::string_view kind) {
    std::vector<JsonValue> records;
    for (const auto& row : Opened().Query("SELECT body FROM service_records WHERE kind = ? ORDER BY rowid", {kind})) {
        records.push_back(JsonValue::Parse(row[0].AsText()));
    }
    return records;
}

void Put(std::string_view kind, std::string_view id, const JsonValue& record) {
    Opened().Execute("INSERT INTO service_records VALUES (?, ?, ?) "
                     "ON CONFLICT (kind, id) DO UPDATE SET body = excluded.body",
                     {kind, id, record.ToString()});
}

void Remove(std::string_view kind, std::string_view id) {
    Opened().Execute("DELETE FROM service_records WHERE kind = ? AND id = ?", {kind, id});
}

} // namespace platform::ServiceRecords
