/*
 * Takes absolute addresses apart and converts text to and from percent-encoding. Parse peels the
 * text from both ends: the scheme first, then fragment and query, then the host and port if "//"
 * follows, and the remainder is the path. Each cut shortens the same view, so the order of the
 * steps decides which part a mark belongs to.
 */
#include "Platform/Net/Url.h"

#include "Platform/Core/Numbers.h"
#include "Platform/Core/Strings.h"

#include <fmt/core.h>

#include <algorithm>

namespace platform {
namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsAlphanumericOr(char c, std::string_view others) {
    return IsLetter(c) || IsDigit(c) || others.find(c) != std::string_view::npos;
}

/// Cuts the text at the first mark, and gives what followed the mark.
std::string_view CutAt(std::string_view& text, char mark) {
    const std::size_t at = text.find(mark);
    if (at == std::string_view::npos) return {};
    const std::string_view rest = text.substr(at + 1);
    text = text.substr(0, at);
    return rest;
}

bool ReadAuthority(std::string_view authority, Url& url) {
    // Without an '@', rfind gives npos, and adding 1 wraps it to 0, so nothing is removed.
    authority.remove_prefix(authority.rfind('@') + 1);
    // The colons of an IPv6 address are inside brackets.
    if (const std::size_t colon = authority.rfind(':'); colon != std::string_view::npos && !authority.ends_with(']')) {
        const std::string_view digits = authority.substr(colon + 1);
        url.port = ParseInt(digits);
        // The fallback of 65536 makes a number that ParseInt cannot read fail like one out of
        // range. An empty port, as in "host:", passes.
        if (!digits.empty() && (!std::ranges::all_of(digits, IsDigit) || url.port.value_or(65536) > 65535))
            return false;
        authority = authority.substr(0, colon);
    }
    url.host = ToLower(authority);
    return url.host.find_first_of(" \\") == std::string::npos;
}

} // namespace

bool HasControlCharacter(std::string_view text) {
    // As a signed char, a UTF-8 byte such as 0xC3 would be negative and count as a control
    // character.
    return std::ranges::any_of(text, [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

std::optional<Url> Url::Parse(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || !IsLetter(text[0]) || HasControlCharacter(text)) return std::nullopt;
    Url url;
    url.scheme = ToLower(text.substr(0, colon));
    if (!std::ranges::all_of(url.scheme, [](char c) { return IsAlphanumericOr(c, "+-."); })) return std::nullopt;

    text.remove_prefix(colon + 1);
    // The fragment goes first because a '?' after '#' belongs to it: "a:b#c?d" has the fragment
    // "c?d" and no query.
    url.fragment = CutAt(text, '#');
    url.query = CutAt(text, '?');
    if (text.starts_with("//")) {
        // With no slash after the host, npos becomes the text's size and the path is empty.
        const std::size_t pathStart = std::min(text.find('/', 2), text.size());
        if (!ReadAuthority(text.substr(2, pathStart - 2), url)) return std::nullopt;
        text.remove_prefix(pathStart);
    }
    url.path = text;
    if (url.IsWeb() && url.host.empty()) return std::nullopt;
    return url;
}

std::string PercentEncode(std::string_view text, std::string_view alsoKept) {
    std::string encoded;
    for (const char c : text) {
        if (IsAlphanumericOr(c, "-._~") || alsoKept.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const auto escaped = text[0] == '%' && text.size() >= 3 ? ParseHex(text.substr(1, 2)) : std::nullopt;
        decoded += escaped ? static_cast<char>(escaped->front()) : text[0];
        // Decoded bytes are not read again, so "%2541" gives "%41".
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

} // namespace platform
