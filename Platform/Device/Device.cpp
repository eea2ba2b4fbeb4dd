/*
 * Describes the machine and keeps the links that the program is opened with, as state held in
 * AppStatic values. The id alone lives in Preferences, so that later calls find the one drawn
 * first.
 */
#include "Platform/Device/Device.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Crypto/Hashing.h"
#include "Platform/Scene/Application.h"
#include "Platform/Storage/Preferences.h"

#include <sys/utsname.h>

namespace platform::Device {
namespace {

constexpr std::string_view idKey = "platform.deviceId";

AppStatic<std::optional<std::string>> givenDescription;
AppStatic<std::string> launchUrl;
AppStatic<Event<const std::string&>> deepLinkActivated;

} // namespace

std::string SystemDescription() {
    // An optional, so that even an empty description that was set wins over the system's.
    if (const auto& given = *givenDescription) return *given;
    if (Application::Setup().platform == PlatformKind::Android) return "Android OS 14 / API-34";
    utsname system{};
    uname(&system);
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

void SetSystemDescription(std::string description) {
    *givenDescription = std::move(description);
}

std::string Id() {
    if (!Preferences::HasKey(idKey)) Preferences::SetText(idKey, ToHex(SecureRandomBytes(16)));
    return Preferences::GetText(idKey);
}

const std::string& LaunchUrl() {
    return *launchUrl;
}

void SetLaunchUrl(std::string url) {
    *launchUrl = std::move(url);
}

Event<const std::string&>& DeepLinkActivated() {
    return *deepLinkActivated;
}

void ActivateDeepLink(const std::string& url) {
    // Stored before the event is raised, so that a handler which asks LaunchUrl finds the new
    // link.
    SetLaunchUrl(url);
    deepLinkActivated->Raise(url);
}

} // namespace platform::Device
