#pragma once

#include <string>
#include <vector>

namespace platform {

/// Shows web pages, store pages and mail drafts outside the program. This one only remembers what it was asked for; a
/// window host provides a DesktopAddressOpener in its place.
class AddressOpener {
public:
    static AddressOpener& Current();
    virtual ~AddressOpener() = default;

    /// Addresses come from servers too, so any scheme but http, https, mailto, market and itms-apps is refused with a
    /// warning.
    void Open(const std::string& address);
    /// The latest addresses, oldest first.
    const std::vector<std::string>& Opened() const { return opened_; }

private:
    virtual void Launch(const std::string& /*address*/) {}

    std::vector<std::string> opened_;
};

/// Hands the address to the desktop's opener as one argument, with no shell in between.
class DesktopAddressOpener final : public AddressOpener {
public:
    explicit DesktopAddressOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

private:
    void Launch(const std::string& address) override;

    std::string program_;
};

inline void OpenAddress(const std::string& address) {
    AddressOpener::Current().Open(address);
}

} // namespace platform
