#pragma once

#include "_Core/Scripts/Backend/RemoteConfigProvider.h"

namespace kessor {

/// Reads remotely configured values. A number that is absent or does not fit gives the caller's default, which also
/// becomes the key's. Before `Init`, every read gives the default.
class RemoteConfig {
public:
    static void Init();

    /// The low 32 bits of the value.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);
    static double GetDouble(const std::string& key, double defaultValue = 0);
    /// A key without a value reads as empty, whatever the default.
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    /// A key without a value reads as false, whatever the default.
    static bool GetBool(const std::string& key, bool defaultValue = false);

    /// Writes the fields that the key's JSON names over `defaultValue`, and returns that same object.
    template <class T>
    static std::shared_ptr<T> Get(const std::string& key, std::shared_ptr<T> defaultValue) {
        return Provider().Get(key, std::move(defaultValue));
    }

    template <class T>
    static std::shared_ptr<T> GetObject(const std::string& key, std::shared_ptr<T> defaultValue) {
        return Get(key, std::move(defaultValue));
    }

private:
    static RemoteConfigProvider& Provider();
};

} // namespace kessor
