#pragma once

#include "Platform/Core/Service.h"
#include "Platform/Core/Task.h"

#include <string>

namespace platform {

/// Texts by key that the game's operators can change without a release. Activated values are kept on the device, so
/// those of an earlier run apply until this run's fetch has ended.
class RemoteSettings {
public:
    virtual ~RemoteSettings() = default;

    /// Ends in a later frame, with whether the values changed. A failure (ServiceError) leaves the old ones in force.
    virtual Task<bool> FetchAndActivate() = 0;

    /// The activated value, or else the default, or else the empty text.
    virtual std::string Value(const std::string& key) = 0;

    /// Adds to the defaults of this run.
    virtual void SetDefault(const std::string& key, const std::string& value) = 0;
};

} // namespace platform
