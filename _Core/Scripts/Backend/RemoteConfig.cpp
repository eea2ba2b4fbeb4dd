#include "_Core/Scripts/Backend/RemoteConfig.h"

#include "Platform/Core/Numbers.h"
#include "Platform/Core/Strings.h"
#include "Platform/Services/RemoteSettings.h"
#include "Platform/Services/ServiceError.h"

namespace kessor {
namespace {

std::optional<bool> ParseFlag(std::string_view text) {
    for (const char* word : {"1", "true", "t", "yes", "y", "on"}) {
        if (platform::EqualsIgnoringCase(text, word)) return true;
    }
    for (const char* word : {"0", "false", "f", "no", "n", "off", ""}) {
        if (platform::EqualsIgnoringCase(text, word)) return false;
    }
    return std::nullopt;
}

template <class T>
T Read(const std::string& key, T defaultValue, std::optional<T> (*parse)(std::string_view)) {
    auto& settings = platform::Service<platform::RemoteSettings>();
    try {
        if (const auto value = parse(settings.Value(key))) return *value;
        settings.SetDefault(key, platform::ToText(defaultValue));
        return defaultValue;
    } catch (const platform::ServiceError&) {
        return defaultValue;
    }
}

} // namespace

int RemoteConfig::GetInt(const std::string& key, int defaultValue) {
    return static_cast<int>(Read<std::int64_t>(key, defaultValue, &platform::ParseLong));
}

bool RemoteConfig::GetBool(const std::string& key, bool defaultValue) {
    return Read(key, defaultValue, &ParseFlag);
}

} // namespace kessor
