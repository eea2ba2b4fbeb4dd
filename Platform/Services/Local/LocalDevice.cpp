/*
 * Takes the calls that a game makes to phone features and keeps just enough state to answer them.
 * Notifications change their lists after Accept, so a call that it ends by throwing leaves them as
 * they were. An update is a chain: Start makes the request, Advance moves it, and Install needs it
 * downloaded. A review launch needs the ticket of the latest Request.
 */
#include "Platform/Services/Local/LocalDevice.h"

#include "Platform/Core/Fields.h"
#include "Platform/Services/ServiceError.h"

namespace platform {

void LocalVibrator::Vibrate(std::int64_t milliseconds, std::optional<int> amplitude) {
    Accept("Vibrate", {{"milliseconds", milliseconds}, {"amplitude", ToJson(amplitude)}});
}

void LocalVibrator::PlayPattern(const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes,
                                int repeatFrom) {
    Accept("PlayPattern",
           {{"timings", ToJson(timings)}, {"amplitudes", ToJson(amplitudes)}, {"repeatFrom", repeatFrom}});
}

void LocalVibrator::Cancel() {
    Accept("Cancel");
}

void LocalWebHost::CallScript(const std::string& function, const std::vector<std::string>& arguments) {
    Accept(function, {{"arguments", ToJson(arguments)}});
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    Accept("RegisterChannel", {{"id", channel.id}});
    channels_.Set(channel.id, channel);
}

int LocalNotifications::Schedule(const DeviceNotification& notification) {
    Accept("Schedule", {{"title", notification.title}, {"text", notification.text}});
    // Tested before the insert: with ids 1 to 500 pending, the next call drops 1 and adds 501.
    if (pending_.size() == pendingLimit) pending_.Remove(pending_.begin()->first);
    pending_.Set(++lastId_, notification);
    return lastId_;
}

void LocalNotifications::Cancel(int id) {
    Accept("Cancel", {{"id", id}});
    pending_.Remove(id);
}

void LocalNotifications::CancelAll() {
    Accept("CancelAll");
    pending_.Clear();
}

Task<UpdateInfo> LocalAppUpdates::Check() {
    co_return co_await Turn("Check") ? UpdateInfo{} : offer;
}

std::shared_ptr<const UpdateRequest> LocalAppUpdates::Start(UpdateFlow flow, bool mayDeleteAssetPacks) {
    Note("Start", {{"flow", EnumName(flow)}, {"mayDeleteAssetPacks", mayDeleteAssetPacks}});
    // Shared with the caller, who sees later changes through it. Another Start makes a new
    // request, and the old one stops moving.
    request_ = std::make_shared<UpdateRequest>(UpdateRequest{UpdateStatus::Pending});
    Later("Start", [this](Fault fault) {
        if (fault != Fault::None || !offer.available) Advance(UpdateStatus::Failed, 0);
    });
    return request_;
}

Task<> LocalAppUpdates::Install() {
    co_await Turn("Install");
    if (!request_ || request_->status != UpdateStatus::Downloaded) throw ServiceError("No update has been downloaded");
    request_->status = UpdateStatus::Installed;
    offer = {};
}

void LocalAppUpdates::Advance(UpdateStatus status, float downloadProgress) {
    // The last value relies on the order of UpdateStatus: whatever ends an update must come at or
    // after Downloaded.
    Deref(request_) = {status, downloadProgress, status >= UpdateStatus::Downloaded};
}

Task<std::string> LocalAppReview::Request() {
    if (co_await Turn("Request")) co_return "";
    co_return ticket_ = NewServiceToken();
}

Task<> LocalAppReview::Launch(std::string ticket) {
    co_await Turn("Launch");
    // A ticket works once. After a launch ticket_ is empty, and without the first test an empty
    // ticket would match it.
    if (ticket.empty() || ticket != ticket_) throw ServiceError("The review ticket is not valid");
    ticket_.clear();
}

} // namespace platform
