/*
 * Keeps named entries as blobs in one table of the shared database, sealed if a password is given.
 * Reads and writes reach the database through `Saves`, which makes the table before the first
 * statement that needs it. Copies move the stored bytes as they are, so a sealed entry stays
 * sealed and copying needs no password.
 */
#include "Platform/Storage/SaveStore.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Crypto/Ciphers.h"
#include "Platform/Storage/Database.h"
#include "Platform/Storage/KeptCopies.h"

#include <fmt/core.h>

namespace platform::SaveStore {
namespace {

AppStatic<bool> hasTable;

Database& Saves() {
    Database& database = Database::Shared();
    // The flag is set after `EnsureTable` returns, so if that raises, the next call tries again.
    if (!*hasTable) {
        database.EnsureTable("saves", "id TEXT PRIMARY KEY, content BLOB NOT NULL");
        *hasTable = true;
    }
    return database;
}

std::optional<SqlValue> Find(std::string_view id) {
    return Saves().QueryValue("SELECT content FROM saves WHERE id = ?", {id});
}

void Put(std::string_view id, SqlValue content) {
    Saves().Execute("INSERT INTO saves VALUES (?1, ?2) ON CONFLICT DO UPDATE SET content = ?2",
                    {id, std::move(content)});
}

} // namespace

bool Exists(std::string_view id) {
    return Saves().QueryValue("SELECT 1 FROM saves WHERE id = ?", {id}).has_value();
}

void Delete(std::string_view id) {
    Saves().Execute("DELETE FROM saves WHERE id = ?", {id});
}

void Write(std::string_view id, std::string_view content, std::string_view password) {
    Put(id, password.empty() ? ToBytes(content) : Seal(ToBytes(content), password));
}

std::string Read(std::string_view id, std::string_view password) {
    const auto stored = Find(id);
    if (!stored) throw MissingKeyError("There is no saved entry \"" + std::string(id) + '"');
    return password.empty() ? FromBytes(stored->AsBytes()) : FromBytes(Unseal(stored->AsBytes(), password));
}

void Copy(std::string_view fromId, std::string_view toId) {
    if (auto stored = Find(fromId)) Put(toId, std::move(*stored));
}

void CopyKeepingEarlier(std::string_view fromId, std::string_view toId, int kept) {
    // Without this, a missing entry would still shift the copies, and the oldest would be dropped
    // with nothing new to take the first place.
    if (!Exists(fromId)) return;
    const KeptCopies copies{std::string(toId), kept, [](const std::string& id) { return Exists(id); },
                            [](const std::string& from, const std::string& to) { Copy(from, to); },
                            [](const std::string& id) { Delete(id); }};
    copies.MakeRoom();
    // `MakeRoom` leaves the newest copy under `toId` as well as under `toId.1`; this overwrites
    // the first of the two.
    Copy(fromId, toId);
}

} // namespace platform::SaveStore
