#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// An absolute address taken apart. The scheme and the host are in lower case; nothing is percent-decoded.
struct Url {
    std::string scheme;
    std::string host;
    std::optional<int> port;
    std::string path;
    /// Both without their leading mark.
    std::string query;
    std::string fragment;

    /// None without a scheme, with a control character or a bad port, or for a web address without a host.
    static std::optional<Url> Parse(std::string_view text);

    bool IsWeb() const { return scheme == "http" || scheme == "https"; }
};

/// A line break or the like, which no address or header may hold.
bool HasControlCharacter(std::string_view text);

/// Escapes every byte but ASCII letters, digits, "-._~" and the characters of `alsoKept`.
std::string PercentEncode(std::string_view text, std::string_view alsoKept = {});
/// A malformed escape stays as it is, and so does "+".
std::string PercentDecode(std::string_view text);

} // namespace platform
