/*
 * Wraps OpenSSL's block coder for Base64, adding the checks and the trimming that it leaves to its
 * caller.
 */
#include "Platform/Crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace platform {

std::string ToBase64(std::span<const std::uint8_t> bytes) {
    // Three bytes, or a last part of them, give four digits, and EVP_EncodeBlock adds a zero byte:
    // 4 bytes need 2 * 4 + 1 = 9.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    text.pop_back();
    return FromBytes(text);
}

std::string ToBase64(std::string_view text) {
    return ToBase64(ToBytes(text));
}

std::optional<Bytes> ParseBase64(std::string_view text) {
    Bytes digits = ToBytes(text);
    std::erase_if(digits, [](std::uint8_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (digits.empty()) return Bytes();

    // The block decoder takes "=" anywhere, and leaves a zero byte for each.
    const auto padding = std::ranges::find(digits, '=');
    // Counts from the first "=" to the end, so "Q=Q=" counts 3 and is refused, while "QQ==" counts
    // 2 and keeps 3 - 2 = 1 byte.
    const auto padded = static_cast<std::size_t>(digits.end() - padding);
    if (digits.size() % 4 != 0 || padded > 2 || (padded > 0 && digits.back() != '=')) return std::nullopt;

    Bytes bytes(digits.size() / 4 * 3);
    const int decoded = EVP_DecodeBlock(bytes.data(), digits.data(), static_cast<int>(digits.size()));
    if (decoded != static_cast<int>(bytes.size())) return std::nullopt;
    bytes.resize(bytes.size() - padded);
    return bytes;
}

} // namespace platform
