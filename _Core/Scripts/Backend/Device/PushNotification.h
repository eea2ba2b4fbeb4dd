#pragma once

#include "_Core/Scripts/Foundation/SingletonMono.h"

#include <optional>
#include <string>
#include <vector>

namespace kessor {

enum class NotificationMethod { SpecificDate, DelayAfterBackground };

/// A notification that code has asked for, beside the reminders.
struct GameNotification {
    int Id = 0;
    std::string Title;
    std::string Message;
    NotificationMethod Method = NotificationMethod::SpecificDate;
    /// Local time, for a SpecificDate.
    DateTime FireTime;
    /// For a DelayAfterBackground.
    int Seconds = 0;
};

/// The device's notifications. None is pending while the player is in the game: the whole schedule is made afresh
/// whenever the game loses the focus or quits, and cleared when the focus returns.
class PushNotification final : public SingletonMono<PushNotification> {
public:
    static constexpr char DEFAULT_CHANNEL_ID[] = "default_channel";

    /// When set, the service never clears anything.
    bool ManualClearNotification = false;

    static void Init();
    static void ClearAll();

    /// Both give the entry's id. An entry is part of every schedule until it is removed or its date has passed.
    static int AddNotification(std::string title, std::string message, DateTime fireTime);
    static int AddNotification(std::string title, std::string message, int secondsDelay);
    static void RemoveNotification(int notificationId);

    /// Hands one notification to the device now, and gives the device's id for it.
    int SendNotification(std::string title, std::string message, DateTime fireTime,
                         std::optional<TimeSpan> repeatInterval = {}, std::string channel = DEFAULT_CHANNEL_ID);
    void CancelNotification(int id);

    void Describe(Fields& fields) override;

private:
    static int Add(GameNotification notification);

    void WhenFocused(bool focused) override;
    void WhenQuitting() override { WhenFocused(false); }

    void ClearAll_Internal() const;
    void ScheduleNotifications();
    void ScheduleReminders(DateTime now);

    static inline AppStatic<std::vector<GameNotification>> notifications;
};

} // namespace kessor
