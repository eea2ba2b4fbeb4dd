/*
 * Forwards store, advertising id, version and clipboard requests to the host, and keeps no state
 * between calls.
 */
#include "_Core/Scripts/Foundation/ApplicationExt.h"

#include "Platform/Device/AddressOpener.h"
#include "Platform/Device/Clipboard.h"
#include "Platform/Scene/Application.h"
#include "_Core/Scripts/Foundation/AndroidUtil.h"

namespace ApplicationExt {

void OpenStore(std::string_view identifier) {
    if (identifier.empty()) identifier = platform::Application::Setup().identifier;
    platform::OpenAddress(fmt::format("market://details?id={0}", identifier));
}

// Opens the same page as OpenStore without an identifier, and asks for no separate review screen.
void OpenStoreReview() {
    OpenStore();
}

// A failed host call or a result that is no text reaches the caller as an error, not as an empty
// id.
std::string GetGAID() {
    return kessor::AndroidUtil::CallJavaStaticMethod<std::string>("com.ruzudir.GaidHelper", "getGAID");
}

std::string GetIDFA() {
    return {};
}

} // namespace ApplicationExt

namespace kessor {

int BundleVersion::Code() {
    return AndroidUtil::CallJavaStaticMethod<int>("com.ruzudir.AndroidNative", "GetVersionCode");
}

void Clipboard::Copy(const std::string& content) {
    platform::SystemClipboard::Current().SetText(content);
}

std::string Clipboard::Paste() {
    return platform::SystemClipboard::Current().Text();
}

} // namespace kessor
