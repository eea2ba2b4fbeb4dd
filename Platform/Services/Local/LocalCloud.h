#pragma once

#include "Platform/Services/CloudRuntime.h"
#include "Platform/Services/Local/LocalService.h"
#include "Platform/Services/RemoteSettings.h"

#include <optional>

namespace platform {

/// A device that has all that the cloud services need.
class LocalCloudRuntime final : public CloudRuntime, public LocalService {
public:
    LocalCloudRuntime() : LocalService(Reach::OnDevice) {}

    Task<> CheckDependencies(std::function<void(DependencyStatus)> answer) override;
    Task<std::string> InstallationToken(bool forceRefresh) override;

    DependencyStatus status = DependencyStatus::Available;

private:
    std::string installationToken_;
};

/// Nothing is ever pushed to the device, and it gets a token only when it is handed one.
class LocalMessaging final : public Messaging, public LocalService {
public:
    LocalMessaging() : LocalService(Reach::OnDevice) {}

    void SubscribeToTopic(const std::string& topic) override;
    void RequestPermission() override;

    void DeliverToken(const std::string& token);
};

/// Fetches from a JSON object in the data folder. Without that file there are no remote values.
class LocalRemoteSettings final : public RemoteSettings, public LocalService {
public:
    static constexpr std::string_view fileName = "remote-settings.json";

    LocalRemoteSettings() : LocalService(Reach::OverNetwork) {}

    Task<bool> FetchAndActivate() override;
    std::string Value(const std::string& key) override;
    void SetDefault(const std::string& key, const std::string& value) override;

    /// Writes the file that the next fetch reads.
    static void Publish(const JsonValue::Object& values);
    /// Puts values in force at once, as if a fetch had brought them.
    void Activate(const JsonValue::Object& values);

private:
    const JsonValue& Active();

    std::optional<JsonValue> active_;
    OrderedMap<std::string, std::string> defaults_;
};

} // namespace platform
