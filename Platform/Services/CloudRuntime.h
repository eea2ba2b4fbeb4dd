#pragma once

#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/Service.h"
#include "Platform/Core/Task.h"

#include <functional>
#include <string>

namespace platform {

enum class DependencyStatus { Available, Missing, OutOfDate };
ENUM_NAMES(DependencyStatus, Available, Missing, OutOfDate)

/// What the cloud services need of the device before any of them is used.
class CloudRuntime {
public:
    virtual ~CloudRuntime() = default;

    /// Checks the device, repairs what it can, and calls `answer` later, from another thread. The task ends on the main
    /// thread after that; if the check itself breaks down, the task fails and `answer` is never called.
    virtual Task<> CheckDependencies(std::function<void(DependencyStatus)> answer) = 0;

    /// The secret that identifies this installation to the cloud. Never log it.
    virtual Task<std::string> InstallationToken(bool forceRefresh) = 0;
};

/// Messages pushed from the cloud. Its requests are not answered, and their failures are not reported.
class Messaging {
public:
    virtual ~Messaging() = default;

    virtual void SubscribeToTopic(const std::string& topic) = 0;
    virtual void RequestPermission() = 0;

    /// Raised on the main thread whenever the device is given a new registration token.
    Event<const std::string&> tokenReceived;
};

} // namespace platform
