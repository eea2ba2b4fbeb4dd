/*
 * Keeps a list of requested notifications in memory and turns it, together with the configured
 * reminders, into device notifications when the player leaves. Adding or removing an entry changes
 * only the list; the device hears of it at the next loss of focus or quit. SendNotification and
 * CancelNotification bypass the list and act on the device directly.
 */
#include "_Core/Scripts/Backend/Device/PushNotification.h"

#include "Platform/Scene/Application.h"
#include "Platform/Services/Notifications.h"
#include "_Core/Scripts/Foundation/ThirdPartyConfig.h"

#include <algorithm>
#include <limits>

namespace kessor {
namespace {

constexpr int kHoursBetweenReminders = 12;

platform::Notifications& Device() {
    return platform::Service<platform::Notifications>();
}

} // namespace

// Registers the channel that SendNotification uses by default. Recent Android shows nothing for a
// channel that does not exist, so this has to run before the first notification is sent.
void PushNotification::Init() {
    ClearAll();
    Device().RegisterChannel({.id = DEFAULT_CHANNEL_ID,
                              .name = "Default",
                              .description = "Default Notification Channel",
                              .showsBadge = true,
                              .usesLights = true,
                              .vibrates = true});
}

void PushNotification::ClearAll() {
    Ins()->ClearAll_Internal();
}

int PushNotification::AddNotification(std::string title, std::string message, DateTime fireTime) {
    return Add({.Title = std::move(title), .Message = std::move(message), .FireTime = fireTime});
}

int PushNotification::AddNotification(std::string title, std::string message, int secondsDelay) {
    return Add({.Title = std::move(title),
                .Message = std::move(message),
                .Method = NotificationMethod::DelayAfterBackground,
                .Seconds = secondsDelay});
}

// The id is the game's own handle for the list entry, drawn at random. It is not the device's id
// that SendNotification gives, so it fits RemoveNotification and not CancelNotification.
int PushNotification::Add(GameNotification notification) {
    notification.Id = Random::Int(1, std::numeric_limits<int>::max());
    return notifications->emplace_back(std::move(notification)).Id;
}

// An unknown id is ignored. A notification already handed to the device is not withdrawn here.
void PushNotification::RemoveNotification(int notificationId) {
    const auto entry = std::ranges::find(*notifications, notificationId, &GameNotification::Id);
    if (entry != notifications->end()) notifications->erase(entry);
}

int PushNotification::SendNotification(std::string title, std::string message, DateTime fireTime,
                                       std::optional<TimeSpan> repeatInterval, std::string channel) {
    return Device().Schedule({.channel = std::move(channel),
                              .title = std::move(title),
                              .text = std::move(message),
                              .fireTime = fireTime,
                              .repeatInterval = repeatInterval,
                              .smallIcon = "notify_icon_small",
                              .bigText = true,
                              .removedWhenTapped = true});
}

void PushNotification::CancelNotification(int id) {
    Device().Cancel(id);
}

void PushNotification::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("ManualClearNotification", ManualClearNotification);
}

// Clearing comes first in both directions. Losing the focus and then quitting runs this twice, and
// the clearing lets the second schedule replace the first instead of doubling it.
void PushNotification::WhenFocused(bool focused) {
    ClearAll_Internal();
    if (!focused) ScheduleNotifications();
}

void PushNotification::ClearAll_Internal() const {
    if (!ManualClearNotification) Device().CancelAll();
}

void PushNotification::ScheduleNotifications() {
    const DateTime now = DateTime::Now();
    ScheduleReminders(now);
    for (const GameNotification& entry : *notifications) {
        if (entry.Method == NotificationMethod::DelayAfterBackground) {
            // The delay counts from this departure, not from when the entry was added: 600 seconds
            // fires at 14:10 after leaving at 14:00, and at 15:10 after leaving again at 15:00.
            SendNotification(entry.Title, entry.Message, now.AddSeconds(entry.Seconds));
        } else if (entry.FireTime > now) {
            // A date that has passed is skipped, but its entry stays in the list until it is
            // removed.
            SendNotification(entry.Title, entry.Message, entry.FireTime);
        }
    }
}

void PushNotification::ScheduleReminders(DateTime now) {
    const PushNotificationConfig& config = ThirdPartyConfig::Ins()->pushNotiConfig;
    // Besides avoiding a draw from an empty list below, this also leaves out the test
    // notification.
    if (config.contents.empty()) return;
    const std::string& title = platform::Application::Setup().productName;

    if (Log::IsEnabled()) {
        // Integer division rounds down to a multiple of five before adding five: minute 32 gives
        // 35, and 35 gives 40. Minute 58 gives 60, which AddMinutes carries into the next hour.
        const int nextFiveMinuteMark = now.Minute() / 5 * 5 + 5;
        SendNotification(title, "This is Test Notification Message called when debug log is enabled",
                         now.Date().AddHours(now.Hour()).AddMinutes(nextFiveMinuteMark));
    }

    // Today's evening reminder is left out once it is past, or so near that the player has only just gone.
    DateTime time = now.Date().AddHours(config.hourToPush + kHoursBetweenReminders);
    // With hourToPush at 8 the first candidate is 20:00. Leaving at 18:30 keeps it, as 20 - 18 is
    // 2; leaving at 19:05 or 21:00 gives 1 or -1 and moves the start to 8:00 tomorrow.
    if (time.Hour() - now.Hour() <= 1) time = time.AddHours(kHoursBetweenReminders);
    // Two reminders a day, twelve hours apart: 7 days make 14, each with its own random text.
    for (int sent = 0; sent < 2 * config.days; ++sent) {
        SendNotification(title, config.contents[Random::Int(0, static_cast<int>(config.contents.size()))], time);
        time = time.AddHours(kHoursBetweenReminders);
    }
}

} // namespace kessor
