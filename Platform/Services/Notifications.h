#pragma once

#include "Platform/Core/DateTime.h"
#include "Platform/Core/Service.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct NotificationChannel {
    enum class Importance { Low, Default, High };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    bool showsBadge = false;
    bool usesLights = false;
    bool vibrates = false;
    std::vector<std::int64_t> vibrationPattern;
    bool bypassesDoNotDisturb = false;
};

struct DeviceNotification {
    std::string channel;
    std::string title;
    std::string text;
    /// Local time.
    DateTime fireTime;
    std::optional<TimeSpan> repeatInterval;
    std::string smallIcon;
    bool bigText = false;
    bool removedWhenTapped = false;
};

/// Notifications that the device shows at a set time, while the game is not running too.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Returns the id by which it can be cancelled.
    virtual int Schedule(const DeviceNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    /// Both those that are pending and those in the tray.
    virtual void CancelAll() = 0;
};

} // namespace platform
