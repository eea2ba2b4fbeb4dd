#include "Platform/Services/Local/ServiceRecords.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Notices.h"
#include "Platform/Storage/Database.h"

namespace platform::ServiceRecords {
namespace {

AppStatic<bool> tableMade;
AppStatic<bool> damageTold;

Database& Opened() {
    Database& database = Database::Shared();
    if (!*tableMade) {
        database.EnsureTable("service_records", "kind TEXT, id TEXT, body TEXT, PRIMARY KEY (kind, id)");
        *tableMade = true;
    }
    return database;
}

// The record is kept out of the table only once its text is safe in its own file.
void SetAside(std::string_view kind, std::string_view id, const std::string& body, std::string_view problem) {
    Database& database = Opened();
    try {
        const auto kept = database.KeepDamaged(fmt::format("{}-{}", kind, id), body);
        database.Execute("DELETE FROM service_records WHERE kind = ? AND id = ?", {kind, id});
        Log::Error("The {} record \"{}\" is damaged ({}), so it is set aside; its text is kept in {}", kind, id,
                   problem, kept.string());
        // Once in a run: a damaged file tends to take several records with it.
        if (!std::exchange(*damageTold, true)) {
            Notices::Post({"Saved data damaged", fmt::format("A part of your saved data was damaged, and is set "
                                                             "aside. Its text is kept as\n{}",
                                                             Database::PlaceInLines(kept))});
        }
    } catch (const IoError& error) {
        Log::Error("The {} record \"{}\" is damaged ({}), and is passed over: {}", kind, id, problem, error.what());
    }
}

// A damaged row may hold bytes, or nothing, where its text should be.
std::string TextOf(const SqlValue& body) {
    const auto* bytes = std::get_if<Bytes>(&body.Get());
    return bytes ? FromBytes(*bytes) : body.IsNull() ? std::string() : body.AsText();
}

std::optional<SqlValue> BodyOf(std::string_view kind, std::string_view id) {
    return Opened().QueryValue("SELECT body FROM service_records WHERE kind = ? AND id = ?", {kind, id});
}

std::optional<JsonValue> Read(std::string_view kind, std::string_view id, const SqlValue& body, const Check& check) {
    const std::string text = TextOf(body);
    try {
        JsonValue record = JsonValue::Parse(text);
        if (check) check(record);
        return record;
    } catch (const IoError&) {
        throw;
    } catch (const Error& error) {
        SetAside(kind, id, text, error.what());
        return std::nullopt;
    }
}

} // namespace

void MustBeObject(const JsonValue& record) {
    static_cast<void>(record.AsObject());
}

std::optional<JsonValue> Find(std::string_view kind, std::string_view id, const Check& check) {
    const auto body = BodyOf(kind, id);
    if (!body) return std::nullopt;
    return Read(kind, id, *body, check);
}

std::vector<JsonValue> All(std::string_view kind, const Check& check) {
    std::vector<JsonValue> records;
    for (const auto& row :
         Opened().Query("SELECT id, body FROM service_records WHERE kind = ? ORDER BY rowid", {kind})) {
        if (auto record = Read(kind, row[0].AsText(), row[1], check)) records.push_back(std::move(*record));
    }
    return records;
}

void SetAside(std::string_view kind, std::string_view id, std::string_view problem) {
    if (const auto body = BodyOf(kind, id)) SetAside(kind, id, TextOf(*body), problem);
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
