#pragma once

#include <string>

namespace kessor {

/// Reads remotely configured values. A read never fails: a value that does not fit gives the caller's default, which
/// also becomes the key's.
class RemoteConfig {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    /// A key without a value reads as false, whatever the default.
    static bool GetBool(const std::string& key, bool defaultValue = false);
};

} // namespace kessor
