#include "_Core/Scripts/Backend/RemoteConfig.h"

namespace kessor {
namespace {

AppStatic<std::unique_ptr<RemoteConfigProvider>> configProvider;

} // namespace

void RemoteConfig::Init() {
    *configProvider = std::make_unique<FirebaseConfigProvider>();
    Provider().Init();
}

int RemoteConfig::GetInt(const std::string& key, int defaultValue) {
    return Provider().GetInt(key, defaultValue);
}

std::int64_t RemoteConfig::GetLong(const std::string& key, std::int64_t defaultValue) {
    return Provider().GetLong(key, defaultValue);
}

double RemoteConfig::GetDouble(const std::string& key, double defaultValue) {
    return Provider().GetDouble(key, defaultValue);
}

std::string RemoteConfig::GetString(const std::string& key, const std::string& defaultValue) {
    return Provider().GetString(key, defaultValue);
}

bool RemoteConfig::GetBool(const std::string& key, bool defaultValue) {
    return Provider().GetBool(key, defaultValue);
}

RemoteConfigProvider& RemoteConfig::Provider() {
    // Created on first use, so callers never meet a null provider. Init later replaces it, so
    // don't keep the returned reference across Init.
    if (!*configProvider) *configProvider = std::make_unique<DefaultsConfigProvider>();
    return **configProvider;
}

} // namespace kessor
