#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// Where a store keeps the last few copies of something under one name: the newest under the name itself, the ones
/// before it under "name.1", "name.2" and so on. The store is reached through its own three operations, so that the
/// save store and the preferences share the rule.
struct KeptCopies {
    std::string name;
    int kept = 1;
    std::function<bool(const std::string& key)> exists;
    std::function<void(const std::string& from, const std::string& to)> copy;
    std::function<void(const std::string& key)> erase;

    /// The copy `earlier` places before the newest.
    std::string NameOf(int earlier) const;
    /// Moves each copy one place back and drops the oldest, so that a new one can take the name.
    void MakeRoom() const;
};

} // namespace platform
