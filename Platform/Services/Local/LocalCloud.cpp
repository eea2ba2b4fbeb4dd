/*
 * Stands in for the cloud runtime, push messaging and remote settings. Calls that have an answer
 * wait on Turn or Later, which bring in the faults. Remote settings have three layers: the
 * published file, the active values that a fetch copies from it into the service records, and the
 * defaults, held in memory.
 */
#include "Platform/Services/Local/LocalCloud.h"

#include "Platform/Scene/Application.h"
#include "Platform/Services/Local/ServiceRecords.h"
#include "Platform/Services/ServiceError.h"

#include <fstream>
#include <sstream>
#include <thread>

namespace platform {
namespace {

constexpr std::string_view settingsKind = "remote-settings";
constexpr std::string_view activeId = "active";

std::filesystem::path SettingsFile() {
    return Application::Setup().dataFolder / LocalRemoteSettings::fileName;
}

std::string PublishedSettings() {
    const std::ifstream file(SettingsFile());
    if (!file) return "{}";
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

Task<> LocalCloudRuntime::CheckDependencies(std::function<void(DependencyStatus)> answer) {
    const auto found = co_await Turn("CheckDependencies") ? static_cast<DependencyStatus>(-1) : status;
    // Truly another thread, but waited for, so that the answer always falls in this frame.
    std::thread([&] { Guarded([&] { answer(found); }); }).join();
}

// The token is made on first use and kept in memory, so it stays the same until a forced refresh.
Task<std::string> LocalCloudRuntime::InstallationToken(bool forceRefresh) {
    if (co_await Turn("InstallationToken", {{"forceRefresh", forceRefresh}})) co_return "";
    if (forceRefresh || installationToken_.empty()) installationToken_ = NewServiceToken();
    co_return installationToken_;
}

void LocalMessaging::SubscribeToTopic(const std::string& topic) {
    Note("SubscribeToTopic", {{"topic", topic}});
}

void LocalMessaging::RequestPermission() {
    Note("RequestPermission");
}

void LocalMessaging::DeliverToken(const std::string& token) {
    Later("DeliverToken", [this, token](Fault fault) {
        if (!IsFailure(fault)) tokenReceived.Raise(fault == Fault::Malformed ? "" : token);
    });
}

Task<bool> LocalRemoteSettings::FetchAndActivate() {
    const bool malformed = co_await Turn("FetchAndActivate");
    const auto fetched = JsonValue::TryParse(malformed ? "" : PublishedSettings());
    // Thrown before anything is activated, so the values in force stay.
    if (!fetched || !fetched->IsObject()) throw ServiceError(std::string(fileName) + " does not hold a JSON object");
    if (*fetched == Active()) co_return false;
    Activate(fetched->AsObject());
    co_return true;
}

// A null gives way to the default. Text comes back without JSON quotes and other values as JSON,
// so the number 5 becomes "5".
std::string LocalRemoteSettings::Value(const std::string& key) {
    const JsonValue& value = Active()[key];
    if (value.IsNull()) return defaults_.GetOr(key);
    return value.IsText() ? value.AsText() : value.ToString();
}

void LocalRemoteSettings::SetDefault(const std::string& key, const std::string& value) {
    Note("SetDefault", {{"key", key}, {"value", value}});
    defaults_.Set(key, value);
}

void LocalRemoteSettings::Publish(const JsonValue::Object& values) {
    std::ofstream file(SettingsFile());
    // Flushed inside the test, because a buffered write may fail only when it reaches the file.
    if (!(file << JsonValue(values).ToString(2) << std::flush))
        throw IoError("Cannot write " + SettingsFile().string());
}

void LocalRemoteSettings::Activate(const JsonValue::Object& values) {
    // Stored first, so that if this throws, active_ still matches the record.
    ServiceRecords::Put(settingsKind, activeId, values);
    active_ = values;
}

// Reads the record on first use and then answers from memory, so the last activated values survive
// a restart.
const JsonValue& LocalRemoteSettings::Active() {
    if (!active_)
        active_ =
            ServiceRecords::Find(settingsKind, activeId, ServiceRecords::MustBeObject).value_or(JsonValue::Object{});
    return *active_;
}

} // namespace platform
