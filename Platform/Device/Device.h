#pragma once

#include "Platform/Core/Event.h"

#include <string>

/// What the program may know of the machine that it runs on, and the links that it is opened with.
namespace platform::Device {

/// The operating system and its version. On Android the API level follows the first "-": "Android OS 14 / API-34".
std::string SystemDescription();
void SetSystemDescription(std::string description);

/// 32 hexadecimal digits, drawn once for this data folder. They say nothing about the hardware or its owner.
std::string Id();

/// The link that the program was opened with or last activated by; empty if none.
const std::string& LaunchUrl();
void SetLaunchUrl(std::string url);

/// Raised by `ActivateDeepLink`, for a link that arrives while the program runs.
Event<const std::string&>& DeepLinkActivated();
void ActivateDeepLink(const std::string& url);

} // namespace platform::Device
