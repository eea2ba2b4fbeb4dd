#pragma once

#include "Platform/Services/AppUpdates.h"
#include "Platform/Services/Local/LocalService.h"
#include "Platform/Services/Notifications.h"
#include "Platform/Services/Vibrator.h"
#include "Platform/Services/WebHost.h"

// What a phone has and a desktop lacks. These keep what they are given and show nothing.
namespace platform {

class LocalVibrator final : public Vibrator, public LocalService {
public:
    LocalVibrator() : LocalService(Reach::OnDevice) {}

    void Vibrate(std::int64_t milliseconds, std::optional<int> amplitude) override;
    void PlayPattern(const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes,
                     int repeatFrom) override;
    void Cancel() override;
};

class LocalWebHost final : public WebHost, public LocalService {
public:
    LocalWebHost() : LocalService(Reach::OnDevice) {}

    /// Noted under the function's name, with "arguments".
    void CallScript(const std::string& function, const std::vector<std::string>& arguments) override;
};

class LocalNotifications final : public Notifications, public LocalService {
public:
    /// Beyond this many, the oldest make room.
    static constexpr std::size_t pendingLimit = 500;

    LocalNotifications() : LocalService(Reach::OnDevice) {}

    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const DeviceNotification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;

    const OrderedMap<std::string, NotificationChannel>& Channels() const { return channels_; }
    /// By id, in the order they were scheduled.
    const OrderedMap<int, DeviceNotification>& Pending() const { return pending_; }

private:
    OrderedMap<std::string, NotificationChannel> channels_;
    OrderedMap<int, DeviceNotification> pending_;
    int lastId_ = 0;
};

/// There is no update unless one is put on offer, and its download moves only when told to.
class LocalAppUpdates final : public AppUpdates, public LocalService {
public:
    LocalAppUpdates() : LocalService(Reach::OverNetwork) {}

    Task<UpdateInfo> Check() override;
    std::shared_ptr<const UpdateRequest> Start(UpdateFlow flow, bool mayDeleteAssetPacks) override;
    Task<> Install() override;

    /// Moves the started update on. It is done once it has been downloaded, has failed or was cancelled.
    void Advance(UpdateStatus status, float downloadProgress);

    UpdateInfo offer;

private:
    std::shared_ptr<UpdateRequest> request_;
};

class LocalAppReview final : public AppReview, public LocalService {
public:
    LocalAppReview() : LocalService(Reach::OverNetwork) {}

    Task<std::string> Request() override;
    Task<> Launch(std::string ticket) override;

private:
    std::string ticket_;
};

} // namespace platform
