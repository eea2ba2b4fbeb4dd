#pragma once

#include "_Core/Scripts/Engine.h"

#include <string>
#include <vector>

namespace kessor {

/// The reminders that call an absent player back.
struct PushNotificationConfig {
    /// They fire at this hour of the day, and twelve hours later.
    int hourToPush = 8;
    int days = 7;
    /// Each reminder draws one of these. Without any there are no reminders.
    std::vector<std::string> contents;

    void Describe(Fields& fields) {
        fields("hourToPush", hourToPush);
        fields("days", days);
        fields("contents", contents);
    }
};

} // namespace kessor
