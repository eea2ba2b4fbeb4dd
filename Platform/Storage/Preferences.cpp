/*
 * Answers reads from a map in memory, which the store fills from the database when it is made. A
 * change goes into the map first, its key joins the set of unwritten keys, and one transaction
 * then writes the whole set. The setters catch an IoError and report it, while `Save` lets it
 * through; either way the keys stay in the set for the next try.
 */
#include "Platform/Storage/Preferences.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Errors.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/Database.h"
#include "Platform/Storage/SaveProblems.h"

#include <map>
#include <set>

namespace platform::Preferences {
namespace {

/// Every preference, read once, and the keys whose change the database does not have yet.
class Store {
public:
    Store() {
        Database& database = Database::Shared();
        database.EnsureTable("preferences", "key TEXT PRIMARY KEY, value");
        for (auto& row : database.Query("SELECT key, value FROM preferences")) {
            values_.emplace(row[0].AsText(), std::move(row[1]));
        }
    }

    const SqlValue* Find(std::string_view key) const {
        const auto found = values_.find(key);
        return found == values_.end() ? nullptr : &found->second;
    }

    void Set(std::string_view key, SqlValue value) {
        // The kinds are compared too, so a whole 1 and a decimal 1.0 differ and the change is
        // written.
        if (const SqlValue* present = Find(key); present && *present == value) return;
        values_.insert_or_assign(std::string(key), std::move(value));
        unwritten_.emplace(key);
        TryWrite();
    }

    void Remove(std::string_view key) {
        if (values_.erase(std::string(key)) == 0) return;
        unwritten_.emplace(key);
        TryWrite();
    }

    void Clear() {
        // The keys are noted before the map is emptied, since `Write` finds the rows to delete by
        // them.
        for (const auto& [key, value] : values_) unwritten_.insert(key);
        values_.clear();
        TryWrite();
    }

    void Write() {
        if (unwritten_.empty()) return;
        Database& database = Database::Shared();
        database.Transaction([&] {
            for (const std::string& key : unwritten_) {
                // The set holds names and the map says what to do: a key set and then removed
                // before a write ends as one DELETE.
                if (const SqlValue* value = Find(key)) {
                    database.Execute("INSERT INTO preferences VALUES (?1, ?2) ON CONFLICT DO UPDATE SET value = ?2",
                                     {key, *value});
                } else {
                    database.Execute("DELETE FROM preferences WHERE key = ?", {key});
                }
            }
        });
        // Inside a larger transaction these writes are kept only with it.
        database.WhenUndone([this, keys = unwritten_] { unwritten_.insert(keys.begin(), keys.end()); });
        // Reached only if the transaction did not raise, so a failed write leaves the set whole.
        // The handler above holds its own copy of the keys, which this does not empty.
        unwritten_.clear();
        // Saving works again only once these writes are kept, which inside a larger transaction is when it is.
        database.WhenKept(SaveProblems::Cleared);
    }

private:
    void TryWrite() {
        try {
            Write();
        } catch (const IoError& error) {
            SaveProblems::Report(error);
        }
    }

    std::map<std::string, SqlValue, std::less<>> values_;
    std::set<std::string> unwritten_;
};

AppStatic<Store> store;

// Gives null both for a missing key and for a value of another kind: after `SetFloat("a", 2)`,
// `GetInt("a", 7)` gives 7.
template <class Kind>
const Kind* FindAs(std::string_view key) {
    const SqlValue* value = store->Find(key);
    return value ? std::get_if<Kind>(&value->Get()) : nullptr;
}

} // namespace

bool HasKey(std::string_view key) {
    return store->Find(key) != nullptr;
}

int GetInt(std::string_view key, int fallback) {
    const auto* value = FindAs<std::int64_t>(key);
    return value ? static_cast<int>(*value) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const auto* value = FindAs<double>(key);
    return value ? static_cast<float>(*value) : fallback;
}

std::string GetText(std::string_view key, std::string_view fallback) {
    const auto* value = FindAs<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    store->Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    // A double holds each float exactly, so `GetFloat` casts back to the same number.
    store->Set(key, static_cast<double>(value));
}

void SetText(std::string_view key, std::string_view value) {
    store->Set(key, value);
}

void DeleteKey(std::string_view key) {
    store->Remove(key);
}

void DeleteAll() {
    store->Clear();
}

void Save() {
    // A store that was never made has nothing unwritten. The write comes before the sync, which
    // would otherwise miss keys left from a failed try.
    if (Store* opened = store.IfMade()) opened->Write();
    Database::SyncShared();
}

} // namespace platform::Preferences
