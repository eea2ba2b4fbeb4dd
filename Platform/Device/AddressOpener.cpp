/*
 * Checks the scheme of an address, notes the address and hands it to Launch, which the desktop
 * kind overrides to start a program for it. What is refused is neither remembered nor launched.
 */
#include "Platform/Device/AddressOpener.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/Service.h"
#include "Platform/Net/Url.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>
#include <thread>

namespace platform {
namespace {

constexpr std::size_t rememberedAddresses = 64;

bool MayOpen(const Url& url) {
    return url.IsWeb() || url.scheme == "mailto" || url.scheme == "market" || url.scheme == "itms-apps";
}

} // namespace

AddressOpener& AddressOpener::Current() {
    return ServiceOrDefault<AddressOpener>();
}

void AddressOpener::Open(const std::string& address) {
    if (const auto url = Url::Parse(address); !url || !MayOpen(*url)) {
        Log::Warning("An address that is no web page, store page or mail was not opened");
        return;
    }
    // The oldest makes room before the new one goes in, so the list holds at most 64.
    if (opened_.size() == rememberedAddresses) opened_.erase(opened_.begin());
    opened_.push_back(address);
    Launch(address);
}

void DesktopAddressOpener::Launch(const std::string& address) {
    std::string argument = address;
    char* const arguments[] = {program_.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns its error number, so errno is not consulted. A started child is waited
    // for on a thread of its own, as it would stay a zombie after its end.
    if (const int problem = posix_spawnp(&child, program_.c_str(), nullptr, nullptr, arguments, environ)) {
        Log::Warning("Cannot start {}: {}", program_, std::generic_category().message(problem));
        return;
    }
    // The opener may last as long as the browser that it starts.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace platform
