/*
 * Reads settings from the remote settings service and falls back to the caller's default. Init
 * fetches at once if FirebaseManager is ready, or else waits for its event. Number and flag reads
 * share Read, which fetches the text, parses it and registers the default when either step fails.
 * Reads don't wait for a fetch.
 */
#include "_Core/Scripts/Backend/RemoteConfigProvider.h"

#include "Platform/Services/RemoteSettings.h"
#include "Platform/Services/ServiceError.h"
#include "_Core/Scripts/Backend/FirebaseManager.h"

namespace kessor {
namespace {

platform::RemoteSettings& Instance() {
    return platform::Service<platform::RemoteSettings>();
}

// Turns a service failure into "no value", so a read falls back instead of throwing.
std::optional<std::string> TryRead(const std::string& key) {
    try {
        return Instance().Value(key);
    } catch (const platform::ServiceError&) {
        return std::nullopt;
    }
}

std::optional<bool> ParseFlag(std::string_view text) {
    for (const char* word : {"1", "true", "t", "yes", "y", "on"}) {
        if (platform::EqualsIgnoringCase(text, word)) return true;
    }
    for (const char* word : {"0", "false", "f", "no", "n", "off", ""}) {
        if (platform::EqualsIgnoringCase(text, word)) return false;
    }
    // A word from neither list, such as "maybe", counts as unreadable, and Read then uses the
    // default.
    return std::nullopt;
}

} // namespace

void FirebaseConfigProvider::Init() {
    if (FirebaseManager::Initialized()) {
        Fetch();
    } else {
        FirebaseManager::onInitialized->Add(this, &Fetch);
    }
}

Task<> FirebaseConfigProvider::Fetch() {
    bool changed = false;
    try {
        changed = co_await Instance().FetchAndActivate();
    } catch (const platform::ServiceError& error) {
        // Starting without a connection is ordinary, and the values of the last run still hold.
        Log::Warning("RemoteConfig - Fetch failed: {}", error.what());
        // Leaves without the notification below, so its listeners hear only of fetches that went
        // through.
        co_return;
    }
    FirebaseManager::NotifyRemoteConfigFetchedCompleted(changed);
}

void FirebaseConfigProvider::SetDefault(const std::string& key, const std::string& defaultValue) {
    Instance().SetDefault(key, defaultValue);
}

template <class T>
T FirebaseConfigProvider::Read(const std::string& key, T defaultValue, std::optional<T> (*parse)(std::string_view)) {
    const auto text = TryRead(key);
    if (const auto value = text ? parse(*text) : std::nullopt) return *value;
    // A text of "abc" read as a long with default 5 registers "5" for the key and returns 5.
    SetDefault(key, platform::ToText(defaultValue));
    return defaultValue;
}

int FirebaseConfigProvider::GetInt(const std::string& key, int defaultValue) {
    // The cast keeps the low 32 bits: 4294967297 comes back as 1.
    return static_cast<int>(GetLong(key, defaultValue));
}

std::int64_t FirebaseConfigProvider::GetLong(const std::string& key, std::int64_t defaultValue) {
    return Read(key, defaultValue, &platform::ParseLong);
}

double FirebaseConfigProvider::GetDouble(const std::string& key, double defaultValue) {
    return Read(key, defaultValue, &platform::ParseDouble);
}

bool FirebaseConfigProvider::GetBool(const std::string& key, bool defaultValue) {
    return Read(key, defaultValue, &ParseFlag);
}

std::string FirebaseConfigProvider::GetString(const std::string& key, const std::string& defaultValue) {
    if (const auto text = TryRead(key)) return *text;
    SetDefault(key, defaultValue);
    return defaultValue;
}

void FirebaseConfigProvider::Overwrite(const std::string& key, const Overwriter& overwrite) {
    if (!overwrite) throw platform::NullReferenceError("defaultValue must not null!");
    // Text that doesn't parse leaves the caller's object as it was.
    if (const auto json = JsonValue::TryParse(TryRead(key).value_or(""))) overwrite(*json);
}

} // namespace kessor
